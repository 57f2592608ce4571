// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf/PdfText.h"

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
        const qsizetype colon = line.indexOf(u':');
        bool placed = false;
        const double at = colon > 0 ? line.left(colon).toDouble(&placed) : 0;
        out.append({placed ? line.mid(colon + 1) : line, QRectF(50, placed ? at : y, 300, 10)});
        y += 14;
    }
    return out;
}

// A book whose every page has a head "Speed Reading" at y 30 and a foot with the page number
// at y 800, around one body line of its own.
QList<Page> bookWithHeads(int pages, const QString& foot)
{
    QList<Page> book;
    for (int p = 1; p <= pages; ++p)
        book.append(page({QStringLiteral("30:Speed Reading"),
                          QStringLiteral("Body text of its own on page %1.").arg(QChar(u'A' + p)),
                          QStringLiteral("800:") + (foot.contains(u'%') ? foot.arg(p) : foot)}));
    return book;
}

} // namespace

using Pages = QList<Page>;

class TestPdfText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void wordsMakeLines();
    void plainLetters_data();
    void plainLetters();
    void barePageNumbers_data();
    void barePageNumbers();
    void bookText_data();
    void bookText();
};

void TestPdfText::wordsMakeLines()
{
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
    QCOMPARE(lines.at(0).box, QRectF(10, 10, 47, 11));
    QCOMPARE(lines.at(1).text, QStringLiteral("read"));
    QCOMPARE(lines.at(2).text, QStringLiteral("more "));
    QVERIFY(PdfText::lines({}).isEmpty());
}

void TestPdfText::plainLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::newRow("ff fi fl") << u"\uFB00\uFB01\uFB02"_qs << "fffifl";
    QTest::newRow("ffi ffl") << u"o\uFB03ce wa\uFB04e"_qs << "office waffle";
    QTest::newRow("long s t, st") << u"\uFB05\uFB06"_qs << "stst";
    QTest::newRow("soft hyphen") << u"recog\u00ADnition"_qs << "recognition";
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
    QTest::newRow("digits") << " 17 " << true;
    QTest::newRow("dashes") << u"– 17 –"_qs << true;
    QTest::newRow("roman") << "xii" << true;
    QTest::newRow("roman capitals") << "XIV" << true;
    QTest::newRow("mixed case") << "Xii" << false;
    QTest::newRow("a year in a sentence") << "In 1999 we" << false;
    QTest::newRow("a long number") << "1234567" << false;
    QTest::newRow("a word of numeral letters") << "mild" << false;
    QTest::newRow("a word") << "Index" << false;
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

    QTest::newRow("hyphen at a line end, lower case goes on")
        << Pages{page({"The machine learns recog-", "nition of words."})}
        << "The machine learns recognition of words.";
    QTest::newRow("hyphen at a line end, a capital goes on")
        << Pages{page({"written by Jean-", "Paul Sartre"})} << "written by Jean-\nPaul Sartre";
    QTest::newRow("compound within a line stays")
        << Pages{page({"a well-known method", "stays"})} << "a well-known method\nstays";
    QTest::newRow("a dash after a blank stays")
        << Pages{page({"one thing -", "and another"})} << "one thing -\nand another";
    QTest::newRow("Cyrillic") << Pages{page({u"распозна-"_qs, u"вание слов"_qs})}
                              << u"распознавание слов"_qs;
    QTest::newRow("over a page break")
        << Pages{page({"the end of a long para-"}), page({"graph goes on"})}
        << "the end of a long paragraph goes on";
    QTest::newRow("soft hyphen at a line end joins")
        << Pages{page({u"Recog\u00AD"_qs, "Nition"})} << "RecogNition";
    QTest::newRow("ligatures, then the hyphen rule")
        << Pages{page({u"the \uFB01rst di\uFB00er-"_qs, u"ence is \uFB02at"_qs})}
        << "the first difference is flat";
    QTest::newRow("blank lines left out") << Pages{page({"one", "   ", "two"})} << "one\ntwo";
    QTest::newRow("no pages") << Pages{} << "";

    QTest::newRow("head and numbered foot on every page")
        << bookWithHeads(4, "Speed Reading, page %1")
        << "Body text of its own on page B.\nBody text of its own on page C.\n"
           "Body text of its own on page D.\nBody text of its own on page E.";
    QTest::newRow("bare page numbers") << bookWithHeads(2, "%1")
                                       << "Speed Reading\nBody text of its own on page B.\n"
                                          "Speed Reading\nBody text of its own on page C.";
    QTest::newRow("two pages keep a repeated line")
        << bookWithHeads(2, "Chapter one")
        << "Speed Reading\nBody text of its own on page B.\n"
           "Chapter one\nSpeed Reading\n"
           "Body text of its own on page C.\nChapter one";
    Pages moved = bookWithHeads(4, "%1");
    moved[1][0].box.moveTop(30 + PdfText::samePlace + 1);
    moved[2][0].box.moveTop(30 + PdfText::samePlace + 1);
    QTest::newRow("a head elsewhere on half the pages stays")
        << moved
        << "Speed Reading\nBody text of its own on page B.\nSpeed Reading\n"
           "Body text of its own on page C.\nSpeed Reading\n"
           "Body text of its own on page D.\nSpeed Reading\n"
           "Body text of its own on page E.";
    Pages shifted = bookWithHeads(4, "%1");
    shifted[1][0].box.moveTop(30 + PdfText::samePlace - 1);
    QTest::newRow("within a few points is the same place")
        << shifted
        << "Body text of its own on page B.\nBody text of its own on page C.\n"
           "Body text of its own on page D.\nBody text of its own on page E.";

    // Left and right pages with heads of their own: the book's name, the chapter's name.
    Pages sides;
    for (int p = 0; p < 6; ++p)
        sides.append(page({p % 2 ? "30:Chapter Two" : "30:The Whole Book",
                           QStringLiteral("Page text %1 here.").arg(QChar(u'a' + p))}));
    QTest::newRow("left and right heads")
        << sides
        << "Page text a here.\nPage text b here.\nPage text c here.\n"
           "Page text d here.\nPage text e here.\nPage text f here.";
    QTest::newRow("a number inside the page stays")
        << Pages{page({"Count:", "42", "items."})} << "Count:\n42\nitems.";
}

void TestPdfText::bookText()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    QCOMPARE(PdfText::bookText(pages), text);
}

QTEST_GUILESS_MAIN(TestPdfText)
#include "TestPdfText.moc"
