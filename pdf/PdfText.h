// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRectF>
#include <QString>

// What a reader reads of a PDF's pages, not what a printer prints: words grouped into lines,
// running heads, feet and page numbers left out, ligatures as their letters, soft hyphens
// dropped and words broken over a line end joined. Pure functions over positioned text, so
// that they are tested and fuzzed without a PDF.
namespace PdfText {

// One word as the layout gives it, in reading order; boxes in points, y growing downwards.
struct Word {
    QString text;
    QRectF box;
    bool spaceAfter = false;
    bool endsLine = false; // the last word of its line
};

struct Line {
    QString text;
    QRectF box;
};

using Page = QList<Line>;

// Within this many points a line counts as standing at the same place on another page.
inline constexpr double samePlace = 4.0;

// The words in reading order as lines, each line's box the union of its words'.
Page lines(const QList<Word>& words);

// U+FB00..U+FB06 as their letters, U+00AD dropped.
QString withPlainLetters(const QString& text);

// The text of a line with each run of digits as one '#', blanks simplified: the same for a
// running head on every page whatever its page number.
QString withoutNumbers(const QString& text);

// Whether a line holds only a page number ("17", "- 17 -", "xii").
bool isBarePageNumber(const QString& text);

// For each page, for each line: whether it is a running head or foot (the same text, or the
// same apart from its numbers, at the same height on most pages, or on most pages of the same
// side, left or right, in a book of a few pages or more), or a bare page number as the first
// or last line of its page.
QList<QList<bool>> runningLines(const QList<Page>& pages);

// The book's text: the pages in order without their running lines, one line to a line, with a
// word broken by a hyphen at a line end joined when the next line goes on in lower case (and
// always when broken by a soft hyphen).
QString bookText(const QList<Page>& pages);

} // namespace PdfText
