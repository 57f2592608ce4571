// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/DotLeader.h"
#include "pdf/PdfText.h"

#include <QStringEncoder>
#include <QTest>

using PdfText::Line;
using PdfText::Page;

namespace {

// A page of lines, one every 14 points from the top, each given as "y:text" or "text".
Page page(const QStringList& lines)
{
    Page out;
    double y = 100;
    for (const QString& line : lines) {
        // What stands before the first colon is a height only if it reads as a number. "30:Speed
        // Reading" is placed at 30, while "Count:" stays whole in its usual place.
        const qsizetype colon = line.indexOf(u':');
        bool placed = false;
        const double at = colon > 0 ? line.left(colon).toDouble(&placed) : 0;
        out.append({placed ? line.mid(colon + 1) : line, QRectF(50, placed ? at : y, 300, 10)});
        // Moves on for placed lines too, so a line's usual height depends on its index alone:
        // after a head given as "30:...", the body is at 114 and not at 100.
        y += 14;
    }
    return out;
}

// A book whose every page has a head "Speed Reading" at y 30 and a foot with the page number
// at y 800, around one body line of its own.
QList<Page> bookWithHeads(int pages, const QString& foot)
{
    // The body lines differ by a letter, B on the first page, and not by a number. Running lines
    // are compared without their numbers, so numbered bodies would look alike and could be taken
    // for heads. The foot is filled in only if it has a place marker, so a plain text can serve as
    // a foot without a number.
    QList<Page> book;
    for (int p = 1; p <= pages; ++p)
        book.append(page({QStringLiteral("30:Speed Reading"),
                          QStringLiteral("Body text of its own on page %1.").arg(QChar(u'A' + p)),
                          QStringLiteral("800:") + (foot.contains(u'%') ? foot.arg(p) : foot)}));
    return book;
}

// The same pages as a PdfText::Book, appended one by one in order. Tests use it to run the compact
// form beside the plain lists.
PdfText::Book bookOf(const QList<Page>& pages)
{
    PdfText::Book book;
    for (const Page& page : pages)
        book.append(page);
    return book;
}

// The text as a PDF's reading makes it, over the pages held compactly.
QString textThroughBook(const QList<Page>& pages)
{
    // Running lines show only over the whole book, so it is filled first, then searched for them,
    // and only then turned into text with what was found.
    const PdfText::Book book = bookOf(pages);
    return PdfText::bookText(book, PdfText::runningLines(book));
}

} // namespace

using Pages = QList<Page>;
// Lets the enum be a column of a test's data table and be fetched from it.
Q_DECLARE_METATYPE(PdfText::Letters)

class TestPdfText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs a test once for each row made by the slot of the same name with _data at its
    // end.
    void wordsMakeLines();
    void plainLetters_data();
    void plainLetters();
    void barePageNumbers_data();
    void barePageNumbers();
    void bookText_data();
    void bookText();
    void hyphens_data();
    void hyphens();
    void chapterHeads_data();
    void chapterHeads();
    void shortChapterHeads_data();
    void shortChapterHeads();
    void leaders_data();
    void leaders();
    void hiddenLetters_data();
    void hiddenLetters();
    void hiddenLettersOverTheBook();
    void bookKeepsPages_data();
    void bookKeepsPages();
};

void TestPdfText::wordsMakeLines()
{
    // As the results below show, the first flag puts a blank after the word and the second ends
    // the line, leaving the blank out. So "eyes" and "," stand together, and the comma's own blank
    // is dropped at the line end.
    const QList<PdfText::Word> words{
        {"Fast", QRectF(10, 10, 20, 10), true, false},
        {"eyes", QRectF(35, 11, 20, 10), false, false},
        {",", QRectF(55, 11, 2, 10), true, true},
        {"read", QRectF(10, 30, 20, 10), false, true},
        {"more", QRectF(10, 50, 20, 10), true, false},
    };
    const Page lines = PdfText::lines(words);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).text, QStringLiteral("Fast eyes,"));
    // The box takes in all words of the line: from 10 to the comma's right edge at 57, and from
    // the top of "Fast" at 10 to the bottom of the lower words at 21.
    QCOMPARE(lines.at(0).box, QRectF(10, 10, 47, 11));
    QCOMPARE(lines.at(1).text, QStringLiteral("read"));
    // The last word has no end of line after it. Its line is given all the same, and the blank
    // stays.
    QCOMPARE(lines.at(2).text, QStringLiteral("more "));
    QVERIFY(PdfText::lines({}).isEmpty());
}

