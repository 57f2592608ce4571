// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/ChapterLines.h"
#include "sources/TextSource.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using Kind = ChapterLines::Kind;
using Contents = BookText::Contents;

// Lets a Contents be held in a QVariant, as Qt's meta-type system requires for types it does not
// know.
Q_DECLARE_METATYPE(Contents)

namespace {

// The headings of the text, each as "level:title@offset", where the offset is checked to start
// the heading's title in the text.
QStringList shown(const Contents& contents)
{
    // Level, title and offset go into one string, so that a list of headings can be compared in
    // one step and a failure prints readably: a chapter within a part may read "1:Глава 1@30".
    QStringList out;
    for (const BookText::ContentsEntry& e : contents)
        out << QStringLiteral("%1:%2@%3").arg(e.level).arg(e.title).arg(e.offset);
    return out;
}

// Offsets in code points: the text's characters as TextSource counts them.
QString fromCharacter(const QString& text, qint64 chars)
{
    // Stepping through a QString would count a character beyond the BMP twice, so the text is
    // first made into code points and the pointer moved over those. The count must lie between 0
    // and the number of code points, as nothing here checks it.
    const QList<uint> all = text.toUcs4();
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()) + chars,
                             all.size() - chars);
}

} // namespace

// Tests finding chapters in plain text from the bottom up. First a line is judged by itself with
// kindOf(), then find() is given whole texts, where the neighbouring lines and the number of
// headings matter as well. After that the same text is fed to a Scan in pieces, which must give
// what find() gives, and last a Scan is fed from a real file through TextSource. The offsets tie
// these together: they count code points, so that TextSource can skip straight to a heading.
class TestChapterLines : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aLineIsAHeadingByItself_data();
    void aLineIsAHeadingByItself();
    void headingsThatStandAloneAreTheContents_data();
    void headingsThatStandAloneAreTheContents();
    void piecesOfAnySizeFindTheSame();
    void aFileIsFoundInAndReadAgainFromItsStart_data();
    void aFileIsFoundInAndReadAgainFromItsStart();
};

void TestChapterLines::aLineIsAHeadingByItself_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Kind>("kind");
    // Plain C strings, because each line serves twice: as the row's name, which newRow() takes as
    // const char*, and as the line to judge, decoded from UTF-8.
    const std::pair<const char*, Kind> rows[] = {
        {"Глава 5", Kind::Chapter},
        {"ГЛАВА ПЯТАЯ", Kind::Chapter},
        {"Глава первая", Kind::Chapter},
        {"глава XII", Kind::Chapter},
        {"Глава двадцать первая", Kind::Chapter},
        {"Глава 3. Гроза", Kind::Chapter},
        {"ЧАСТЬ ПЕРВАЯ", Kind::Part},
        {"Часть 2", Kind::Part},
        {"Книга третья", Kind::Part},
        {"Том второй", Kind::Part},
        {"Эпилог", Kind::Chapter},
        {"Chapter IV", Kind::Chapter},
        {"CHAPTER 12", Kind::Chapter},
        {"CHAPTER I.", Kind::Chapter},
        {"Chapter 3: The Storm", Kind::Chapter},
        {"Chapter Twenty-One", Kind::Chapter},
        {"Chapter the First", Kind::Chapter},
        {"Part 2", Kind::Part},
        {"PART TWO", Kind::Part},
        {"Book One", Kind::Part},
        {"Volume III", Kind::Part},
        {"   Chapter 7   ", Kind::Chapter},
        {"Prologue", Kind::Chapter},
        // False friends: the word alone, or prose that begins with it.
        {"Chapter and verse were quoted at him.", Kind::None},
        {"Part two of them went home.", Kind::None},
        {"Book one more night, she said", Kind::None},
        {"Глава семьи вернулся домой.", Kind::None},
        {"Часть пути мы прошли пешком.", Kind::None},
        {"Chapter", Kind::None},
        {"Chapter iv", Kind::None}, // roman numerals in capitals only: "Part i" is a word
        {"Chapter 12345", Kind::None},
        {"Chapter 1. "
         "A title that goes on and on well past any heading's length, as prose would do it",
         Kind::None},
        {"Chapters 1", Kind::None},
        {"", Kind::None},
    };
    for (const auto& [line, kind] : rows)
        QTest::newRow(line) << QString::fromUtf8(line) << kind;
}

