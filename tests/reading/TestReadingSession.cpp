// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ReadingSession.h"

#include <QSignalSpy>
#include <QTest>

using Pause = ReadingSession::Pause;
Q_DECLARE_METATYPE(Pause)

namespace {
// Twelve words of five characters and a blank: a chunk of 6 shows one word.
const QString text =
    QStringLiteral("alpha bravo cello delta eagle fable gamma hotel india joker kilos lemon ");

void openText(ReadingSession& s, const QString& t = text)
{
    TextSource source;
    source.openText(t);
    s.open(std::move(source), QStringLiteral("/books/a.txt"), t.size() * 2);
    s.setValues(false, 6, 100);
}

// A rule of its own, as a word at a time would be: one word a piece, counted at its length,
// standing T for each of its characters.
class WordByWord : public DisplayRule {
public:
    Piece next(TextSource& source, int /*n*/) override
    {
        Piece piece;
        while (!source.atEnd()) {
            const QString c = source.read(1);
            piece.own += c;
            if (c == QStringLiteral(" "))
                break;
        }
        piece.counted = piece.own.size();
        piece.weight = static_cast<double>(piece.own.trimmed().size());
        return piece;
    }
    bool atEnd(const TextSource& source) const override { return source.atEnd(); }
    bool steady() const override { return false; }
    QString handOver() override { return {}; }
    void takeOver(const QString& /*readAhead*/) override {}
    void restart() override {}
};
} // namespace

class TestReadingSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theRunShowsTheTextChunkByChunkToItsEnd();
    void aHoldEndsOnlyWhenEveryReasonIsGone_data();
    void aHoldEndsOnlyWhenEveryReasonIsGone();
    void aStopEndsTheHoldsAndARunAtRestIsNotHeld();
    void changesOfNAndTWhileRunningAndWhilePaused();
    void stepsBackAndForward();
    void anotherDisplayRuleGivesThePiecesTheirShareAndTime();
    void aMoveToAnEntryReadsOnFromItsStart();
};

void TestReadingSession::theRunShowsTheTextChunkByChunkToItsEnd()
{
    ReadingSession s;
    QVERIFY(!s.start()); // no text yet
    openText(s);
    QSignalSpy states(&s, &ReadingSession::runStateChanged);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    QSignalSpy ended(&s, &ReadingSession::textEnded);
    QVERIFY(s.start());
    QVERIFY(s.isRunning());
    QCOMPARE(s.chunkInterval(), 100);
    QCOMPARE(states.size(), 1);
    QString joined;
    for (int k = 0; k < 12; ++k) {
        s.nextChunk();
        joined += shown.last().at(0).toString();
    }
    QCOMPARE(joined, text);
    QCOMPARE(s.percentRead(), 100.0);
    QVERIFY(ended.isEmpty()); // the last chunk stands its time first
    s.nextChunk();
    QCOMPARE(ended.size(), 1);
    QVERIFY(!s.isRunning());
    QVERIFY(s.ended());
    QVERIFY(!s.hasText());
    QCOMPARE(states.last().at(0).toBool(), false);
    QCOMPARE(s.charsRead(), double(text.size()));
}

void TestReadingSession::aHoldEndsOnlyWhenEveryReasonIsGone_data()
{
    QTest::addColumn<Pause>("first");
    QTest::addColumn<Pause>("second");
    const Pause holds[] = {Pause::Drag, Pause::Minimise, Pause::Dialog, Pause::Picker};
    for (Pause a : holds)
        for (Pause b : holds)
            QTest::addRow("%d then %d", int(a), int(b)) << a << b;
}

void TestReadingSession::aHoldEndsOnlyWhenEveryReasonIsGone()
{
    QFETCH(Pause, first);
    QFETCH(Pause, second);
    ReadingSession s;
    openText(s);
    s.start();
    s.nextChunk();
    QSignalSpy resumed(&s, &ReadingSession::resumed);
    QSignalSpy going(&s, &ReadingSession::runStateChanged);
    s.pause(first);
    QVERIFY(!s.isRunning());
    QVERIFY(s.isHeld());
    s.pause(second);
    s.resume(first);
    QCOMPARE(s.isRunning(), first == second); // the same reason twice is one
    if (first != second) {
        QVERIFY(resumed.isEmpty());
        s.resume(second);
    }
    QVERIFY(s.isRunning());
    QCOMPARE(resumed.size(), 1);
    QCOMPARE(resumed.last().at(0).value<Pause>(), first == second ? first : second);
    // It went on once, asking nothing of the views: their typed values were taken at the start.
    QCOMPARE(going.size(), 2);
    QCOMPARE(going.last().at(0).toBool(), true);
    s.resume(second); // nothing left to give back
    QVERIFY(s.isRunning());
    QCOMPARE(resumed.size(), 1);
}

void TestReadingSession::aStopEndsTheHoldsAndARunAtRestIsNotHeld()
{
    for (Pause stop : {Pause::User, Pause::Window}) {
        ReadingSession s;
        openText(s);
        s.start();
        s.pause(Pause::Drag);
        QVERIFY(s.interrupted());
        s.pause(stop);
        s.resume(Pause::Drag);
        QVERIFY(!s.isRunning());
        QVERIFY(!s.isHeld());
        // At rest nothing is held: a drag or a dialog there starts nothing after it.
        s.pause(Pause::Dialog);
        s.resume(Pause::Dialog);
        QVERIFY(!s.isRunning());
        QVERIFY(!s.interrupted());
        QVERIFY(s.start());
        QVERIFY(s.isRunning());
    }
}