void TestPdfText::plainLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    // Each ligature becomes the letters it stands for, so the text may grow: three characters give
    // six here.
    QTest::newRow("ff fi fl") << u"\uFB00\uFB01\uFB02"_qs << "fffifl";
    QTest::newRow("ffi ffl") << u"o\uFB03ce wa\uFB04e"_qs << "office waffle";
    QTest::newRow("long s t, st") << u"\uFB05\uFB06"_qs << "stst";
    QTest::newRow("soft hyphen") << u"recog\u00ADnition"_qs << "recognition";
    // U+FAFF and U+FB07 lie just outside the ligatures U+FB00 to U+FB06, so this row guards both
    // ends of the range.
    QTest::newRow("other letters stay") << u"\uFAFF\uFB07 ёж"_qs << u"\uFAFF\uFB07 ёж"_qs;
}

void TestPdfText::plainLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QCOMPARE(PdfText::withPlainLetters(text), plain);
}

void TestPdfText::barePageNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bare");
    // Blanks around the number do not count against it.
    QTest::newRow("digits") << " 17 " << true;
    QTest::newRow("dashes") << u"– 17 –"_qs << true;
    QTest::newRow("roman") << "xii" << true;
    QTest::newRow("roman capitals") << "XIV" << true;
    // Roman numerals are taken in small letters or in capitals, but not in both at once.
    QTest::newRow("mixed case") << "Xii" << false;
    QTest::newRow("a year in a sentence") << "In 1999 we" << false;
    // Seven digits are too many for a page number.
    QTest::newRow("a long number") << "1234567" << false;
    // All four letters are Roman digits, but in this order they make no number, so looking at the
    // letters alone is not enough.
    QTest::newRow("a word of numeral letters") << "mild" << false;
    QTest::newRow("a word") << "Index" << false;
    // Dashes may stand around a number but do not make one by themselves.
    QTest::newRow("dash only") << "-" << false;
}

void TestPdfText::barePageNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, bare);
    QCOMPARE(PdfText::isBarePageNumber(text), bare);
}

