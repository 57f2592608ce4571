// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalRecorder.h"
#include "reading/IntervalStep.h"
#include "reading/ReadingSession.h"

#include <QSignalSpy>
#include <QTest>

// A text read to its end counts each of its words once and each of its characters once, however
// the chunks cut it and whatever keys moved through it: the words and characters of the journal
// are the text's own, and no entry reads faster than its amount and time allow.
class TestShownCounts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTextReadToItsEndCountsAsItself_data();
    void aTextReadToItsEndCountsAsItself();
    void theKeysCountEachPlaceOnce_data();
    void theKeysCountEachPlaceOnce();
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

namespace {
// About 100 words of Russian and English, 640 characters.
const QString twoLanguages = QStringLiteral(
    "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный — пора, красавица, "
    "проснись: открой сомкнуты негой взоры навстречу северной Авроры, звездою севера явись! "
    "The river was wide and slow at the bend below the mill, and the boys who fished there "
    "in the evenings knew every stone of it. Вечор, ты помнишь, вьюга злилась, на мутном "
    "небе мгла носилась; луна, как бледное пятно, сквозь тучи мрачные желтела. Nobody "
    "remembered who had built the mill, nor when the wheel had stopped for the last time; "
    "it stood there, grey and patient, like a tired horse. ");
} // namespace

void TestShownCounts::theKeysCountEachPlaceOnce_data()
{
    // One event a letter: '.' the chunk stands its time and the next shows; L and R a step back
    // and forward, U and D the time shorter and longer, S a stop and a start again, each 100 ms
    // after what came before. When the script is done the text is read on to its end.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("ms");
    QTest::newRow("no keys") << "" << 30 << 400;
    QTest::newRow("Left five times") << "....L.L.L.L.L" << 30 << 400;
    QTest::newRow("Left five in a row") << "......LLLLL" << 30 << 400;
    QTest::newRow("back and forward again") << ".....LLLRRR" << 30 << 400;
    QTest::newRow("back over a stop") << ".....LS.LLL.S.L" << 30 << 400;
    QTest::newRow("Left at the first chunk") << ".LLL" << 30 << 400;
    QTest::newRow("Right three times") << "...RRR" << 30 << 400;
    QTest::newRow("Right at once") << "RRRRR" << 30 << 400;
    QTest::newRow("Right to the end") << QString(60, u'R') << 30 << 400;
    QTest::newRow("Right back over the end") << "..LLL" + QString(60, u'R') << 30 << 400;
    QTest::newRow("Up and Down") << "...UUU...DDD..UD" << 30 << 400;
    QTest::newRow("Up at every chunk") << ".U.U.U.U.U.U" << 45 << 200;
    QTest::newRow("a stop after Up and Down") << "..U...S..D..S" << 30 << 1000;
    QTest::newRow("all of them") << "..L.R.U.LL.S.RR.D.L.UU.RRRR" << 20 << 300;
    QTest::newRow("short chunks") << "..L.LL.R..L" << 10 << 100;
}

void TestShownCounts::theKeysCountEachPlaceOnce()
{
    QFETCH(QString, keys);
    QFETCH(int, n);
    QFETCH(int, ms);
    const QString& text = twoLanguages;
    ReadingSession s;
    TextSource source;
    source.openText(text);
    s.open(std::move(source), QStringLiteral("/books/a.txt"), text.size() * 2);
    s.setValues(false, n, ms);

    // The clock of the run: the chunk timer starts anew at a start, at every chunk shown and at
    // a change of the time; the reading time is counted in tenths, as its timer does.
    qint64 clock = 0;
    qint64 restarted = 0;
    const auto tenths = [&clock] { return clock / 100; };
    JournalRecorder recorder;
    JournalEntries entries;
    const auto setting = [&s] {
        return JournalRecorder::Setting{s.symbols(), s.interval(), JournalEntry::Mode::Fixed,
                                        QStringLiteral("a.txt")};
    };
    connect(&s, &ReadingSession::runStateChanged, this, [&](bool running) {
        if (running)
            recorder.start(QStringLiteral("Anna"), QDateTime(), tenths(), setting());
        else if (const std::optional<JournalEntry> e = recorder.stop(tenths()))
            entries << *e;
        restarted = clock;
    });
    connect(&s, &ReadingSession::chunkShown, this, [&](const QString& shown) {
        const ReadingSession::ShownParts parts = s.shownParts();
        const JournalRecorder::Counts c = JournalRecorder::countsOf(
            shown, parts.continuesWord, parts.blankAdded, parts.shownBefore);
        if (const std::optional<JournalEntry> e =
                recorder.chunk(QDateTime(), tenths(), setting(), c.chars, c.words))
            entries << *e;
        restarted = clock;
    });
    connect(&s, &ReadingSession::parametersChanged, this, [&] {
        recorder.settingChanged(QDateTime(), tenths());
        restarted = clock;
    });
    QSignalSpy ended(&s, &ReadingSession::textEnded);

    const auto standsItsTime = [&] {
        clock = std::max(clock, restarted + s.interval());
        s.nextChunk();
    };
    QVERIFY(s.start());
    for (const QChar key : keys) {
        if (!ended.isEmpty())
            break;
        if (key == u'.') {
            standsItsTime();
            continue;
        }
        clock += 100;
        switch (key.unicode()) {
        case u'L': s.stepBack(); break;
        case u'R': s.stepForward(); break;
        case u'U': s.setInterval(IntervalStep::faster(s.interval(), 10)); break;
        case u'D': s.setInterval(IntervalStep::slower(s.interval(), 5000)); break;
        case u'S':
            s.pause(ReadingSession::Pause::User);
            QVERIFY(s.start());
            break;
        default: QFAIL("no such key");
        }
    }
    for (int k = 0; k < 10000 && ended.isEmpty(); ++k)
        standsItsTime();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!recorder.running());

    qint64 words = 0;
    qint64 chars = 0;
    qint64 time = 0;
    for (const JournalEntry& e : entries) {
        words += e.words;
        chars += e.chars;
        time += e.tenths;
        // N characters every T at most: characters × T never above N × the time.
        QVERIFY2(e.chars * e.intervalMs <= static_cast<qint64>(e.symbols) * e.tenths * 100,
                 qPrintable(QStringLiteral("%1 characters in %2 tenths at %3 every %4 ms")
                                .arg(e.chars)
                                .arg(e.tenths)
                                .arg(e.symbols)
                                .arg(e.intervalMs)));
    }
    QCOMPARE(words, JournalRecorder::wordsIn(text));
    QCOMPARE(chars, JournalRecorder::charsIn(text));
    // The time read is all there; only a step forward that went ahead of the pace is given more,
    // and an entry of a new time no more than its rounding to the tenth.
    QVERIFY(time >= tenths());
    if (!keys.contains(u'R'))
        QVERIFY2(time <= tenths() + entries.size(),
                 qPrintable(QStringLiteral("%1 tenths for %2").arg(time).arg(tenths())));
}

QTEST_GUILESS_MAIN(TestShownCounts)
#include "TestShownCounts.moc"