void TestReadingSession::changesOfNAndTWhileRunningAndWhilePaused()
{
    ReadingSession s;
    openText(s);
    s.start();
    s.nextChunk();
    s.nextChunk();
    const double twoWords = 100.0 * 12 / text.size();
    QCOMPARE(s.percentRead(), twoWords);

    // Running: the timer takes the new time at once and the run goes on.
    s.setInterval(300);
    QVERIFY(s.isRunning());
    QCOMPARE(s.chunkInterval(), 300);
    QCOMPARE(s.interval(false), 300);
    // A new amount counts from the share read so far.
    s.setSymbols(12);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.nextChunk();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("cello delta "));
    QCOMPARE(s.percentRead(), twoWords + 100.0 * 12 / text.size());

    // Held: both wait for the run to go on, and it goes at the new values.
    s.pause(Pause::Minimise);
    s.setParameters(6, 250);
    QVERIFY(!s.isRunning());
    s.resume(Pause::Minimise);
    QVERIFY(s.isRunning());
    QCOMPARE(s.chunkInterval(), 250);
    s.nextChunk();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("eagle "));

    // The other mode keeps its own pair.
    s.setValues(true, 20, 400);
    QCOMPARE(s.chunkInterval(), 250);
    s.setMode(true);
    QCOMPARE(s.symbols(), 20);
    QCOMPARE(s.chunkInterval(), 400);
}

void TestReadingSession::stepsBackAndForward()
{
    ReadingSession s;
    openText(s);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.stepBack(); // at rest: nothing
    s.start();
    s.stepBack(); // nothing shown yet
    QVERIFY(shown.isEmpty());
    for (int k = 0; k < 3; ++k)
        s.nextChunk();
    const double third = s.percentRead();
    s.stepBack();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("bravo "));
    QCOMPARE(s.percentRead(), 100.0 * 12 / text.size());
    QVERIFY(s.isRunning());
    s.stepBack();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("alpha "));
    s.stepBack(); // nothing before the first
    QCOMPARE(shown.size(), 5);
    s.stepForward();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("bravo "));
    s.nextChunk(); // the tick goes on as the step does
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("cello "));
    QCOMPARE(s.percentRead(), third);
    s.stepForward(); // past what was shown: the text reads on
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("delta "));
    QCOMPARE(s.percentRead(), 100.0 * 24 / text.size());
}

void TestReadingSession::anotherDisplayRuleGivesThePiecesTheirShareAndTime()
{
    ReadingSession s(nullptr, std::make_unique<WordByWord>());
    openText(s, QStringLiteral("a bb cccc "));
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.start();
    s.nextChunk();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("a "));
    QCOMPARE(s.percentRead(), 20.0);
    QCOMPARE(s.chunkInterval(), 100);
    s.nextChunk();
    QCOMPARE(s.percentRead(), 50.0);
    QCOMPARE(s.chunkInterval(), 200);
    s.nextChunk();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("cccc "));
    QCOMPARE(s.chunkInterval(), 400);
    s.stepBack(); // the piece before stands its own time again
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("bb "));
    QCOMPARE(s.chunkInterval(), 200);
    QVERIFY(s.shownParts().shownBefore);
    s.stepForward();
    QCOMPARE(shown.last().at(0).toString(), QStringLiteral("cccc "));
    QCOMPARE(s.chunkInterval(), 400);
    QCOMPARE(s.percentRead(), 100.0);
}

// Back and forth in the text: the next chunk is the entry's, the share read is what lies before
// it, the characters read of the run do not change, and the contents go with the text.
void TestReadingSession::aMoveToAnEntryReadsOnFromItsStart()
{
    ReadingSession s;
    TextSource source;
    source.openText(text);
    const BookText::Contents contents{{0, QStringLiteral("One"), 0},
                                      {0, QStringLiteral("Two"), 36}};
    s.open(std::move(source), QStringLiteral("/books/a.txt"), text.size(), {}, false, contents);
    s.setValues(false, 6, 100);
    QCOMPARE(s.contents(), contents);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    QVERIFY(s.start());
    s.nextChunk();
    s.nextChunk();
    for (const qint64 to : {qint64(36), qint64(12), qint64(0), qint64(66)}) {
        s.countCharsRead();
        const double read = s.charsRead();
        s.moveTo(to);
        QCOMPARE(s.percentRead(), 100.0 * double(to) / double(text.size()));
        s.countCharsRead();
        QCOMPARE(s.charsRead(), read);
        shown.clear();
        s.nextChunk();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0][0].toString().trimmed(), text.mid(to, 5));
    }
    s.moveTo(text.size());
    s.nextChunk();
    QVERIFY(s.ended());
    s.moveTo(0);
    QVERIFY(!s.ended());
    s.drop();
    QVERIFY(s.contents().isEmpty());
}

QTEST_GUILESS_MAIN(TestReadingSession)
#include "TestReadingSession.moc"