void TestPdfText::bookText_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("text");

    // The hyphen goes and the two lines become one: "recog-" and "nition" give "recognition".
    QTest::newRow("hyphen at a line end, lower case goes on")
        << Pages{page({"The machine learns recog-", "nition of words."})}
        << "The machine learns recognition of words.";
    // The lines are joined here too, but the hyphen stays, as a capital points to a compound name.
    QTest::newRow("hyphen at a line end, a capital goes on")
        << Pages{page({"written by Jean-", "Paul Sartre"})} << "written by Jean-Paul Sartre";
    // The hyphen rule is for the end of a line only. The line break after "method" stays a line
    // break.
    QTest::newRow("compound within a line stays")
        << Pages{page({"a well-known method", "stays"})} << "a well-known method\nstays";
    // With a blank before it the sign is a dash between words, not a broken word, so nothing is
    // joined.
    QTest::newRow("a dash after a blank stays")
        << Pages{page({"one thing -", "and another"})} << "one thing -\nand another";
    QTest::newRow("Cyrillic") << Pages{page({u"распозна-"_qs, u"вание слов"_qs})}
                              << u"распознавание слов"_qs;
    // The pages are read as one run of lines, so a word broken at the foot of one page is
    // completed from the top of the next.
    QTest::newRow("over a page break")
        << Pages{page({"the end of a long para-"}), page({"graph goes on"})}
        << "the end of a long paragraph goes on";
    // Unlike a written hyphen, a soft one marks only a place to break, so it goes even before a
    // capital.
    QTest::newRow("soft hyphen at a line end joins")
        << Pages{page({u"Recog\u00AD"_qs, "Nition"})} << "RecogNition";
    // The ligatures have to be taken apart before the words are joined, which gives "differ-" and
    // "ence" their plain letters.
    QTest::newRow("ligatures, then the hyphen rule")
        << Pages{page({u"the \uFB01rst di\uFB00er-"_qs, u"ence is \uFB02at"_qs})}
        << "the first difference is flat";
    QTest::newRow("blank lines left out") << Pages{page({"one", "   ", "two"})} << "one\ntwo";
    QTest::newRow("no pages") << Pages{} << "";

    // On four pages both lines repeat, and the foot counts as the same line although its number
    // changes from 1 to 4.
    QTest::newRow("head and numbered foot on every page")
        << bookWithHeads(4, "Speed Reading, page %1")
        << "Body text of its own on page B.\nBody text of its own on page C.\n"
           "Body text of its own on page D.\nBody text of its own on page E.";
    // Two pages are too few to call the repeated head a running line, so it stays. The bare page
    // numbers need no repetition and go.
    QTest::newRow("bare page numbers") << bookWithHeads(2, "%1")
                                       << "Speed Reading\nBody text of its own on page B.\n"
                                          "Speed Reading\nBody text of its own on page C.";
    // The foot has no number here, so it is judged by repetition alone, and on two pages it stays
    // like the head.
    QTest::newRow("two pages keep a repeated line")
        << bookWithHeads(2, "Chapter one")
        << "Speed Reading\nBody text of its own on page B.\n"
           "Chapter one\nSpeed Reading\n"
           "Body text of its own on page C.\nChapter one";
    // Two of the four heads are moved just past the distance that still counts as one place. That
    // leaves two pages at each height, not enough for a running line at either.
    Pages moved = bookWithHeads(4, "%1");
    moved[1][0].box.moveTop(30 + PdfText::samePlace + 1);
    moved[2][0].box.moveTop(30 + PdfText::samePlace + 1);
    QTest::newRow("a head elsewhere on half the pages stays")
        << moved
        << "Speed Reading\nBody text of its own on page B.\nSpeed Reading\n"
           "Body text of its own on page C.\nSpeed Reading\n"
           "Body text of its own on page D.\nSpeed Reading\n"
           "Body text of its own on page E.";
    // One head is moved by less than the limit, so all four still count as one line and are left
    // out.
    Pages shifted = bookWithHeads(4, "%1");
    shifted[1][0].box.moveTop(30 + PdfText::samePlace - 1);
    QTest::newRow("within a few points is the same place")
        << shifted
        << "Body text of its own on page B.\nBody text of its own on page C.\n"
           "Body text of its own on page D.\nBody text of its own on page E.";

    // Left and right pages with heads of their own: the book's name, the chapter's name.
    Pages sides;
    // Each head is on three of the six pages, on every other one, and still has to be found.
    for (int p = 0; p < 6; ++p)
        sides.append(page({p % 2 ? "30:Chapter Two" : "30:The Whole Book",
                           QStringLiteral("Page text %1 here.").arg(QChar(u'a' + p))}));
    QTest::newRow("left and right heads")
        << sides
        << "Page text a here.\nPage text b here.\nPage text c here.\n"
           "Page text d here.\nPage text e here.\nPage text f here.";
    // The same head whatever its numbers, blanks, ligatures and soft hyphens.
    Pages written;
    // The words are the same once the ligature is taken apart, the soft hyphen dropped, the blanks
    // made alike and the number passed over. The numbers have one, two and three digits, so their
    // length must not matter either.
    const QStringList heads{u"30:The \uFB01rst  part 1"_qs, u"30:The first part 12"_qs,
                            u"30: The fi\u00ADrst part 123 "_qs, u"30:The first\tpart 9"_qs};
    for (int p = 0; p < heads.size(); ++p)
        written.append(
            page({heads.at(p), QStringLiteral("Line %1 of its own.").arg(QChar(u'a' + p))}));
    QTest::newRow("a head written four ways")
        << written
        << "Line a of its own.\nLine b of its own.\nLine c of its own.\nLine d of its own.";
    // A bare number is taken for a page number only at the edge of a page. "42" has lines above
    // and below it.
    QTest::newRow("a number inside the page stays")
        << Pages{page({"Count:", "42", "items."})} << "Count:\n42\nitems.";
}

void TestPdfText::bookText()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    // The plain lists and the compact book take different ways to the text, so the same
    // expectation is put to both.
    QCOMPARE(PdfText::bookText(pages), text);
    QCOMPARE(textThroughBook(pages), text);
}

