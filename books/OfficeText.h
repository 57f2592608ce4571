// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// The body of an office document as its text: a DOCX's word/document.xml, an ODT's content.xml.
// Paragraphs, headings and list items each a line, a table cell by cell; footnotes, comments,
// headers and footers, deleted text and field codes left out (they are other parts, or marked).
namespace OfficeText {

enum class Kind { Docx, Odt };

// The part that holds the body.
const char* bodyPart(Kind kind);
// Its text; nothing when the XML is broken, or the text grows past `maxChars`.
std::optional<QString> read(QByteArrayView xml, Kind kind, qint64 maxChars);

} // namespace OfficeText
