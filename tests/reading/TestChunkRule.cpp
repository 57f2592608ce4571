// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ChunkRule.h"

#include <QTest>

// Checks the two rules that turn raw text into what the reading field shows: cutting a chunk back
// to a blank, and folding blanks into single spaces for a one-line field. Qt Test first calls the
// slot ending in _data to fill a table, then runs the test of the same name once for each row. The
// trim rows pin single cuts at their boundaries, while wholeTextComesBack chains many cuts over
// long texts, passing the carried rest from one chunk to the next.
class TestChunkRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trim_data();
    void trim();
    void wholeTextComesBack_data();
    void wholeTextComesBack();
    void forField_data();
    void forField();
};

void TestChunkRule::trim_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("carry");

    QTest::newRow("ends with a blank: whole, nothing carried") << "abcdefghi " << 10 << "abcdefghi "
                                                               << "";
    QTest::newRow("only blank is the 5th character") << "abcd efghi" << 10 << "abcd "
                                                     << "efghi";
    // At N 10 an ordinary cut carries at most five characters, half of N. Seven follow this blank,
    // so the word is cut instead: six characters are carried and a blank is added after "ab d".
    QTest::newRow("N 10, no blank in the last 6: broken after 4") << "ab defghij" << 10 << "ab d "
                                                                  << "efghij";
    QTest::newRow("N 10, no blank at all") << "abcdefghij" << 10 << "abcd "
                                           << "efghij";
    QTest::newRow("N 40, no blank in the last 21")
        << "abcdefghi abcdefghijklmnopqrstuvwxyzabcd" << 40 << "abcdefghi abcdefghi "
        << "jklmnopqrstuvwxyzabcd";
    // Half of an odd N rounds down: 39 / 2 is 19, so a broken chunk carries 19 + 1 = 20 characters
    // and shows the first 19 with a blank added.
    QTest::newRow("N 39 carries 20")
        << QString(39, 'x') << 39 << QString(19, 'x') + " " << QString(20, 'x');
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    // Half of 45 would be 22, but the reach is capped at 20, so a blank with 20 characters after
    // it is the furthest that gives an ordinary cut.
    QTest::newRow("N 45, blank 21st from the end is found")
        << a.repeated(24) + " " + b.repeated(20) << 45 << a.repeated(24) + " " << b.repeated(20);
    // With 21 characters carried this counts as a broken word, yet the cut lands just behind the
    // real blank. The added one follows it, so two stand at the end.
    QTest::newRow("N 45, blank 22nd from the end: found, and a break blank added")
        << a.repeated(23) + " " + b.repeated(21) << 45 << a.repeated(23) + "  " << b.repeated(21);
    QTest::newRow("N 45, blank 23rd from the end: the word is broken")
        << a.repeated(22) + " " + b.repeated(22) << 45 << a.repeated(22) + " b " << b.repeated(21);
    QTest::newRow("Cyrillic") << QStringLiteral("Съешь же ещё этих") << 17
                              << QStringLiteral("Съешь же ещё ") << QStringLiteral("этих");
    // A letter outside the basic plane is one character, never split.
    QTest::newRow("astral letters count once")
        << QStringLiteral("\U0001D400\U0001D401\U0001D402\U0001D403\U0001D404 abcd") << 10
        << QStringLiteral("\U0001D400\U0001D401\U0001D402\U0001D403\U0001D404 ")
        << QStringLiteral("abcd");
    QTest::newRow("nothing read: a lone blank") << "" << 10 << " "
                                                << "";
    // Line breaks and tabs end a chunk as a space does.
    QTest::newRow("line feed") << "abcdefg\nhi" << 10 << "abcdefg\n"
                               << "hi";
    // The cut comes after the last blank, here the line feed, so the pair stays together on the
    // shown side.
    QTest::newRow("CR LF") << "abcde\r\nfgh" << 10 << "abcde\r\n"
                           << "fgh";
    QTest::newRow("a lone CR") << "abcdefgh\ri" << 10 << "abcdefgh\r"
                               << "i";
    QTest::newRow("tab") << "abcd\tefghi" << 10 << "abcd\t"
                         << "efghi";
    QTest::newRow("form feed") << "abcdefghi\f" << 10 << "abcdefghi\f"
                               << "";
    QTest::newRow("line separator")
        << QStringLiteral("abcdefg\u2028hi") << 10 << QStringLiteral("abcdefg\u2028") << "hi";
    QTest::newRow("paragraph separator")
        << QStringLiteral("abcdef\u2029ghi") << 10 << QStringLiteral("abcdef\u2029") << "ghi";
    QTest::newRow("the last blank counts, not the first line break")
        << "ab\ncd efgh" << 10 << "ab\ncd "
        << "efgh";
    QTest::newRow("a no-break space is no blank")
        << QStringLiteral("abcd efg\u00A0h") << 10 << "abcd " << QStringLiteral("efg\u00A0h");
}