void TestPdfText::hyphens_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("text");
    // "apt-get" stands unbroken earlier in the book, which decides for keeping the hyphen at the
    // break.
    QTest::newRow("the book writes it with a hyphen")
        << Pages{page({"Run apt-get to install; then apt-", "get again."})}
        << "Run apt-get to install; then apt-get again.";
    // "online" stands twice and "on-line" once, so the break in "on-" and "line" is joined without
    // a hyphen. The "on-line" inside a line is not touched.
    QTest::newRow("the book writes it joined more often")
        << Pages{page({"an online shop, online help and on-line", "forms, then on-", "line again"})}
        << "an online shop, online help and on-line\nforms, then online again";
    // "day-to" already has a hyphen of its own, so the broken word is a compound and keeps the
    // second one as well.
    QTest::newRow("a hyphen in the first half")
        << Pages{page({"our day-to-", "day work"})} << "our day-to-day work";
    QTest::newRow("an option") << Pages{page({"valgrind --gen-", "suppressions=yes"})}
                               << "valgrind --gen-suppressions=yes";
    QTest::newRow("a capital goes on")
        << Pages{page({"the Marquardt-", "Levenberg method"})} << "the Marquardt-Levenberg method";
    // In a word all in capitals the capital after the break says nothing of a name, so "INCLUD-"
    // and "ING" join without the hyphen.
    QTest::newRow("an all-capitals word")
        << Pages{page({"ALL THE WORDS INCLUD-", "ING THESE"})} << "ALL THE WORDS INCLUDING THESE";
    QTest::newRow("Russian particle -то")
        << Pages{page({u"пришёл кто-"_qs, u"то из них"_qs})} << u"пришёл кто-то из них"_qs;
    QTest::newRow("Russian particle -нибудь")
        << Pages{page({u"скажи что-"_qs, u"нибудь"_qs})} << u"скажи что-нибудь"_qs;
    // The middle line both completes one word and begins another broken one, so the joining must
    // go on from a line already joined.
    QTest::newRow("Russian particles -либо, -ка")
        << Pages{page({u"где-"_qs, u"либо, дай-"_qs, u"ка"_qs})} << u"где-либо, дай-ка"_qs;
    // "то" alone would keep the hyphen as a particle, but "место" stands whole in the book, and
    // that goes first.
    QTest::newRow("a particle's letters the book writes joined")
        << Pages{page({u"на место, на мес-"_qs, u"то"_qs})} << u"на место, на место"_qs;
    QTest::newRow("из-за, из-под") << Pages{page({u"из-"_qs, u"за стола, из-"_qs, u"под него"_qs})}
                                   << u"из-за стола, из-под него"_qs;
    // The hyphen is kept when a digit stands on either side of the break: before "64" in the first
    // word, after "32" in the second.
    QTest::newRow("a digit goes on") << Pages{page({"for CMAC-", "64 and 32-", "bit values"})}
                                     << "for CMAC-64 and 32-bit values";
    // A bracket continues no word, so the hyphen and the line break both stay.
    QTest::newRow("a sign goes on") << Pages{page({"see page-", "(12)"})} << "see page-\n(12)";
    // Both halves stand as words elsewhere, the compound in neither form.
    QTest::newRow("a compound of two words of the book")
        << Pages{page(
               {u"функциями и обработчиками, а также функциями-"_qs, u"обработчиками событий"_qs})}
        << u"функциями и обработчиками, а также функциями-обработчиками событий"_qs;
    // The second half is found nowhere but after the break, so nothing speaks for a compound and
    // the halves are joined.
    QTest::newRow("a half that is no word of the book joins")
        << Pages{page({u"функциями, а также функциями-"_qs, u"обработчиками событий"_qs})}
        << u"функциями, а также функциямиобработчиками событий"_qs;
    // The second half occurs twice, but each time only as the rest of a broken word. Such places
    // must not count, or a broken word would prove itself a compound.
    QTest::newRow("a second half counts only where it stands alone")
        << Pages{page({u"функциями-"_qs, u"обработчиками и функциями-"_qs, u"обработчиками"_qs})}
        << u"функциямиобработчиками и функциямиобработчиками"_qs;
    // Both "при" and "вести" stand as words here, as in the compound above. The first half is only
    // three letters long, so that does not save the hyphen.
    QTest::newRow("a short half is as often a prefix")
        << Pages{page({u"при нём вести дневник, при-"_qs, u"вести пример"_qs})}
        << u"при нём вести дневник, привести пример"_qs;
    // "data" stands alone too, but the whole "database" is in the book and decides for joining.
    QTest::newRow("the book writes the joined form")
        << Pages{page({"some data and a database of data-", "base records"})}
        << "some data and a database of database records";
    // The markers at the foot of one page and the top of the next are left out, and the listing
    // runs on without a gap.
    QTest::newRow("continuation markers")
        << Pages{page({"int a;", "(continues on next page)"}),
                 page({"(continued from previous page)", "int b;"})}
        << "int a;\nint b;";
}

void TestPdfText::hyphens()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    QCOMPARE(PdfText::bookText(pages), text);
    QCOMPARE(textThroughBook(pages), text);
}

