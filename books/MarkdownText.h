// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// A Markdown file's text without its markup, through cmark (the CommonMark reference parser):
// headings, paragraphs and list items each a line, emphasis and code as their words, a link as
// its text, code blocks as they stand; pictures and raw HTML left out.
namespace MarkdownText {

// The text of Markdown in UTF-8; nothing when it grows past `maxChars`.
std::optional<QString> read(QByteArrayView utf8, qint64 maxChars);

} // namespace MarkdownText
