// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// A Markdown file's text without its markup, through md4c (a CommonMark parser that streams,
// building no tree, and knows GitHub's tables): headings, paragraphs, list items and table rows
// each a line, a row's cells apart by a blank, emphasis and code as their words, a link as its
// text, code blocks as they stand; pictures and raw HTML left out.
namespace MarkdownText {

// The text of Markdown in UTF-8; nothing when it grows past `maxChars` (or md4c fails for
// want of memory). Its headings, of every level, go to `headings` when it is given.
std::optional<QString> read(QByteArrayView utf8, qint64 maxChars,
                            BookText::Contents* headings = nullptr);

// md4c keeps a note of every character of a block (a paragraph, a heading; text between blank
// lines, roughly) that may open or close a span or a quote: brackets, emphasis, code marks,
// references, angle brackets, some 60 bytes each. A block of more such characters than this
// (some 120 MB of notes; a person's paragraph holds tens) is not read.
inline constexpr qint64 maxMarksInABlock = 2'000'000;
qint64 mostMarksInABlock(QByteArrayView utf8);

} // namespace MarkdownText