void TestPdfText::chapterHeads_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("text");
    // Two chapters of seven pages, each with its own head on the right pages after its first
    // and a section's head on the left ones, and a word broken over a page break.
    const QStringList heads{"CHAPTER 10. EXCEPTIONS", "10.2. Handling", "CHAPTER 11. CLASSES",
                            "11.1. Members"};
    // With p % 7 == 0 the page opens a chapter and has no head. After that odd pages take the
    // chapter's head and even ones the section's: page 1 gets heads[0], page 2 heads[1], page 8
    // heads[3] and page 9 heads[2]. So each head is on three of the fourteen pages, two apart, and
    // shows only among its neighbours, not over the whole book.
    Pages book;
    QStringList expected;
    for (int p = 0; p < 14; ++p) {
        const int chapter = p / 7;
        QStringList lines;
        if (p % 7 != 0)
            lines << "30:" + heads.at(2 * chapter + (p % 2 ? 0 : 1));
        QString body = QStringLiteral("Body of page %1 goes on").arg(QChar(u'a' + p));
        // The word is broken after page 3, and page 4 begins with a head. The head has to go
        // before the hyphen rule looks at the next line, or "para-" would meet "10.2. Handling"
        // and not "graph".
        if (p == 3)
            body += " with a para-";
        if (p == 4)
            body.prepend("graph here: ");
        lines << body;
        expected << body;
        book.append(page(lines));
    }
    // The expected lines were gathered as they stand on the pages, so the one broken word is
    // joined here by hand.
    QTest::newRow("heads of one chapter")
        << book << expected.join(u'\n').replace("para-\ngraph", "paragraph");

    Pages twice;
    // "Text" is on four of the six pages and goes, while "Once in a while" is on two and stays.
    for (int p = 0; p < 6; ++p)
        twice.append(page({p == 1 || p == 4 ? "30:Once in a while" : "30:Text",
                           QStringLiteral("Line %1").arg(QChar(u'a' + p))}));
    QTest::newRow("a line on two pages of a run stays")
        << twice
        << "Line a\nOnce in a while\nLine b\nLine c\nLine d\nOnce in a while\nLine e\nLine f";

    Pages spread;
    // "Far apart" is on pages 0, 3 and 6: three times, but too thinly spread, while "Other" fills
    // the other six pages and goes. The body lines differ only in their number, which does not
    // tell lines apart, so each stands at a height of its own, from 60 to 172.
    for (int p = 0; p < 9; ++p)
        spread.append(page({p % 3 == 0 ? "30:Far apart" : "30:Other",
                            QStringLiteral("%1:Text %2").arg(60 + 14 * p).arg(p)}));
    QTest::newRow("pages too far apart are no run")
        << spread
        << "Far apart\nText 0\nText 1\nText 2\nFar apart\nText 3\nText 4\nText 5\n"
           "Far apart\nText 6\nText 7\nText 8";

    Pages middle;
    // "The same line" is at one height on four pages, just like "Top of the page", but has lines
    // above and below it, so only the top line is taken for a head.
    for (int p = 0; p < 4; ++p)
        middle.append(page({"Top of the page", QStringLiteral("A line %1").arg(QChar(u'a' + p)),
                            "The same line", QStringLiteral("End %1").arg(QChar(u'a' + p))}));
    // Five pages of one line each, all different, so that the repeated top line is on fewer than
    // half of the nine pages.
    for (const QString& last : QStringList{"Last page", "Last page but more", "Last page at last",
                                           "Last page, truly", "Done"})
        middle.append(page({last}));
    QTest::newRow("a repeated line inside the page stays")
        << middle
        << "A line a\nThe same line\nEnd a\nA line b\nThe same line\nEnd b\nA line c\n"
           "The same line\nEnd c\nA line d\nThe same line\nEnd d\nLast page\n"
           "Last page but more\nLast page at last\nLast page, truly\nDone";
}

namespace {

// A chapter of `pages` pages: its title on the first, under a bare page number; the head
// "Chapter n: title" at the top of the others, each with a body line.
void addChapter(Pages& book, QStringList& expected, int n, const QString& title, int pages,
                QStringList bodies = {})
{
    // Pages are added to whatever the book already holds, so the page numbers and the letters of
    // the bodies run on from chapter to chapter. Only titles and bodies go into the expected text:
    // the numbers and heads are what has to disappear.
    for (int p = 0; p < pages; ++p) {
        // Bodies given by the caller are used first, and the pages after them get a made-up line.
        // The letter comes from the book's size, so it differs from page to page.
        const QString body =
            p < bodies.size()
                ? bodies.at(p)
                : QStringLiteral("Body text of page %1.").arg(QChar(u'a' + int(book.size())));
        QStringList lines;
        // On the first page the title stands at 70, below the number at 30. On the others the head
        // and the number share the height of 30, so the title line and the heads differ in both
        // words and place.
        if (p == 0)
            lines << QStringLiteral("30:%1").arg(book.size() + 1)
                  << QStringLiteral("70:%1 %2").arg(n).arg(title);
        else
            lines << QStringLiteral("30:Chapter %1: %2").arg(n).arg(title)
                  << QStringLiteral("30:%1").arg(book.size() + 1);
        lines << "100:" + body;
        book.append(page(lines));
        if (p == 0)
            expected << QStringLiteral("%1 %2").arg(n).arg(title);
        expected << body;
    }
}

} // namespace