void TestChapterLines::aLineIsAHeadingByItself()
{
    QFETCH(QString, line);
    QFETCH(Kind, kind);
    // Nothing but the line itself is judged here. "Chapter 1" is a chapter to kindOf() even where
    // find() would drop it because text follows directly.
    QCOMPARE(ChapterLines::kindOf(line), kind);
}

void TestChapterLines::headingsThatStandAloneAreTheContents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("entries");
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // Offsets can be counted by hand: "Title" and two line breaks are 7 characters, so the first
    // heading starts at 7. Its 10 characters, two breaks, the 7 of "It was." and two more breaks
    // bring the second to 28.
    QTest::newRow("English chapters")
        << QStringLiteral("Title\n\nCHAPTER I.\n\nIt was.\n\nCHAPTER II\n\nAnd then.\n\n"
                          "CHAPTER III\n\nEnd.\n")
        << QStringList{"0:CHAPTER I.@7", "0:CHAPTER II@28", "0:CHAPTER III@51"};
    // Chapters are at level 0 until the first part appears and at level 1 after it; parts
    // themselves stay at 0. So the prologue is a neighbour of the parts and not a child of one.
    QTest::newRow("parts hold the chapters after them, the prologue before stays on top")
        << QStringLiteral("Пролог\n\nТекст.\n\nЧАСТЬ ПЕРВАЯ\n\nГлава 1\n\nа\n\nГлава 2\n\nб\n\n"
                          "ЧАСТЬ ВТОРАЯ\n\nГлава 3\n\nв")
        << QStringList{"0:Пролог@0",   "0:ЧАСТЬ ПЕРВАЯ@16", "1:Глава 1@30",
                       "1:Глава 2@42", "0:ЧАСТЬ ВТОРАЯ@54", "1:Глава 3@68"};
    QTest::newRow("fewer than three are none")
        << QStringLiteral("Chapter 1\n\nText.\n\nChapter 2\n\nText.\n") << QStringList{};
    // Chapter 1 has text on the next line and Chapter 2 has text on the line before, so both fall
    // out. Chapters 3 and 4 do stand alone, but two are fewer than the three needed, and the list
    // is empty.
    QTest::newRow("a heading not standing alone is prose")
        << QStringLiteral("Chapter 1\nText right after it.\n\nText.\nChapter 2\n\nChapter 3\n\n"
                          "Chapter 4\n\n")
        << QStringList{};
    // A line of a blank and a tab counts as empty. The last heading's line begins at 38, but its
    // offset is 40, past the two leading blanks, where the title starts.
    QTest::newRow("the start and the end stand for empty lines; blanks around count as none")
        << QStringLiteral("Chapter 1\n \t\nText.\n\nChapter 2\n\nText.\n\n  Chapter 3  ")
        << QStringList{"0:Chapter 1@0", "0:Chapter 2@20", "0:Chapter 3@40"};
    // The first heading comes after "a", "Glava" and four CRLFs: 1 + 4 + 5 + 4 = 14. Counting each
    // CRLF as one character would give 10. "Glava" in Latin letters is no heading.
    QTest::newRow("CRLF and CR lines, offsets counting both characters of CRLF")
        << QStringLiteral("a\r\n\r\nGlava\r\n\r\nChapter 1\r\n\r\nb\r\rChapter 2\r\rc\n\nChapter 3")
        << QStringList{"0:Chapter 1@14", "0:Chapter 2@30", "0:Chapter 3@44"};
    // In UTF-16 units the headings would start at 4, 21 and 32, as each of the three emoji takes
    // two units.
    QTest::newRow("characters beyond the BMP count once")
        << QStringLiteral("%1\n\nChapter 1\n\n%1%1\n\nChapter 2\n\nChapter 3").arg(emoji)
        << QStringList{"0:Chapter 1@3", "0:Chapter 2@18", "0:Chapter 3@29"};
    QTest::newRow("false friends in prose among the headings")
        << QStringLiteral("Chapter 1\n\nChapter and verse were quoted.\n\nChapter 2\n\n"
                          "Part of it was lost.\n\nChapter 3\n")
        << QStringList{"0:Chapter 1@0", "0:Chapter 2@43", "0:Chapter 3@76"};
    // The title shrinks to 20 characters while its line in the text has 24, and the next offset,
    // 26, is counted from the line as it stands.
    QTest::newRow("a title's inner blanks made one")
        << QStringLiteral("Chapter 1.   The   Storm\n\nChapter 2\n\nChapter 3")
        << QStringList{"0:Chapter 1. The Storm@0", "0:Chapter 2@26", "0:Chapter 3@37"};
}