void TestChunkRule::trim()
{
    QFETCH(QString, raw);
    QFETCH(int, n);
    QFETCH(QString, shown);
    QFETCH(QString, carry);
    const TrimmedChunk out = ChunkRule::trim(raw, n, n);
    QCOMPARE(out.shown, shown);
    QCOMPARE(out.carry, carry);
    // Backoff is compared only for full chunks of N characters, which leaves out the row with
    // empty text. Sizes are taken in UCS-4 because an astral letter is two QChar units: size()
    // would give 15 for that row, not 10.
    if (raw.toUcs4().size() == n)
        QCOMPARE(out.backoff, static_cast<int>(carry.toUcs4().size()));
}

void TestChunkRule::wholeTextComesBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    const QString latin = QStringLiteral(
        "It was a bright cold day in April and the clocks were striking thirteen; "
        "supercalifragilisticexpialidocious words and antidisestablishmentarianism break. ");
    const QString cyrillic = QStringLiteral(
        "Мой дядя самых честных правил, когда не в шутку занемог, он уважать себя заставил "
        "и лучше выдумать не мог. Достопримечательностями человеконенавистничество. ");
    // Short lines, hard-wrapped prose with CR LF, and tabs.
    const QString verse = QStringLiteral("Буря мглою небо кроет,\nВихри снежные крутя;\n"
                                         "То, как зверь, она завоет,\nТо заплачет, как дитя,\n");
    const QString wrapped =
        QStringLiteral("\tВсе счастливые семьи похожи друг на друга, каждая несчастливая\r\n"
                       "семья несчастлива по-своему.\r\n\r\n\tВсё смешалось в доме Облонских.\r\n");
    // 10 and 11 both halve to 5, 30 gives 15, and 45 and 100 both meet the cap of 20.
    for (int n : {10, 11, 30, 45, 100}) {
        QTest::addRow("latin, N %d", n) << latin.repeated(5) << n;
        QTest::addRow("cyrillic, N %d", n) << cyrillic.repeated(5) << n;
        QTest::addRow("verse, N %d", n) << verse.repeated(5) << n;
        QTest::addRow("CR LF and tabs, N %d", n) << wrapped.repeated(5) << n;
    }
}

// What the field shows over the ticks, plus the characters still carried, is the text again,
// with nothing lost or doubled; only the blanks added at broken words are extra.
void TestChunkRule::wholeTextComesBack()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    const QList<uint> chars = text.toUcs4();
    QString shownSoFar;
    QString expected;
    QString carry;
    // Only full chunks are read. A tail shorter than N is missing from both sides of the final
    // comparison.
    for (qsizetype at = 0; at + n <= chars.size(); at += n) {
        const QString raw = QString::fromUcs4(reinterpret_cast<const char32_t*>(&chars[at]), n);
        const TrimmedChunk out = ChunkRule::trim(raw, n, n);
        // A backoff one past the limit marks a broken word: 6 for N 10 or 11, 16 for 30, 21 for 45
        // and 100. Its last blank is not in the text, so it is chopped before joining.
        const bool broken = out.backoff == std::min(20, n / 2) + 1;
        shownSoFar += carry + (broken ? out.shown.chopped(1) : out.shown);
        if (broken)
            QVERIFY(out.shown.endsWith(' '));
        carry = out.carry;
        expected += raw;
    }
    QCOMPARE(shownSoFar + carry, expected);
}

void TestChunkRule::forField_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "one two"
                           << "one two";
    QTest::newRow("line feed") << "one\ntwo"
                               << "one two";
    QTest::newRow("CR LF") << "one\r\ntwo\r\n"
                           << "one two ";
    QTest::newRow("a paragraph") << "one.\r\n\r\n\ttwo"
                                 << "one. two";
    // Blanks at either end shrink to one space but are not removed, so words in neighbouring
    // pieces stay apart.
    QTest::newRow("blanks first and last") << "\n\tword  \n"
                                           << " word ";
    QTest::newRow("form feed, vertical tab, NEL") << QStringLiteral("a\fb\vc\u0085d") << "a b c d";
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c") << "a b c";
    QTest::newRow("a no-break space stays")
        << QStringLiteral("a\u00A0\u00A0b") << QStringLiteral("a\u00A0\u00A0b");
    QTest::newRow("empty") << ""
                           << "";
}

// The one-line field shows every word: a run of blanks of any kind is one space.
void TestChunkRule::forField()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(ChunkRule::forField(text), field);
}

// The rule needs no window, so a core application is enough and the tests run without a display.
QTEST_GUILESS_MAIN(TestChunkRule)
#include "TestChunkRule.moc"