void TestPdfText::shortChapterHeads_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("text");

    Pages book;
    QStringList expected;
    // Chapter 1 has its head on four pages, chapter 2 on two, chapter 4 on one and chapter 3 on
    // none. The short ones repeat too little to be found by counting, but each head ends in the
    // title that opened its chapter a page or two before.
    addChapter(book, expected, 1, "Getting started", 5);
    // The word is broken before a page that begins with "Chapter 2: OS facilities", so it can be
    // joined only if that head is found. The third page gets a made-up body.
    addChapter(book, expected, 2, "OS facilities", 3,
               {"The defaults differ, and FAT filesys-", "tems are not case-sensitive."});
    addChapter(book, expected, 3, "Packages", 1);
    addChapter(book, expected, 4, "Appendix matter", 2);
    QTest::newRow("chapters of three pages, two and one, a word broken before a head")
        << book << expected.join(u'\n').replace("filesys-\ntems", "filesystems");

    // Where no head stands, or with more than a chapter's name and number before the title.
    Pages kept;
    QStringList keptText;
    // The long first chapter gives the book real heads at 30, beside which the lines below are to
    // be judged.
    addChapter(kept, keptText, 1, "Getting started", 5);
    addChapter(kept, keptText, 2, "OS facilities", 1);
    // Ends in the chapter's title but stands at 60, below the height of the heads.
    kept.append(page({"60:We now look at OS facilities", "100:Second page of chapter two."}));
    // Stands at the height of the heads, but has more before the title than a chapter's word and
    // number.
    kept.append(page({"30:and then at all of the OS facilities", "100:Third page."}));
    keptText << "We now look at OS facilities"
             << "Second page of chapter two."
             << "and then at all of the OS facilities"
             << "Third page.";
    QTest::newRow("a top line below the heads, or a sentence ending in the title, stays")
        << kept << keptText.join(u'\n');

    // The title three pages before the head is another chapter's.
    Pages far;
    QStringList farText;
    addChapter(far, farText, 1, "Getting started", 5);
    // The title is on the sixth page and the line that repeats it on the ninth. Three pages are
    // too many for the two to belong together, so the line stays as text.
    addChapter(far, farText, 2, "Packages", 1);
    far.append(page({"100:A page of its own."}));
    far.append(page({"100:Another page."}));
    far.append(page({"30:Packages", "100:The last page."}));
    farText << "A page of its own."
            << "Another page."
            << "Packages"
            << "The last page.";
    QTest::newRow("a title too far before stays") << far << farText.join(u'\n');
}

void TestPdfText::shortChapterHeads()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    QCOMPARE(PdfText::bookText(pages), text);
    QCOMPARE(textThroughBook(pages), text);
}

void TestPdfText::chapterHeads()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    QCOMPARE(PdfText::bookText(pages), text);
    QCOMPARE(textThroughBook(pages), text);
}

void TestPdfText::leaders_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kept");
    QTest::newRow("spaced dots") << "1.2 Handling . . . . . . . . 17"
                                 << "1.2 Handling";
    QTest::newRow("close dots") << "Exceptions.......... 120"
                                << "Exceptions";
    // The number after the dots may be Roman, as page numbers in front matter are.
    QTest::newRow("roman page") << "Preface . . . . . . xii"
                                << "Preface";
    // After the dots may come several pages and ranges of them. The comma before the dots belongs
    // to the entry and stays.
    QTest::newRow("index pages") << "apt-get, ......... 12, 15-17"
                                 << "apt-get,";
    // Five dots at the end are a leader even without a page number.
    QTest::newRow("no page number") << "Contents . . . . ."
                                    << "Contents";
    // Five ellipsis characters make a leader just as single dots do.
    QTest::newRow("ellipses") << u"Intro \u2026\u2026\u2026\u2026\u2026 3"_qs << "Intro";
    // Four dots at the end are still taken for punctuation, one fewer than in the rows that lose
    // them.
    QTest::newRow("four dots end a sentence") << "and it stopped...."
                                              << "and it stopped....";
    QTest::newRow("an ellipsis stays") << "and so on..."
                                       << "and so on...";
    QTest::newRow("a spaced ellipsis stays") << "and so on . . . then"
                                             << "and so on . . . then";
    // Here four dots are followed by words and not by a page number, so the line is no entry of a
    // contents list.
    QTest::newRow("dots inside the line stay") << "a .... b c"
                                               << "a .... b c";
}