void TestChapterLines::headingsThatStandAloneAreTheContents()
{
    QFETCH(QString, text);
    QFETCH(QStringList, entries);
    const Contents contents = ChapterLines::find(text);
    QCOMPARE(shown(contents), entries);
    // Only the title's first word is looked for, because the blanks after it may have been made
    // one and the whole title need not occur in the text.
    for (const BookText::ContentsEntry& e : contents)
        QVERIFY2(fromCharacter(text, e.offset).startsWith(e.title.section(u' ', 0, 0)),
                 qPrintable(e.title));
}

void TestChapterLines::piecesOfAnySizeFindTheSame()
{
    QString text;
    // Each chapter has both things a cut can split: CRLFs and a character of two UTF-16 units.
    // With pieces of one unit every such pair is split, while a piece of 64 is longer than a whole
    // chapter of 38 or 39 units.
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("Глава %1\r\n\r\nТекст главы, %2 строки.\r\n\r\n")
                    .arg(i)
                    .arg(QString::fromUcs4(U"\U0001F600"));
    const Contents whole = ChapterLines::find(text);
    QCOMPARE(whole.size(), 40);
    for (const int n : {1, 2, 3, 7, 64}) {
        // A Scan carries its state from piece to piece, so each size needs a fresh one. The last
        // piece may be shorter than n, as mid() stops at the end of the view.
        ChapterLines::Scan scan;
        for (qsizetype at = 0; at < text.size(); at += n)
            scan.feed(QStringView(text).mid(at, n));
        QCOMPARE(scan.finish(), whole);
    }
}

void TestChapterLines::aFileIsFoundInAndReadAgainFromItsStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString text = QStringLiteral("Вступление.\r\n\r\nГЛАВА ПЕРВАЯ\r\n\r\nМороз и солнце.\r\n"
                                        "\r\nГЛАВА ВТОРАЯ\r\n\r\nДень чудесный.\r\n\r\n"
                                        "ГЛАВА ТРЕТЬЯ\r\n\r\nКонец.\r\n");
    // toUtf8() writes no byte order mark, so it is put in front by hand.
    QTest::newRow("UTF-8 with a mark") << QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    QStringEncoder cp1251("windows-1251");
    // The one row without a mark: here the source has to tell the encoding from the bytes alone.
    QTest::newRow("windows-1251") << QByteArray(cp1251.encode(text));
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QTest::newRow("UTF-16 LE with a mark") << QByteArray(utf16.encode(text));
}

// The offsets are the source's characters: read up to one, the heading comes next, and the
// source rewound gives the text from its first character again.
void TestChapterLines::aFileIsFoundInAndReadAgainFromItsStart()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("book.txt");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    // Closing writes out what QFile still buffers, so that the source opens a complete file.
    f.close();
    TextSource source;
    QVERIFY(source.open(path));
    ChapterLines::Scan scan;
    // Five characters at a time spread each heading of twelve over several pieces.
    while (!source.atEnd())
        scan.feed(source.read(5));
    const Contents contents = scan.finish();
    QCOMPARE(contents.size(), 3);
    QVERIFY(source.rewind());
    // The first 11 characters are the first line itself, so a byte order mark must not come
    // through as a character, after a rewind either.
    QVERIFY(source.read(11) == QStringLiteral("Вступление."));
    for (const BookText::ContentsEntry& e : contents) {
        QVERIFY(source.rewind());
        // The headings start at 15, 50 and 84 in all three encodings, though their places in bytes
        // differ. Each one is skipped to from the start, so the source has to be rewound first.
        QCOMPARE(source.skip(e.offset), e.offset);
        // The title's size is in UTF-16 units; it equals the number of characters here because
        // every letter lies within the BMP.
        QCOMPARE(source.read(e.title.size()), e.title);
    }
}

QTEST_GUILESS_MAIN(TestChapterLines)
#include "TestChapterLines.moc"
