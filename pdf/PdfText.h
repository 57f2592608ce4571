// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <vector>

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

// One page's lines as the layout makes them: their texts one after the other, each line's size
// and the height of its box's centre. Kept from page to page, so that its buffers serve again.
struct PageLines {
    QString text;
    std::vector<qsizetype> sizes;
    std::vector<double> middles;
    void clear()
    {
        text.truncate(0);
        sizes.clear();
        middles.clear();
    }
};

// A book's pages as the rules need them, held until its running lines are known: all pages'
// text in one buffer, each page in Latin-1 when all its letters are, else in UTF-8 (UTF-16 when
// it holds a half of a surrogate pair), and each line's height; a third of a list of lines in
// memory, and in few blocks, none among the layout's many small ones. A page given back decoded
// has only its lines' heights: its boxes are of no width.
class Book {
public:
    void append(const PageLines& page);
    void append(const Page& page);
    int size() const { return int(pages_.size()); }
    Page page(int p) const;
    // The characters of all lines, and one for each line's end: what the text can hold at most.
    qsizetype characters() const { return characters_; }
    // Whether a letter of U+0080..U+00FF stands anywhere: only then are code pages judged.
    bool anyHighCode() const;

private:
    enum class Coding : quint8 { Latin1, Utf8, Utf16 };
    struct Stored {
        qsizetype from; // in text_
        qsizetype line; // its first line in sizes_ and middles_
        qsizetype lines;
        Coding coding;
    };
    QByteArray text_;
    QList<quint32> sizes_; // of each line in text_, in bytes
    QList<double> middles_;
    std::vector<Stored> pages_;
    qsizetype characters_ = 0;
};

// A place on a page (from 0): the height its top stands at, in points, y downwards; negative
// for the page's start.
struct Place {
    int page = 0;
    double top = -1;
};

// An entry of a document's outline, where its destination shows.
struct OutlineEntry {
    int level = 0;
    QString title;
    Place place;
};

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

// Pages apart by at most this many still make one run of pages for a chapter's running head:
// left and right pages often carry heads of their own.
inline constexpr int runGap = 2;

// For each page, for each line: whether it is a running head or foot (the same text, or the
// same apart from its numbers, at the same height on most pages, or on most pages of the same
// side, left or right, in a book of a few pages or more), a line with a letter at a page's top
// or bottom edge that stands so, at that edge, on three pages or more of one run (pages at most
// runGap apart: a chapter's head), or a bare page number as the first or last line of its page;
// and the head of a chapter too short for a run: a line at its page's top, where running heads
// stand on three other pages or more, whose words end in those of a line elsewhere on its page
// or on the runGap pages before it, after at most two others ("Chapter 14: OS facilities" repeating
// "14 OS facilities").
QList<QList<bool>> runningLines(const QList<Page>& pages);
QList<QList<bool>> runningLines(const Book& book);

// Whether a line is at its page's top or bottom edge: within samePlace of its highest or
// lowest line with some text.
QList<bool> edgeLines(const Page& page);

// The book's text: the pages in order without their running lines and Sphinx's continuation
// markers, dot leaders and their page numbers left out, one line to a line. A word broken by a
// hyphen at a line end is joined: without the hyphen when the next line goes on in lower case,
// or when both halves are capitals ("INCLUD-", "ING"); with it before a capital
// ("Marquardt-Levenberg") or next to a digit ("32-bit"), when the first half holds a hyphen or
// begins with "--", before the Russian particles -то, -либо, -нибудь, -ка, in из-за and из-под,
// when the book writes the word with its hyphen more often than without, and when it writes
// neither form elsewhere but both halves, of four letters or more, as words of their own
// ("функциями-обработчиками"). A soft hyphen always joins.
QString bookText(const QList<Page>& pages);
// The same, the book's running lines given (runningLines).
QString bookText(const Book& book, const QList<QList<bool>>& running);
// The same, with where each place comes in it (`offsets`, one for each place): at the first line
// of its page kept in the text whose top stands at the place's or below it (within samePlace),
// else at the next page's text, else at the text's end.
QString bookText(const QList<Page>& pages, const QList<Place>& places, QList<qint64>& offsets);
QString bookText(const Book& book, const QList<QList<bool>>& running, const QList<Place>& places,
                 QList<qint64>& offsets);

// The letters of fonts that have no Unicode map: a PDF made so often gives Cyrillic text as
// the Latin-1 letters of the same codes ("Àâòîð" for "Автор").
enum class Letters {
    AsRead,      // letters as they are
    Windows1251, // mostly U+00C0..U+00FF that read as Russian in code page 1251
    Koi8r,       // the same in KOI8-R
    Hidden,      // mostly U+00C0..U+00FF that read as no language
};

// What the letters of the pages are, and the pages read anew when they can be. Judged over the
// whole book by its words of U+0080..U+00FF alone when they hold a fifth of its letters or
// more (the rest, names and code, is no word of any code page): read anew in the first code
// page in which they read as Russian; Hidden when they read as none and most of the book's
// letters are U+00C0..U+00FF.
Letters recoverLetters(QList<Page>& pages);
Letters recoverLetters(Book& book);

// Each character U+0080..U+00FF as the byte of its code read in the code page; others as
// they are.
QString recoded(const QString& text, Letters codePage);

// Whether a text reads as Russian: mostly Cyrillic letters, a vowel share of Russian, few
// words that Russian cannot have and, in a longer text, enough of its commonest short words.
bool readsAsRussian(const QString& text);

} // namespace PdfText