void TestPdfText::leaders()
{
    QFETCH(QString, line);
    QFETCH(QString, kept);
    // The rule is tried alone first, then as part of the book's text in both of its forms, so a
    // failure shows where it was lost.
    QCOMPARE(DotLeader::without(line), kept);
    QCOMPARE(PdfText::bookText({page({line})}), kept);
    QCOMPARE(textThroughBook({page({line})}), kept);
}

void TestPdfText::hiddenLetters_data()
{
    using PdfText::Letters;
    QTest::addColumn<QString>("text");
    QTest::addColumn<Letters>("letters");
    QTest::addColumn<QString>("read");
    const QString russian = u"Автор этой книги учит читать быстро. Он пишет, что глаз "
                            u"видит слово целиком, и это можно тренировать каждый день "
                            u"без труда, если не спешить и не бросать на полпути."_qs;
    // Turns each letter into the codec's byte and reads that byte as a Latin-1 character. This is
    // how text comes out of a font without a Unicode map: in windows-1251 the letter "А" is the
    // byte 0xC0 and shows as "À".
    auto asLatin1 = [](const QString& text, const char* codec) {
        QStringEncoder encode(codec);
        return QString::fromLatin1(QByteArray(encode(text)));
    };
    QTest::newRow("code page 1251")
        << asLatin1(russian, "windows-1251") << Letters::Windows1251 << russian;
    // Names and code in Latin letters, more than a tenth of the letters, among the Russian.
    const QString code = u"int main(void) { printf(\"Hello, world\"); return EXIT_SUCCESS; } "_qs;
    // Plain ASCII is the same in both code pages, so the code must come through unchanged while
    // the Russian between is turned back.
    QTest::newRow("code page 1251 among code")
        << code + asLatin1(russian, "windows-1251") + u' ' + code << Letters::Windows1251
        << code + russian + u' ' + code;
    QTest::newRow("KOI8-R among code")
        << asLatin1(russian, "KOI8-R") + u' ' + code << Letters::Koi8r << russian + u' ' + code;
    QTest::newRow("KOI8-R") << asLatin1(russian, "KOI8-R") << Letters::Koi8r << russian;
    // Five letters have to be enough to tell the code page, as a book may begin with a short head.
    QTest::newRow("a short head") << u"Àâòîð"_qs << Letters::Windows1251 << u"Автор"_qs;
    // No code page makes words of these letters, so they are reported as hidden and the text is
    // left as it was.
    QTest::newRow("Latin-1 noise")
        << u"Ëþæ Ïðñ ÿÿÿ ÞÞÞ Ýóâ ÆÆÆ ÛÛÛ ÙÙÙ ××× ÷÷÷ ßßß ÇÇÇ ÎÎÎ"_qs << Letters::Hidden
        << u"Ëþæ Ïðñ ÿÿÿ ÞÞÞ Ýóâ ÆÆÆ ÛÛÛ ÙÙÙ ××× ÷÷÷ ßßß ÇÇÇ ÎÎÎ"_qs;
    // The accented letters are real ones here. They lie in the same range as the hidden Russian,
    // so their presence alone must not lead to a change.
    QTest::newRow("French stays") << u"Le cœur a ses raisons, été, où, déjà"_qs << Letters::AsRead
                                  << u"Le cœur a ses raisons, été, où, déjà"_qs;
    QTest::newRow("Russian stays") << russian << Letters::AsRead << russian;
}

void TestPdfText::hiddenLettersOverTheBook()
{
    // Pages of English first, then pages of Russian in a font without a Unicode map: the
    // letters are judged by the whole book, however long its beginning in another language.
    QStringEncoder encode("windows-1251");
    const QString russian = u"Текущая версия программы читает книги быстро и без ошибок"_qs;
    const QString hidden = QString::fromLatin1(QByteArray(encode(russian)));
    QList<Page> book;
    // The first 60 pages, 2400 lines, are plain English, and the hidden letters begin only after
    // them. A judgement by the book's beginning would miss them.
    for (int p = 0; p < 100; ++p) {
        QStringList lines;
        for (int l = 0; l < 40; ++l)
            lines << (p < 60 ? QStringLiteral("The reader follows the main idea %1.").arg(l)
                             : hidden);
        book.append(page(lines));
    }
    // Made before the letters are recovered, as recoverLetters changes the pages it is given.
    // Taken later, the compact book would have nothing left to recover.
    PdfText::Book compact = bookOf(book);
    QCOMPARE(int(PdfText::recoverLetters(book)), int(PdfText::Letters::Windows1251));
    QCOMPARE(book.at(0).at(0).text, QStringLiteral("The reader follows the main idea 0."));
    QCOMPARE(book.at(99).at(39).text, russian);
    QCOMPARE(int(PdfText::recoverLetters(compact)), int(PdfText::Letters::Windows1251));
    QCOMPARE(compact.page(0).at(0).text, book.at(0).at(0).text);
    QCOMPARE(compact.page(99).at(39).text, russian);
}

