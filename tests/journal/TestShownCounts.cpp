// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalRecorder.h"
#include "reading/ReadingSession.h"

#include <QSignalSpy>
#include <QTest>

// A text read to its end counts each of its words once and each of its characters once, however
// the chunks cut it: the words and characters of the journal are the text's own.
class TestShownCounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest pairs this slot with the test by the _data suffix: it runs first, and the test then
    // runs once for each row it adds.
    void aTextReadToItsEndCountsAsItself_data();
    void aTextReadToItsEndCountsAsItself();
};

void TestShownCounts::aTextReadToItsEndCountsAsItself_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
    const QString russian = QStringLiteral(
        "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный — пора, красавица, "
        "проснись: открой сомкнуты негой взоры навстречу северной Авроры, звездою севера явись! ");
    // The same text at three sizes puts the cuts at different places among its words and blanks.
    QTest::newRow("Russian at 10") << russian << 10;
    QTest::newRow("Russian at 7") << russian << 7;
    QTest::newRow("Russian at 45") << russian << 45;
    QTest::newRow("long words at 10")
        << QStringLiteral("достопримечательность высокопревосходительство и "
                          "человеконенавистничество, частнопредпринимательский ")
        << 10;
    QTest::newRow("lines and tabs at 10")
        << QStringLiteral("one\r\ntwo\tthree\n\nfour five six seven\neight") << 10;
    QTest::newRow("no blank at the end at 10") << QStringLiteral("alpha bravo charlie delta") << 10;
    // Each of the seven signs takes four bytes in UTF-8 but two units in a QString, so the run is
    // 14 units long and a limit of 10 falls inside it.
    QTest::newRow("beyond the BMP at 10")
        << QString::fromUtf8("\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96"
                             "\xF0\x9F\x93\x96\xF0\x9F\x93\x96\xF0\x9F\x93\x96 книга")
        << 10;
    // Ten characters reach only to the "i" of the 13-letter second word, with a blank shortly
    // before that point.
    QTest::newRow("a blank before the break at 10") << QStringLiteral("ab cdefghijklmno pq ") << 10;
    // One word of 26 letters against a limit of 4: however many chunks it takes, the words must
    // still add up to 1.
    QTest::newRow("one long word at 4") << QStringLiteral("abcdefghijklmnopqrstuvwxyz") << 4;
}

void TestShownCounts::aTextReadToItsEndCountsAsItself()
{
    QFETCH(QString, text);
    QFETCH(int, n);
    ReadingSession s;
    TextSource source;
    source.openText(text);
    s.open(std::move(source), QStringLiteral("/books/a.txt"), text.size() * 2);
    s.setValues(false, n, 100);
    QSignalSpy ended(&s, &ReadingSession::textEnded);
    qint64 words = 0;
    qint64 chars = 0;
    // Connected before start() so that no chunk goes uncounted. The parts are read inside the
    // signal, while they still describe the chunk just shown.
    connect(&s, &ReadingSession::chunkShown, this, [&](const QString& shown) {
        const ReadingSession::ShownParts parts = s.shownParts();
        words += JournalRecorder::wordsIn(shown, parts.continuesWord);
        chars += JournalRecorder::charsIn(shown, parts.blankAdded);
    });
    QVERIFY(s.start());
    // No event loop runs here, so the test asks for each chunk itself. The cap turns a text that
    // never ends into a failed comparison below instead of a hang.
    for (int k = 0; k < 10000 && ended.isEmpty(); ++k)
        s.nextChunk();
    QCOMPARE(ended.size(), 1);
    QCOMPARE(words, JournalRecorder::wordsIn(text));
    QCOMPARE(chars, JournalRecorder::charsIn(text));
}

QTEST_GUILESS_MAIN(TestShownCounts)
#include "TestShownCounts.moc"
