// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QXmlStreamReader>

// The body of an office document as its text: a DOCX's word/document.xml, an ODT's content.xml.
// Paragraphs, headings and list items each a line, a table cell by cell; footnotes, comments,
// headers and footers, deleted text and field codes left out (they are other parts, or marked).
namespace OfficeText {

enum class Kind { Docx, Odt };

// The part that holds the body.
const char* bodyPart(Kind kind);

// The body read as it comes out of the archive, its text appended to `out`, never past
// `maxChars`: a count of spaces is cut to what the text may still take before it is built.
class Reader {
public:
    Reader(Kind kind, QString& out, qint64 maxChars);
    // Headings go to `contents`: an ODT's text:h at its outline level, a DOCX paragraph of an
    // outline level, its own or its style's (`styleLevels`, by the style's id).
    void gatherHeadings(BookText::Contents* contents, QHash<QString, int> styleLevels = {})
    {
        m_contents = contents;
        m_styleLevels = std::move(styleLevels);
    }
    // The next bytes; `last` with the final piece. False once the reading cannot go on.
    bool read(QByteArrayView piece, bool last);
    // Why it stopped: DamagedMarkup, TooLarge or TooDeep; None while it reads.
    BookText::Problem problem() const { return m_problem; }

private:
    bool token();
    bool stop(BookText::Problem problem);
    void headingStart(QStringView name);
    void headingEnd(QStringView name);

    QXmlStreamReader m_xml;
    QByteArray m_pending; // what came short of a whole block
    QString& m_text;
    qint64 m_maxChars;
    BookText::Problem m_problem = BookText::Problem::None;
    bool m_docx;
    bool m_ended = false; // the root element closed
    int m_depth = 0;
    int m_skipped = 0; // inside what is no body text: a note, a comment, deleted text, a field code
    int m_inText = 0;  // inside what holds text: a DOCX's w:t runs, an ODT's paragraphs
    BookText::Contents* m_contents = nullptr;
    QHash<QString, int> m_styleLevels;
    int m_paragraphs = 0;      // paragraphs open: one in a text box is another's
    int m_level = -1;          // the outline level of the paragraph open, -1 for body text
    bool m_properties = false; // in a DOCX paragraph's own properties
    qint64 m_headingStart = 0;
};

// The outline levels (0 the top) of a DOCX's paragraph styles, from word/styles.xml: Word's
// "heading N" styles and those that name a level of their own.
QHash<QString, int> styleLevels(const QByteArray& stylesXml);

// The whole body at once: its text, or the problem that stopped it.
BookText::Result read(QByteArrayView xml, Kind kind, qint64 maxChars);

} // namespace OfficeText
