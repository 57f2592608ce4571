// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

class XhtmlMarkup;

// An XHTML part that is not well-formed XML, read as a browser reads HTML (Gumbo, an HTML5
// parser): its tree is handed to the markup element by element and text by text, so that the
// text follows the same rules as the strict reading's. The encoding is the byte order mark's,
// the XML declaration's or the meta element's, else UTF-8.
class HtmlPart {
public:
    // textAside: long runs of plain text kept from the parser (books/HtmlTextRuns), which then
    // reads a book's chapter some times sooner; false only to compare with the part read whole.
    // The bytes are read, not copied, when they are UTF-8: they must outlive the part.
    explicit HtmlPart(QByteArrayView bytes, bool textAside = true);
    HtmlPart(const HtmlPart&) = delete;
    HtmlPart& operator=(const HtmlPart&) = delete;
    // The parser's time grows with the square of the nesting: a part whose elements nest
    // deeper than a book's ever do, many times over, is not given to it.
    bool tooTangled() const { return m_tangled; }
    // False when the text grows past the markup's bound, or the part is too tangled.
    bool read(XhtmlMarkup& markup) const;

private:
    QByteArray m_utf8;     // the part decoded, when it was in another encoding or not valid
    QByteArrayView m_html; // what Gumbo reads: the part itself or m_utf8
    bool m_tangled = false;
    bool m_textAside = true;
};