void TestPdfText::hiddenLetters()
{
    QFETCH(QString, text);
    QFETCH(PdfText::Letters, letters);
    QFETCH(QString, read);
    // Each word becomes a line of its own, and the lines are joined with blanks again for the
    // comparison.
    QList<Page> pages{page(text.split(u' '))};
    // Filled while the letters are still hidden, since the next call changes the lists in place.
    PdfText::Book book = bookOf(pages);
    QCOMPARE(int(PdfText::recoverLetters(pages)), int(letters));
    QStringList lines;
    for (const Line& line : pages.first())
        lines << line.text;
    QCOMPARE(lines.join(u' '), read);
    QCOMPARE(int(PdfText::recoverLetters(book)), int(letters));
    // The compact book must end up with the same lines as the lists, whether or not the letters
    // were changed.
    QCOMPARE(book.page(0).size(), pages.first().size());
    for (qsizetype l = 0; l < pages.first().size(); ++l)
        QCOMPARE(book.page(0).at(l).text, pages.first().at(l).text);
}

void TestPdfText::bookKeepsPages_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<bool>("highCode");
    // The second column tells whether the book has a character from 0x80 to 0xFF, the range where
    // hidden letters show. ASCII has none.
    QTest::newRow("ASCII") << Pages{page({"One line.", "", "30:Another, higher."})} << false;
    QTest::newRow("Latin-1") << Pages{page({u"déjà vu"_qs, u"\u00A0"_qs})} << true;
    QTest::newRow("beyond Latin-1, with Latin-1")
        << Pages{page({u"“Быстро”, déjà"_qs, "plain"}), page({"next page"})} << true;
    // Characters above 0xFF do not count as high codes, so Cyrillic and curly quotes alone give
    // false.
    QTest::newRow("beyond Latin-1 alone") << Pages{page({u"Чтение — “это”"_qs})} << false;
    QTest::newRow("a pair of surrogates") << Pages{page({u"note \U0001F4D6 here"_qs})} << false;
    // UTF-8 has no half of a pair: such a page is kept as it is, a pair split over two lines too.
    QTest::newRow("a lone surrogate")
        << Pages{page({u"a"_qs + QChar(0xD800) + u"é"_qs, "ok"})} << true;
    QTest::newRow("a pair split over two lines")
        << Pages{page({u"x"_qs + QChar(0xD83D), QChar(0xDCD6) + u"y"_qs})} << false;
    // A page without lines is still a page: left out, it would shift the numbers of those after
    // it.
    QTest::newRow("no lines") << Pages{Page(), page({"after an empty page"})} << false;
}

void TestPdfText::bookKeepsPages()
{
    QFETCH(Pages, pages);
    QFETCH(bool, highCode);
    const PdfText::Book book = bookOf(pages);
    QCOMPARE(book.size(), pages.size());
    QCOMPARE(book.anyHighCode(), highCode);
    qsizetype characters = 0;
    for (int p = 0; p < pages.size(); ++p) {
        // The page is built again from the compact form and must give back the same number of
        // lines, blank ones included.
        const Page kept = book.page(p);
        QCOMPARE(kept.size(), pages.at(p).size());
        for (qsizetype l = 0; l < kept.size(); ++l) {
            QCOMPARE(kept.at(l).text, pages.at(p).at(l).text);
            // Only the height of the box's middle is compared, so the rest of the box need not
            // come back as it went in.
            QCOMPARE(kept.at(l).box.center().y(), pages.at(p).at(l).box.center().y());
            // One more for each line, as the book counts a line's end as a character. The three
            // lines of the first row give 10, 1 and 17, together 28.
            characters += kept.at(l).text.size() + 1;
        }
    }
    QCOMPARE(book.characters(), characters);
    QCOMPARE(textThroughBook(pages), PdfText::bookText(pages));
}

// An application without a user interface is enough, as nothing here opens a window.
QTEST_GUILESS_MAIN(TestPdfText)
#include "TestPdfText.moc"
