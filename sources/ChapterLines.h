// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QString>
#include <QStringView>

// The contents of a plain text: its chapter headings ("Глава 5", "ЧАСТЬ ПЕРВАЯ", "Chapter IV",
// "Part 2", "Book One"), each a short line standing alone between empty lines (or the text's
// start and end). Fewer than three are no contents: a lone "Chapter 1" is as likely a quotation.
// Parts, books and volumes are the top level, chapters are below them once a part came before.
namespace ChapterLines {

// The longest line taken for a heading; a longer one is prose.
inline constexpr int longestHeading = 72;
inline constexpr int fewestHeadings = 3;

enum class Kind { None, Part, Chapter };
// What the line is by itself, its blanks around it left out.
Kind kindOf(QStringView line);

// Fed the text in pieces of any size, in order; offsets are in characters (code points), as
// TextSource counts them, at the heading's first letter.
class Scan {
public:
    void feed(QStringView piece);
    // The contents found; the scan is spent.
    BookText::Contents finish();

private:
    void endLine();

    struct Found {
        Kind kind;
        QString title;
        qint64 offset;
    };
    QList<Found> m_found;
    QString m_line;           // the line so far, up to a heading's length and one more
    bool m_lineBlank = true;  // nothing but blanks in the line so far
    qint64 m_lineStart = 0;   // where the line's first letter is, once one came
    bool m_startSeen = false; // the line has its first letter
    qint64 m_at = 0;          // characters fed
    bool m_afterCr = false;   // a CR ended the last line: an LF right after it ends nothing
    bool m_blankBefore = true;
    bool m_pending = false; // the last line was a heading, standing alone if a blank comes
    Found m_candidate;
};

// The whole text at once.
BookText::Contents find(QStringView text);

} // namespace ChapterLines
