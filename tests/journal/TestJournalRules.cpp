// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalCsv.h"
#include "journal/JournalDays.h"
#include "journal/JournalRecorder.h"
#include "journal/Speed.h"

#include <QTest>

using Mode = JournalEntry::Mode;
using Setting = JournalRecorder::Setting;

namespace {
// The start for the recorder tests. The recorder is given the clock time and the count of tenths
// separately, so a test can move one without the other.
const QDateTime nine(QDate(2026, 12, 22), QTime(9, 0));

// Makes an entry with plain parameters. Characters left at 0 become six for each word, so 200
// words give 1200; a run without words that still has characters must name them, as csvRoundTrip
// does.
JournalEntry entry(const QString& when, qint64 tenths, qint64 words, qint64 chars = 0)
{
    JournalEntry e;
    e.user = "Anna";
    e.startedAt = JournalEntry::fromIsoTime(when);
    e.tenths = tenths;
    e.words = words;
    e.chars = chars ? chars : words * 6;
    e.symbols = 30;
    e.intervalMs = 500;
    e.textName = "a.txt";
    return e;
}
} // namespace

// Tests the journal's rules without a window or a database. The recorder is driven by hand with
// start(), chunk(), settingChanged() and stop(); the sums by day, the chart data and the axes are
// computed from entries built by entry(); the CSV is written and read in memory. Days are fixed
// dates, with 22.12.2026 mostly standing for today.
class TestJournalRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aRunIsOneEntry();
    void aChangeOfAmountOrTimeSplitsTheRun_data();
    void aChangeOfAmountOrTimeSplitsTheRun();
    void aRunWithNothingReadLeavesNoEntry();
    void aSecondStartKeepsTheOpenRun();
    void aChangeWhileReadingOpensTheNextEntryThere();
    void noEntryReadsFasterThanItsParameters_data();
    void noEntryReadsFasterThanItsParameters();
    void wordsAndCharacters_data();
    void wordsAndCharacters();
    void perDaySums();
    void aRunOverMidnightCountsForItsFirstDay();
    void theBestRunNeedsTenSeconds();
    void totalsAndTheCurrentRun_data();
    void totalsAndTheCurrentRun();
    void chartDataLeavesGapsForDaysWithoutTraining();
    void theShareUnderstoodOfEachDay_data();
    void theShareUnderstoodOfEachDay();
    void aRunTooShortOrEmptyCountsForNothing_data();
    void aRunTooShortOrEmptyCountsForNothing();
    void theSpeedAxisFollowsTheRealDays_data();
    void theSpeedAxisFollowsTheRealDays();
    void axesRiseInRoundSteps_data();
    void axesRiseInRoundSteps();
    void theGoalsAreBelowTheAxisTops();
    void datesUnderTheAxis_data();
    void datesUnderTheAxis();
    void theTrendIsTheMeanOfTheLastSevenTrainingDays();
    void dayLabelsInTheLanguagesShortForm_data();
    void dayLabelsInTheLanguagesShortForm();
    void isoTimes_data();
    void isoTimes();
    void csvRoundTrip();
    void csvLayout();
    void csvGuardsFormulas_data();
    void csvGuardsFormulas();
    void theClipboardHasOneStoredName_data();
    void theClipboardHasOneStoredName();
    void csvNamesTheClipboardAsBefore_data();
    void csvNamesTheClipboardAsBefore();
    void csvFaults_data();
    void csvFaults();
    void speedOfTheParameters_data();
    void speedOfTheParameters();
};

void TestJournalRules::aRunIsOneEntry()
{
    JournalRecorder r;
    const Setting s{45, 800, Mode::Accidental, "book.txt"};
    // The counter of tenths need not start at 0: the entry holds the difference, 1230 - 1200 = 30.
    // The quarter of a second in the start time is dropped.
    r.start("Anna", nine.addMSecs(250), 1200, s);
    QVERIFY(r.running());
    // chunk() returns an entry only when it closes one. With an unchanged setting it just adds: 44
    // + 40 characters and 7 + 6 words.
    QVERIFY(!r.chunk(nine, 1205, s, 44, 7));
    QVERIFY(!r.chunk(nine, 1213, s, 40, 6));
    const std::optional<JournalEntry> e = r.stop(1230);
    QVERIFY(e);
    QVERIFY(!r.running());
    QCOMPARE(e->user, "Anna");
    QCOMPARE(e->startedAt, nine); // to the second
    QCOMPARE(e->tenths, 30);
    QCOMPARE(e->chars, 84);
    QCOMPARE(e->words, 13);
    QCOMPARE(e->symbols, 45);
    QCOMPARE(e->intervalMs, 800);
    QCOMPARE(e->mode, Mode::Accidental);
    QCOMPARE(e->textName, "book.txt");
    // A minute has 600 tenths, so 13 words in 3 seconds are 260 a minute.
    QCOMPARE(*e->wordsPerMinute(), 13 * 600 / 30.0);
    // The run was closed by the first stop, so a second one has nothing to give.
    QVERIFY(!r.stop(1240));
}

// Measured against 45 symbols and 800 ms: a difference in either value is enough to split.
void TestJournalRules::aChangeOfAmountOrTimeSplitsTheRun_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("splits");
    QTest::newRow("amount") << 50 << 800 << true;
    QTest::newRow("time") << 45 << 700 << true;
    QTest::newRow("both") << 20 << 300 << true;
    QTest::newRow("neither") << 45 << 800 << false;
}

void TestJournalRules::aChangeOfAmountOrTimeSplitsTheRun()
{
    QFETCH(int, symbols);
    QFETCH(int, interval);
    QFETCH(bool, splits);
    JournalRecorder r;
    const Setting before{45, 800, Mode::Fixed, "a.txt"};
    const Setting after{symbols, interval, Mode::Fixed, "a.txt"};
    r.start("Anna", nine, 0, before);
    r.chunk(nine, 8, before, 45, 8);
    // The chunk with the new setting closes the first entry at 20 tenths and is itself the first
    // of the next one, so its 30 characters and 5 words must not appear in the first.
    const std::optional<JournalEntry> first = r.chunk(nine.addSecs(2), 20, after, 30, 5);
    QCOMPARE(first.has_value(), splits);
    const std::optional<JournalEntry> last = r.stop(50);
    QVERIFY(last);
    if (splits) {
        QCOMPARE(first->tenths, 20);
        QCOMPARE(first->chars, 45);
        QCOMPARE(first->symbols, 45);
        QCOMPARE(first->intervalMs, 800);
        // No change was announced with settingChanged(), so the second entry starts with the chunk
        // that brought the new setting: 2 seconds on, with 50 - 20 = 30 tenths.
        QCOMPARE(last->startedAt, nine.addSecs(2));
        QCOMPARE(last->tenths, 30);
        QCOMPARE(last->chars, 30);
        QCOMPARE(last->words, 5);
    } else {
        // Unsplit, the run keeps the whole time and both chunks, 45 + 30 characters.
        QCOMPARE(last->tenths, 50);
        QCOMPARE(last->chars, 75);
    }
    QCOMPARE(last->symbols, symbols);
    QCOMPARE(last->intervalMs, interval);
}

void TestJournalRules::aRunWithNothingReadLeavesNoEntry()
{
    JournalRecorder r;
    r.start("Anna", nine, 100, {});
    // Started and stopped at the same count with no chunk: there is neither time nor text to keep.
    QVERIFY(!r.stop(100));
    // Time alone, or a chunk alone, is worth an entry.
    r.start("Anna", nine, 100, {});
    QVERIFY(r.stop(101));
    r.start("Anna", nine, 100, {});
    r.chunk(nine, 100, {}, 10, 2);
    QVERIFY(r.stop(100));
    // A recorder that was never started answers stop() and chunk() with nothing instead of
    // inventing a run.
    QVERIFY(!JournalRecorder().stop(5));
    QVERIFY(!JournalRecorder().chunk(nine, 5, {}, 10, 2));
}

void TestJournalRules::aSecondStartKeepsTheOpenRun()
{
    JournalRecorder r;
    r.start("Anna", nine, 0, {});
    r.start("Anna", nine.addSecs(60), 40, {});
    // Had the second start replaced the first, the result would be 70 - 40 = 30.
    QCOMPARE(r.stop(70)->tenths, 70);
}

// The chunk timer starts anew at a change of the time: the next entry begins at the change, a
// chunk's time after which its first chunk shows, as a run's does at its start.
void TestJournalRules::aChangeWhileReadingOpensTheNextEntryThere()
{
    JournalRecorder r;
    const Setting before{45, 800, Mode::Fixed, "a.txt"};
    const Setting after{45, 760, Mode::Fixed, "a.txt"};
    r.start("Anna", nine, 0, before);
    r.chunk(nine, 8, before, 45, 8);
    // The call tells when something changed, not what. It only marks a place where the run may be
    // split; the next chunk, with its setting, decides.
    r.settingChanged(nine.addSecs(1), 11);
    r.settingChanged(nine.addSecs(2), 12); // the last change counts
    const std::optional<JournalEntry> first = r.chunk(nine.addSecs(3), 20, after, 44, 7);
    QVERIFY(first);
    // Split at the marked 12 and not at the 20 of the chunk, so the second entry has 40 - 12 = 28
    // tenths.
    QCOMPARE(first->tenths, 12);
    QCOMPARE(first->chars, 45);
    const std::optional<JournalEntry> last = r.stop(40);
    QVERIFY(last);
    QCOMPARE(last->startedAt, nine.addSecs(2));
    QCOMPARE(last->tenths, 28);
    QCOMPARE(last->chars, 44);
    QCOMPARE(last->intervalMs, 760);

    // A change undone before the next chunk splits nothing; a change at rest is no change.
    r.start("Anna", nine, 100, before);
    r.settingChanged(nine.addSecs(1), 105);
    // The chunk comes with the old setting, so the mark of 105 is dropped and the run goes on from
    // 100 to 120.
    QVERIFY(!r.chunk(nine, 108, before, 45, 8));
    QCOMPARE(r.stop(120)->tenths, 20);
    // No run is open here, so nothing may be remembered. If it were, the split below would start
    // at 5 seconds and not at the chunk's 9.
    r.settingChanged(nine.addSecs(5), 150);
    r.start("Anna", nine, 200, before);
    QVERIFY(r.chunk(nine.addSecs(9), 208, after, 45, 8));
    QCOMPARE(r.stop(230)->startedAt, nine.addSecs(9));
}

void TestJournalRules::noEntryReadsFasterThanItsParameters_data()
{
    QTest::addColumn<qint64>("tenths");
    QTest::addColumn<qint64>("chars");
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("interval");
    QTest::addColumn<qint64>("recorded");
    // 30 characters every 400 ms: 75 a second.
    QTest::newRow("slower than the pace") << qint64(50) << qint64(300) << 30 << 400 << qint64(50);
    // 300 characters are ten chunks of 30, and ten times 400 ms make 40 tenths: exactly the time
    // measured, so nothing changes.
    QTest::newRow("at the pace") << qint64(40) << qint64(300) << 30 << 400 << qint64(40);
    // Read in 20 tenths, the same text would show twice the speed that was set; the entry is
    // raised to 40.
    QTest::newRow("ahead of it") << qint64(20) << qint64(300) << 30 << 400 << qint64(40);
    // 31 characters need 413.3 ms, which is 4.13 tenths. It is rounded up to 5, as 4 would still
    // be faster than the pace.
    QTest::newRow("a part of a tenth ahead") << qint64(0) << qint64(31) << 30 << 400 << qint64(5);
    // Without characters there is no least time, and the 3 tenths stay.
    QTest::newRow("nothing shown") << qint64(3) << qint64(0) << 30 << 400 << qint64(3);
    // With no amount and no time there is no pace to compute, and the time is left alone instead
    // of being divided by zero.
    QTest::newRow("no parameters") << qint64(0) << qint64(10) << 0 << 0 << qint64(0);
}

// Characters shown sooner than N every T, by steps forward, take the time that pace gives them.
void TestJournalRules::noEntryReadsFasterThanItsParameters()
{
    QFETCH(qint64, tenths);
    QFETCH(qint64, chars);
    QFETCH(int, symbols);
    QFETCH(int, interval);
    QFETCH(qint64, recorded);
    JournalRecorder r;
    const Setting s{symbols, interval, Mode::Fixed, "a.txt"};
    r.start("Anna", nine, 1000, s);
    r.chunk(nine, 1000, s, chars, chars / 6);
    // The counter starts at 1000, so what is compared with the pace must be the time of this run
    // and not the counter itself.
    const std::optional<JournalEntry> e = r.stop(1000 + tenths);
    QVERIFY(e);
    QCOMPARE(e->tenths, recorded);
    QCOMPARE(e->chars, chars);
}

// Characters include blanks and both halves of a line end, so \r\n counts as two; words are the
// stretches between blanks, and double blanks make no empty word.
void TestJournalRules::wordsAndCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("words");
    QTest::addColumn<qint64>("chars");
    QTest::newRow("empty") << "" << qint64(0) << qint64(0);
    QTest::newRow("blanks") << "  \r\n\t" << qint64(0) << qint64(5);
    QTest::newRow("one") << "слово" << qint64(1) << qint64(5);
    QTest::newRow("spaced") << " two  words " << qint64(2) << qint64(12);
    QTest::newRow("lines") << "a\r\nb\nc" << qint64(3) << qint64(6);
    // The emoji takes two QChars, so the string has a size of 4, but the count is by code points:
    // emoji, blank and letter are 3.
    QTest::newRow("beyond the BMP")
        << QString::fromUtf8("\xF0\x9F\x93\x96 x") << qint64(2) << qint64(3);
}

void TestJournalRules::wordsAndCharacters()
{
    QFETCH(QString, text);
    QFETCH(qint64, words);
    QFETCH(qint64, chars);
    QCOMPARE(JournalRecorder::wordsIn(text), words);
    QCOMPARE(JournalRecorder::charsIn(text), chars);
}

void TestJournalRules::perDaySums()
{
    const JournalEntries entries{
        entry("2026-12-20T08:00:00", 600, 200),  // 1 minute at 200
        entry("2026-12-20T20:00:00", 1800, 300), // 3 minutes at 100
        entry("2026-12-22T07:30:00", 300, 150),
        entry("2026-12-10T07:30:00", 300, 150), // before the days asked for
    };
    // Both ends belong to the range, and days without training get a sum too, so the list has four
    // days and a day's index is its distance from the first. The entries need not be in order: the
    // oldest comes last here.
    const QList<JournalDays::DaySum> days =
        JournalDays::perDay(entries, QDate(2026, 12, 19), QDate(2026, 12, 22));
    QCOMPARE(days.size(), 4);
    QCOMPARE(days[0].date, QDate(2026, 12, 19));
    QVERIFY(!days[0].trained());
    // No reading time means no mean at all, which is not the same as a mean of 0.
    QVERIFY(!days[0].meanWordsPerMinute());
    QCOMPARE(days[1].tenths, 2400);
    QCOMPARE(days[1].words, 500);
    QCOMPARE(days[1].runs, 2);
    QCOMPARE(days[1].minutes(), 4.0);
    // Weighted by reading time: 500 words in 4 minutes, not the mean of 200 and 100.
    QCOMPARE(*days[1].meanWordsPerMinute(), 125.0);
    // The best is that of one run, so it stays at 200 although the day as a whole comes to 125.
    QCOMPARE(*days[1].bestWordsPerMinute, 200.0);
    QVERIFY(!days[2].trained());
    // 150 words in 300 tenths, which is half a minute.
    QCOMPARE(*days[3].meanWordsPerMinute(), 300.0);
    // A range that ends before it begins gives an empty list.
    QVERIFY(JournalDays::perDay(entries, QDate(2026, 12, 22), QDate(2026, 12, 21)).isEmpty());
}

void TestJournalRules::aRunOverMidnightCountsForItsFirstDay()
{
    // It ends at 00:05 on the 22nd, but is not divided: the start alone decides the day, and the
    // 22nd counts as a day without training.
    const JournalEntries entries{entry("2026-12-21T23:55:00", 6000, 2000)}; // ten minutes
    const QList<JournalDays::DaySum> days =
        JournalDays::perDay(entries, QDate(2026, 12, 21), QDate(2026, 12, 22));
    QCOMPARE(days[0].minutes(), 10.0);
    QCOMPARE(days[0].words, 2000);
    QVERIFY(!days[1].trained());
    QCOMPARE(JournalDays::totals(entries, QDate(2026, 12, 22)).days, 1);
}

void TestJournalRules::theBestRunNeedsTenSeconds()
{
    // The limit is 100 tenths, itself included. The first run would show about 606 words a minute
    // but is one tenth short; the second, with 300, is the best.
    const JournalEntries entries{entry("2026-12-22T08:00:00", 99, 100),
                                 entry("2026-12-22T08:10:00", 100, 50)};
    const QList<JournalDays::DaySum> days =
        JournalDays::perDay(entries, QDate(2026, 12, 22), QDate(2026, 12, 22));
    QCOMPARE(*days[0].bestWordsPerMinute, 300.0);
    // The mean has no such limit and takes both runs: 150 words in 199 tenths.
    QCOMPARE(*days[0].meanWordsPerMinute(), 150 * 600 / 199.0);
    const JournalEntries shortOnly{entries[0]};
    // A day, or a whole journal, with short runs alone has no best value instead of a doubtful
    // one.
    QVERIFY(!JournalDays::perDay(shortOnly, QDate(2026, 12, 22), QDate(2026, 12, 22))[0]
                 .bestWordsPerMinute);
    QVERIFY(!JournalDays::totals(shortOnly, QDate(2026, 12, 22)).bestWordsPerMinute);
}

void TestJournalRules::totalsAndTheCurrentRun_data()
{
    QTest::addColumn<QStringList>("starts");
    QTest::addColumn<int>("currentRun");
    QTest::addColumn<int>("days");
    // Four runs on three days: the two of the 21st must count as one day, both in the number of
    // days and in the current run.
    const QStringList threeDays{"2026-12-20T08:00:00", "2026-12-21T08:00:00", "2026-12-21T21:00:00",
                                "2026-12-22T08:00:00"};
    QTest::newRow("none") << QStringList() << 0 << 0;
    QTest::newRow("up to today") << threeDays << 3 << 3;
    // The run of days may end yesterday and still be current, since today is not over.
    QTest::newRow("up to yesterday") << threeDays.mid(0, 3) << 2 << 2;
    // With the 21st missing the run of days is broken and falls to 0, while the days trained
    // before remain in the total.
    QTest::newRow("broken yesterday")
        << QStringList{"2026-12-19T08:00:00", "2026-12-20T08:00:00"} << 0 << 2;
    QTest::newRow("today after a gap")
        << QStringList{"2026-12-18T08:00:00", "2026-12-22T08:00:00"} << 1 << 2;
}

void TestJournalRules::totalsAndTheCurrentRun()
{
    QFETCH(QStringList, starts);
    QFETCH(int, currentRun);
    QFETCH(int, days);
    JournalEntries entries;
    for (const QString& s : starts)
        entries << entry(s, 1200, 400);
    const JournalDays::Totals t = JournalDays::totals(entries, QDate(2026, 12, 22));
    QCOMPARE(t.currentRun, currentRun);
    QCOMPARE(t.days, days);
    // A run here is 1200 tenths and 400 words, so 2 minutes at 200 words a minute, whatever the
    // number of runs.
    QCOMPARE(t.minutes, 2.0 * starts.size());
    QCOMPARE(t.words, 400 * starts.size());
    QCOMPARE(t.bestWordsPerMinute.has_value(), !starts.isEmpty());
    if (t.bestWordsPerMinute)
        QCOMPARE(*t.bestWordsPerMinute, 200.0);
}

void TestJournalRules::chartDataLeavesGapsForDaysWithoutTraining()
{
    const JournalEntries entries{
        entry("2026-12-17T08:00:00", 600, 100), entry("2026-12-18T08:00:00", 600, 120),
        entry("2026-12-18T09:00:00", 50, 100), // too short for the best
        entry("2026-12-20T08:00:00", 1200, 300), entry("2026-12-22T08:00:00", 600, 90)};
    // Points in the chart have the index of the day as their x, counted from the 16th, so the 17th
    // is at 1 and the 22nd at 6.
    const JournalDays::ChartData c = JournalDays::chartData(
        JournalDays::perDay(entries, QDate(2026, 12, 16), QDate(2026, 12, 22)),
        QLocale(QLocale::Russian, QLocale::Russia));
    QCOMPARE(c.labels,
             (QStringList{"16.12", "17.12", "18.12", "19.12", "20.12", "21.12", "22.12"}));
    // The 18th sums its two runs, 220 words in 650 tenths, about 203 a minute. The 19th and 21st
    // have no training, so the line breaks there, and a day between two gaps is a segment of one
    // point.
    const QList<QList<QPointF>> segments{
        {QPointF(1, 100), QPointF(2, 220 * 600 / 650.0)}, {QPointF(4, 150)}, {QPointF(6, 90)}};
    QCOMPARE(c.meanSegments, segments);
    // On the 18th the best is 120 and not the 1200 of the second run, which lasted 5 seconds. That
    // run still counts in the mean and the minutes.
    QCOMPARE(c.best,
             (QList<QPointF>{QPointF(1, 100), QPointF(2, 120), QPointF(4, 150), QPointF(6, 90)}));
    QCOMPARE(c.minutes, (QList<double>{0, 1, 650 / 600.0, 0, 2, 0, 1}));
    // The highest value comes from a mean here: the short run lifts the 18th above the bests of
    // all the days shown.
    QCOMPARE(c.maxWordsPerMinute, 220 * 600 / 650.0);
    QCOMPARE(c.maxMinutes, 2.0);
}

using Segments = QList<QList<QPointF>>;

void TestJournalRules::theShareUnderstoodOfEachDay_data()
{
    // Each run: its start, tenths, words, mode and check (questions/right, or "-" for none), over
    // the days from the 19th to the 22nd.
    QTest::addColumn<QStringList>("runs");
    // A Kind picks runs by their mode before they are summed, so the same journal gives different
    // days for each.
    QTest::addColumn<JournalDays::Kind>("kind");
    QTest::addColumn<Segments>("understood");
    using K = JournalDays::Kind;
    QTest::newRow("no check") << QStringList{"2026-12-20T08:00:00 600 200 fixed -"} << K::All
                              << Segments{};
    // 4 right of 5 are 80 per cent, at x = 1 because the range starts on the 19th.
    QTest::newRow("a run checked") << QStringList{"2026-12-20T08:00:00 600 200 fixed 5/4"} << K::All
                                   << Segments{{QPointF(1, 80)}};
    // 5 of 8, not the mean of 100 % and 0 %.
    QTest::newRow("the runs of a day summed")
        << QStringList{"2026-12-20T08:00:00 600 200 fixed 5/5",
                       "2026-12-20T09:00:00 600 200 fixed 3/0",
                       "2026-12-20T10:00:00 600 200 fixed -"}
        << K::All << Segments{{QPointF(1, 62.5)}};
    // The second run is under 5 seconds and the third has no words. Their checks are dropped with
    // them; otherwise the share would be 4 of 15.
    QTest::newRow("runs that do not count") << QStringList{"2026-12-20T08:00:00 600 200 fixed 5/4",
                                                           "2026-12-20T09:00:00 40 100 fixed 5/0",
                                                           "2026-12-20T10:00:00 600 0 fixed 5/0"}
                                            << K::All << Segments{{QPointF(1, 80)}};
    // A check with no questions gives no point, as there is nothing to divide by.
    QTest::newRow("no questions, no check")
        << QStringList{"2026-12-20T08:00:00 600 200 fixed 0/0"} << K::All << Segments{};
    // The 21st was trained but not checked. Joining the 20th to the 22nd over it would show a
    // share that nobody measured.
    QTest::newRow("a day trained without a check breaks the line")
        << QStringList{"2026-12-19T08:00:00 600 200 fixed 4/4",
                       "2026-12-20T08:00:00 600 200 words 4/2",
                       "2026-12-21T08:00:00 600 200 fixed -",
                       "2026-12-22T08:00:00 600 200 fixed 5/5"}
        << K::All << Segments{{QPointF(0, 100), QPointF(1, 50)}, {QPointF(3, 100)}};
    QTest::newRow("a day without training breaks it")
        << QStringList{"2026-12-19T08:00:00 600 200 fixed 4/2",
                       "2026-12-21T08:00:00 600 200 accidental 4/4"}
        << K::All << Segments{{QPointF(0, 50)}, {QPointF(2, 100)}};
    const QStringList kinds{"2026-12-20T08:00:00 600 200 accidental 5/5",
                            "2026-12-20T09:00:00 600 200 words 4/1"};
    // 5 + 1 right of 5 + 4 questions, so 6 of 9. Taken apart by kind in the next two rows, the
    // same runs give 5 of 5 and 1 of 4.
    QTest::newRow("every kind") << kinds << K::All << Segments{{QPointF(1, 600 / 9.0)}};
    QTest::newRow("chunks") << kinds << K::Chunks << Segments{{QPointF(1, 100)}};
    QTest::newRow("words") << kinds << K::Words << Segments{{QPointF(1, 25)}};
}

void TestJournalRules::theShareUnderstoodOfEachDay()
{
    QFETCH(QStringList, runs);
    QFETCH(JournalDays::Kind, kind);
    QFETCH(Segments, understood);
    JournalEntries entries;
    for (const QString& run : runs) {
        const QStringList f = run.split(' ');
        JournalEntry e = entry(f[0], f[1].toLongLong(), f[2].toLongLong());
        e.mode = *JournalEntry::modeFromName(f[3]);
        // With "-" both counts stay unset, which marks a run without a check, unlike the 0/0 of a
        // check without questions.
        if (f[4] != "-") {
            e.questions = f[4].section('/', 0, 0).toInt();
            e.right = f[4].section('/', 1, 1).toInt();
        }
        entries << e;
    }
    const JournalDays::ChartData c =
        JournalDays::chartData(JournalDays::perDay(JournalDays::sumByDay(entries, kind),
                                                   QDate(2026, 12, 19), QDate(2026, 12, 22)),
                               QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(c.understoodSegments, understood);
}

// Two conditions must hold together: at least 50 tenths, and at least one word. The rows at 49 and
// 50 tenths pin the limit, and the minute without a word shows that time alone does not count.
void TestJournalRules::aRunTooShortOrEmptyCountsForNothing_data()
{
    QTest::addColumn<qint64>("tenths");
    QTest::addColumn<qint64>("words");
    QTest::addColumn<bool>("counts");
    QTest::newRow("a tenth, nothing shown") << qint64(1) << qint64(0) << false;
    QTest::newRow("a tenth, three words") << qint64(1) << qint64(3) << false;
    QTest::newRow("4.9 s") << qint64(49) << qint64(40) << false;
    QTest::newRow("5 s") << qint64(50) << qint64(40) << true;
    QTest::newRow("a minute, no word") << qint64(600) << qint64(0) << false;
    QTest::newRow("a minute") << qint64(600) << qint64(200) << true;
}

void TestJournalRules::aRunTooShortOrEmptyCountsForNothing()
{
    QFETCH(qint64, tenths);
    QFETCH(qint64, words);
    QFETCH(bool, counts);
    // Yesterday a real run; today only the run of the row, beside one of a minute at 200.
    const JournalEntry run = entry("2026-12-22T09:00:00", tenths, words, words ? words * 6 : 1);
    QCOMPARE(JournalDays::counts(run), counts);
    const JournalEntries alone{entry("2026-12-21T08:00:00", 600, 200), run};
    const JournalDays::Totals t = JournalDays::totals(alone, QDate(2026, 12, 22));
    QCOMPARE(t.days, counts ? 2 : 1);
    // If today's run does not count, the current run of days is the one that ended yesterday, so
    // it is 1 and not 0.
    QCOMPARE(t.currentRun, counts ? 2 : 1);
    QCOMPARE(t.words, 200 + (counts ? words : 0));
    const QList<JournalDays::DaySum> days =
        JournalDays::perDay(alone, QDate(2026, 12, 22), QDate(2026, 12, 22));
    QCOMPARE(days[0].trained(), counts);
    QCOMPARE(days[0].runs, counts ? 1 : 0);
    const JournalEntries beside{entry("2026-12-22T08:00:00", 600, 200), run};
    const JournalDays::DaySum day =
        JournalDays::perDay(beside, QDate(2026, 12, 22), QDate(2026, 12, 22))[0];
    // A run that counts is weighed in by its time: 40 words in 50 tenths beside 200 in 600 give
    // 240 words in 650 tenths, about 221.5. One that does not count leaves the 200 untouched.
    QCOMPARE(*day.meanWordsPerMinute(), counts ? (200 + words) * 600.0 / (600 + tenths) : 200.0);
}

void TestJournalRules::theSpeedAxisFollowsTheRealDays_data()
{
    // One run of a minute a day at the speeds given; the axis top and what lies beyond it.
    QTest::addColumn<QList<double>>("speeds");
    QTest::addColumn<double>("top");
    QTest::addColumn<QList<QPointF>>("beyond");
    // With nothing to show the axis still has a height, as a top of 0 could not be drawn to scale.
    QTest::newRow("none") << QList<double>{} << 1.0 << QList<QPointF>{};
    QTest::newRow("real days") << QList<double>{200, 250, 300} << 350.0 << QList<QPointF>{};
    // Its mean and its best beyond: the day is listed once.
    QTest::newRow("one far above")
        << QList<double>{200, 250, 100000, 300} << 350.0 << QList<QPointF>{QPointF(2, 100000)};
    // The median is 200 and 600 is exactly three times that, which still counts as real, so the
    // axis has to reach above 600.
    QTest::newRow("three times the median is still real")
        << QList<double>{200, 200, 600} << 700.0 << QList<QPointF>{};
    // A single day is its own median, so however high, it cannot lie beyond.
    QTest::newRow("one day alone") << QList<double>{5000} << 6000.0 << QList<QPointF>{};
}

void TestJournalRules::theSpeedAxisFollowsTheRealDays()
{
    QFETCH(QList<double>, speeds);
    QFETCH(double, top);
    QFETCH(QList<QPointF>, beyond);
    JournalEntries entries;
    const QDate first(2026, 12, 1);
    // One minute a day, so the number of words is the speed itself.
    for (qsizetype i = 0; i < speeds.size(); ++i)
        entries << entry(JournalEntry::isoTime(QDateTime(first.addDays(i), QTime(8, 0))), 600,
                         static_cast<qint64>(speeds[i]));
    // With no speeds the range is still one day long: max(0, 1) - 1 is 0, where 0 - 1 would end it
    // before its beginning.
    const JournalDays::ChartData c = JournalDays::chartData(
        JournalDays::perDay(entries, first,
                            first.addDays(std::max<qsizetype>(speeds.size(), 1) - 1)),
        QLocale(QLocale::English));
    QCOMPARE(c.speedAxis.top, top);
    QCOMPARE(c.beyond, beyond);
    // The mean of a day beyond is drawn at the top; its best has no dot, the mark beyond stands
    // for it.
    for (const QPointF& b : beyond) {
        // The line has to stay whole, so the mean is held at the top edge and keeps its x.
        QVERIFY(c.meanSegments.first().contains(QPointF(b.x(), top)));
        for (const QPointF& p : c.best)
            QVERIFY(p.x() != b.x());
    }
    // Each day is accounted for once, either by a dot for its best or by a mark beyond the axis.
    QCOMPARE(c.best.size() + beyond.size(), speeds.size());
    for (const QPointF& p : c.best)
        QVERIFY(p.y() <= top * (1 - JournalDays::axisRoom));
}

void TestJournalRules::axesRiseInRoundSteps_data()
{
    QTest::addColumn<double>("highest");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    // The top does not fall below 1, so a journal of a few seconds does not fill the whole height.
    QTest::newRow("nothing") << 0.0 << 1.0 << 0.2;
    QTest::newRow("a few seconds") << 0.05 << 1.0 << 0.2;
    QTest::newRow("0.95 has its room") << 0.95 << 1.0 << 0.2;
    // A step of 0.1 would leave room at 1.1 but need eleven steps; 0.2 reaches 1.2 in six.
    QTest::newRow("a minute") << 1.0 << 1.2 << 0.2;
    QTest::newRow("7 minutes") << 7.0 << 8.0 << 1.0;
    // Steps of 2 would need eleven to get above 20, and at steps of 5 a top of 20 leaves no room,
    // so the top is 25.
    QTest::newRow("20 minutes") << 20.0 << 25.0 << 5.0;
    QTest::newRow("a round number gets a step above") << 300.0 << 350.0 << 50.0;
    // 380 is 95 per cent of 400, just the room that is asked for; the row with 0.95 tests the same
    // limit at another scale.
    QTest::newRow("380 is room enough under 400") << 380.0 << 400.0 << 50.0;
    QTest::newRow("eight steps") << 739.0 << 800.0 << 100.0;
    // 780 is too near 800, and 900 would take nine steps of 100. The next round step is 200, where
    // 800 is again too near and the top becomes 1000.
    QTest::newRow("nine would be too many") << 780.0 << 1000.0 << 200.0;
    QTest::newRow("101") << 101.0 << 120.0 << 20.0;
    QTest::newRow("thousands") << 5000.0 << 6000.0 << 1000.0;
    QTest::newRow("a hundred thousand") << 100000.0 << 120000.0 << 20000.0;
}

void TestJournalRules::axesRiseInRoundSteps()
{
    QFETCH(double, highest);
    QFETCH(double, top);
    QFETCH(double, step);
    const JournalDays::Axis a = JournalDays::axis(highest);
    QCOMPARE(a.top, top);
    QCOMPARE(a.step, step);
    // A whole number of steps, at most eight, the highest below the top with its room.
    const double steps = a.top / a.step;
    QCOMPARE(steps, std::round(steps));
    QVERIFY(steps <= JournalDays::axisMostSteps);
    // The small addition absorbs rounding: 0.95 against 1 less the room is an exact tie on paper
    // but not in binary fractions.
    QVERIFY(highest <= a.top * (1 - JournalDays::axisRoom) + 1e-9);
}

void TestJournalRules::theGoalsAreBelowTheAxisTops()
{
    const JournalEntries entries{entry("2026-12-22T08:00:00", 600, 300)};
    const QList<JournalDays::DaySum> days =
        JournalDays::perDay(entries, QDate(2026, 12, 22), QDate(2026, 12, 22));
    const JournalDays::ChartData plain = JournalDays::chartData(days, QLocale(QLocale::English));
    // The day has 300 words in one minute: the tops are those of the rows for 300 and 1.0 in
    // axesRiseInRoundSteps.
    QCOMPARE(plain.speedAxis, (JournalDays::Axis{350, 50}));
    QCOMPARE(plain.minutesAxis, (JournalDays::Axis{1.2, 0.2}));
    // The last two arguments are the goals for speed and minutes. Higher than the day's own
    // values, they set the axes: 500 needs 600, and 20 needs 25, so that the goal lines have room
    // above them.
    const JournalDays::ChartData goals =
        JournalDays::chartData(days, QLocale(QLocale::English), {}, 500, 20);
    QCOMPARE(goals.speedAxis, (JournalDays::Axis{600, 100}));
    QCOMPARE(goals.minutesAxis, (JournalDays::Axis{25, 5}));
    // What lies beyond is judged by the days alone, not by the target.
    QVERIFY(goals.beyond.isEmpty());
}

void TestJournalRules::datesUnderTheAxis_data()
{
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("step");
    QTest::newRow("a day") << 1 << 1;
    QTest::newRow("a week") << 7 << 1;
    // At 14 days each day still has its name; from 15 on every second one does.
    QTest::newRow("two weeks") << 14 << 1;
    QTest::newRow("15 days") << 15 << 2;
    QTest::newRow("30 days") << 30 << 2;
    // 32 days at a step of 2 make 16 names. One day more would make 17, so the step goes over to
    // whole weeks.
    QTest::newRow("32 days") << 32 << 2;
    QTest::newRow("33 days") << 33 << 7;
    QTest::newRow("60 days") << 60 << 7;
    QTest::newRow("90 days") << 90 << 7;
    QTest::newRow("112 days") << 112 << 7;
    // 120 days by weeks would be 18 names, so the step doubles to 14, and for longer ranges to 28,
    // 56 and 112. It stays a number of whole weeks, so the names fall on the same day of the week.
    QTest::newRow("120 days") << 120 << 14;
    QTest::newRow("365 days") << 365 << 28;
    QTest::newRow("three years") << 1096 << 112;
}

void TestJournalRules::datesUnderTheAxis()
{
    QFETCH(int, days);
    QFETCH(int, step);
    QCOMPARE(JournalDays::labelStep(days), qsizetype(step));
    // The number of names is rounded up, since the last, incomplete step has one too: 33 days by 7
    // give 5.
    QVERIFY((days + step - 1) / step <= JournalDays::mostDayNames);
    QList<JournalDays::DaySum> sums(days);
    // Counts back from 22.12, which becomes the last day: with 7 days the first is the 16th.
    for (int i = 0; i < days; ++i)
        sums[i].date = QDate(2026, 12, 22).addDays(i + 1 - days);
    QCOMPARE(JournalDays::chartData(sums, QLocale(QLocale::English)).labelStep, qsizetype(step));
}

void TestJournalRules::theTrendIsTheMeanOfTheLastSevenTrainingDays()
{
    // A minute a day at 100, 200, ... words a minute on every other day from 1.12 on.
    JournalEntries entries;
    // Ten days from 1.12 to 19.12, with 100 words on the first and 1000 on the last. The gaps show
    // that the trend counts days with training and not days of the calendar.
    for (int k = 0; k < 10; ++k)
        entries << entry(JournalEntry::isoTime(QDateTime(QDate(2026, 12, 1 + 2 * k), QTime(8, 0))),
                         600, 100 * (k + 1));
    // One more on 4.12, of two minutes at 50: the trend weighs days by their reading time.
    entries << entry("2026-12-04T09:00:00", 1200, 100);
    const QList<JournalDays::DaySum> sums = JournalDays::sumByDay(entries);
    const QDate first(2026, 12, 9);
    // The days before the range are handed over separately, so that the trend at its left edge
    // already has a past. They get no points of their own.
    QList<JournalDays::DaySum> before;
    for (const JournalDays::DaySum& d : sums)
        if (d.date < first)
            before << d;
    const JournalDays::ChartData c = JournalDays::chartData(
        JournalDays::perDay(sums, first, QDate(2026, 12, 19)), QLocale(QLocale::English), before);
    // 9.12 is the sixth day with training: all six count, 1600 words in 7 minutes.
    QCOMPARE(c.trend.size(), 6);
    QCOMPARE(c.trend[0], QPointF(0, 1600 / 7.0));
    // 11.12, the seventh: 2200 words in 8 minutes; then 13.12 drops 1.12, 15.12 drops 3.12.
    QCOMPARE(c.trend[1], QPointF(2, 2200 / 8.0));
    // The seven days from 3.12 to 13.12, with 4.12 among them: 200 + 100 + 300 + 400 + 500 + 600 +
    // 700 words in 8 minutes.
    QCOMPARE(c.trend[2], QPointF(4, 2800 / 8.0));
    QCOMPARE(c.trend[3], QPointF(6, 3400 / 8.0));
    // 17.12 drops the two minutes of 4.12; 19.12 holds 7.12 to 19.12.
    QCOMPARE(c.trend[4], QPointF(8, 4200 / 7.0));
    QCOMPARE(c.trend[5], QPointF(10, 4900 / 7.0));
    QVERIFY(JournalDays::chartData({}, QLocale(QLocale::English)).trend.isEmpty());
}

void TestJournalRules::dayLabelsInTheLanguagesShortForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("label");
    // The year is left out and the rest follows the locale: a zero before the day and the day
    // first here, the month first and no zero in the row for the United States.
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "05.12";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "12/5";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.12";
}

void TestJournalRules::dayLabelsInTheLanguagesShortForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, label);
    QCOMPARE(JournalDays::dayLabel(QDate(2026, 12, 5), locale), label);
}

void TestJournalRules::isoTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("a time") << "2026-12-20T08:00:05" << true;
    QTest::newRow("midnight") << "2026-01-01T00:00:00" << true;
    QTest::newRow("the last second") << "2026-12-31T23:59:59" << true;
    // The form is fixed in width: a month or day of one digit is refused, not filled up.
    QTest::newRow("short") << "2026-1-2T08:00:05" << false;
    QTest::newRow("no T") << "2026-12-20 08:00:05" << false;
    // Rightly formed text is not enough; the day and the hour have to exist too.
    QTest::newRow("no day like it") << "2026-02-30T08:00:05" << false;
    QTest::newRow("no hour like it") << "2026-12-20T24:00:05" << false;
    QTest::newRow("letters") << "2026-12-2xT08:00:05" << false;
    QTest::newRow("empty") << "" << false;
}

// Read without a look-up of the zone for each, a start time is the same moment and the same
// local time as the program gave it.
void TestJournalRules::isoTimes()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const QDateTime t = JournalEntry::fromIsoTime(text);
    QCOMPARE(t.isValid(), valid);
    if (!valid)
        return;
    QCOMPARE(JournalEntry::isoTime(t), text);
    // Qt's own reading as local time is the measure. Both the moment and the date are compared, as
    // a time kept in another zone could be the same moment on another day.
    const QDateTime local = QDateTime::fromString(text, Qt::ISODate);
    QCOMPARE(t, local);
    QCOMPARE(t.date(), local.date());
}

void TestJournalRules::csvRoundTrip()
{
    // The second entry is an extreme: 7 tenths, no words and 3 characters, so it shows that runs
    // which count for nothing in the sums are still exported and read back.
    JournalEntries entries{entry("2026-12-20T08:00:05", 1234, 200),
                           entry("2026-12-21T23:59:59", 7, 0, 3)};
    // A comma and quotation marks in one name, and a line break in the next: the field has to be
    // quoted, the marks inside doubled, and the reader must not take the break for the end of the
    // row.
    entries[0].textName = QStringLiteral("Война и мир, том \"1\".txt");
    entries[1].textName = QStringLiteral("two\r\nlines");
    entries[1].mode = Mode::Accidental;
    entries[1].symbols = 150;
    entries[1].intervalMs = 10000;
    entries[1].questions = 4;
    entries[1].right = 3;
    // The user is not a column of the file; the reader gives the entries to the name passed in,
    // which must be the same here for them to compare equal.
    const auto back = JournalCsv::read(JournalCsv::write(entries), "Anna");
    // The answer is either the entries or a text that names the fault, so a null pointer here
    // means the file was refused.
    const auto* read = std::get_if<JournalEntries>(&back);
    QVERIFY(read);
    QCOMPARE(*read, entries);
    // A file written before the checks reads as runs without one.
    const auto before =
        JournalCsv::read("started_at,seconds,chars,words,symbols,interval_ms,mode,text_name\r\n"
                         "2026-12-20T08:00:05,123.4,1200,200,30,500,fixed,a.txt\r\n",
                         "Anna");
    QVERIFY(std::holds_alternative<JournalEntries>(before));
    QCOMPARE(std::get<JournalEntries>(before).at(0).questions, std::nullopt);
    QCOMPARE(std::get<JournalEntries>(before).at(0).textName, QStringLiteral("a.txt"));
    // An empty journal is written as its header alone, and that reads as no entries, not as a
    // fault.
    const auto none = JournalCsv::read(JournalCsv::write({}), "Anna");
    QCOMPARE(std::get<JournalEntries>(none), JournalEntries());
}

void TestJournalRules::csvLayout()
{
    JournalEntries entries{entry("2026-12-20T08:00:05", 1234, 200)};
    entries[0].textName = "a, b.txt";
    // The bytes in front mark UTF-8. 1234 tenths are written as 123.4 seconds, and a run without a
    // check leaves two empty cells between the mode and the name.
    QCOMPARE(JournalCsv::write(entries),
             QByteArray("\xEF\xBB\xBF"
                        "started_at,seconds,chars,words,symbols,interval_ms,mode,questions,right,"
                        "text_name\r\n"
                        "2026-12-20T08:00:05,123.4,1200,200,30,500,fixed,,,\"a, b.txt\"\r\n"));
    entries[0].questions = 5;
    entries[0].right = 4;
    QVERIFY(JournalCsv::write(entries).endsWith(",fixed,5,4,\"a, b.txt\"\r\n"));
}

void TestJournalRules::csvGuardsFormulas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("cell");
    // A spreadsheet takes a cell that begins with =, +, - or @ for a formula. An apostrophe in
    // front makes it text, and the reader takes it off again.
    QTest::newRow("formula") << "=SUM(1+2).txt" << QByteArray("'=SUM(1+2).txt");
    QTest::newRow("plus") << "+1.txt" << QByteArray("'+1.txt");
    QTest::newRow("minus") << "-1.txt" << QByteArray("'-1.txt");
    QTest::newRow("at") << "@a.txt" << QByteArray("'@a.txt");
    // The name already has an apostrophe before the sign. It gets another, so that the reader, who
    // removes one, gives back the name as it was.
    QTest::newRow("apostrophe before") << "'=a.txt" << QByteArray("''=a.txt");
    // No sign follows the apostrophe, so nothing is added and the reader must not remove this one.
    QTest::newRow("apostrophe alone") << "'a.txt" << QByteArray("'a.txt");
    // The sign matters at the beginning of the name, not within it.
    QTest::newRow("inside") << "a=b.txt" << QByteArray("a=b.txt");
    // The guard is added first and the quotes go round it, as the comma would otherwise split the
    // cell.
    QTest::newRow("quoted too") << "=a,b" << QByteArray("\"'=a,b\"");
}

void TestJournalRules::csvGuardsFormulas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, cell);
    JournalEntries entries{entry("2026-12-20T08:00:05", 1234, 200)};
    entries[0].textName = name;
    const QByteArray csv = JournalCsv::write(entries);
    // The name is the last column, so the end of the file shows the cell exactly as written.
    QVERIFY2(csv.endsWith("," + cell + "\r\n"), csv.constData());
    const auto back = JournalCsv::read(csv, "Anna");
    QCOMPARE(std::get<JournalEntries>(back), entries);
}

void TestJournalRules::theClipboardHasOneStoredName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::newRow("now") << JournalEntry::clipboardName() << JournalEntry::clipboardName();
    // Names stored earlier in the language of the interface are brought to the one name, so that
    // the same source does not appear under several.
    QTest::newRow("English before") << "Text from clipboard" << JournalEntry::clipboardName();
    QTest::newRow("Russian before") << "Текст из буфера обмена" << JournalEntry::clipboardName();
    // The whole name must match, so a file that only begins like the clipboard's old name keeps
    // its own.
    QTest::newRow("a file") << "Text from clipboard.txt"
                            << "Text from clipboard.txt";
}

void TestJournalRules::theClipboardHasOneStoredName()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(JournalEntry::storedName(name), stored);
    // The CSV gives it under its one stored name, whatever the language, and reads it back.
    JournalEntries entries{entry("2026-12-20T08:00:05", 1234, 200)};
    // The entry holds the old name as it stands; it is the writing that must turn it into the
    // stored one.
    entries[0].textName = name;
    const QByteArray csv = JournalCsv::write(entries);
    QVERIFY2(csv.endsWith("," + stored.toUtf8() + "\r\n"), csv.constData());
    const auto back = JournalCsv::read(csv, "Anna");
    QCOMPARE(std::get<JournalEntries>(back)[0].textName, stored);
}

void TestJournalRules::csvNamesTheClipboardAsBefore_data()
{
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<QString>("name");
    // File names cannot contain a slash, so no name of a file can be mistaken for this cell.
    QTest::newRow("now") << QByteArray("/clipboard") << JournalEntry::clipboardName();
    QTest::newRow("exported in English")
        << QByteArray("Text from clipboard") << JournalEntry::clipboardName();
    QTest::newRow("exported in Russian")
        << QByteArray("Текст из буфера обмена") << JournalEntry::clipboardName();
    QTest::newRow("a file") << QByteArray("clipboard.txt") << "clipboard.txt";
}

// What an export wrote before, in either language, reads as the clipboard.
void TestJournalRules::csvNamesTheClipboardAsBefore()
{
    QFETCH(QByteArray, cell);
    QFETCH(QString, name);
    // The header of eight columns, without the two of the check, as exports had it before; the
    // reader has to accept both headers.
    const QByteArray csv = "\xEF\xBB\xBF"
                           "started_at,seconds,chars,words,symbols,interval_ms,mode,text_name\r\n"
                           "2026-12-20T08:00:05,123.4,1200,200,30,500,fixed," +
                           cell + "\r\n";
    const auto back = JournalCsv::read(csv, "Anna");
    // value(0) gives an entry without a name if the list is empty, so the comparison fails instead
    // of the access going out of range.
    QCOMPARE(std::get<JournalEntries>(back).value(0).textName, name);
}

void TestJournalRules::csvFaults_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QString>("fault");
    // The shorter header is accepted, so the faults below are found in the row and not in the
    // header.
    const QByteArray head = "started_at,seconds,chars,words,symbols,interval_ms,mode,text_name\n";
    QTest::newRow("empty") << QByteArray() << "the header row is not";
    QTest::newRow("other header") << QByteArray("a,b\n") << "the header row is not";
    // The open quote takes in the line end and the rest of the file, so this is told as an
    // unclosed field and not as a short row.
    QTest::newRow("open quote") << head + "2026-12-20T08:00:05,1.0,1,1,1,1,fixed,\"a\n"
                                << "a quoted field is not closed";
    // The header is row 1, so the first row of data is row 2, as a spreadsheet numbers it.
    QTest::newRow("short row") << head + "2026-12-20T08:00:05,1.0\n"
                               << "row 2: 2 fields";
    QTest::newRow("date") << head + "20.12.2026,1.0,1,1,1,1,fixed,a\n"
                          << "row 2: \"20.12.2026\" is not a date and time";
    // Seconds must have their tenth, as the export writes them: "1" is refused where "1.0" is
    // right.
    QTest::newRow("seconds") << head + "2026-12-20T08:00:05,1,1,1,1,1,fixed,a\n"
                             << "row 2: a count is not a number";
    QTest::newRow("negative") << head + "2026-12-20T08:00:05,1.0,-1,1,1,1,fixed,a\n"
                              << "row 2: a count is not a number";
    QTest::newRow("mode") << head + "2026-12-20T08:00:05,1.0,1,1,1,1,random,a\n"
                          << "row 2: \"random\" is not a mode";
    const QByteArray checked = "started_at,seconds,chars,words,symbols,interval_ms,mode,questions,"
                               "right,text_name\n";
    // The header decides the number of fields for the whole file: a row of eight is right under
    // the old header and wrong under this one.
    QTest::newRow("a row of before under the new header")
        << checked + "2026-12-20T08:00:05,1.0,1,1,1,1,fixed,a\n"
        << "row 2: 8 fields instead of 10";
    // Four right answers to three questions would give a share above 100 per cent.
    QTest::newRow("more right than asked")
        << checked + "2026-12-20T08:00:05,1.0,1,1,1,1,fixed,3,4,a\n"
        << "row 2: the check of understanding is not two counts";
    // The two counts belong together: both present or both empty.
    QTest::newRow("asked without right") << checked + "2026-12-20T08:00:05,1.0,1,1,1,1,fixed,3,,a\n"
                                         << "row 2: the check of understanding is not two counts";
}

void TestJournalRules::csvFaults()
{
    QFETCH(QByteArray, csv);
    QFETCH(QString, fault);
    const auto back = JournalCsv::read(csv, "Anna");
    QVERIFY(std::holds_alternative<QString>(back));
    // Only the beginning is compared, so a message may say more after it without a change here.
    QVERIFY2(std::get<QString>(back).startsWith(fault), qPrintable(std::get<QString>(back)));
}

void TestJournalRules::speedOfTheParameters_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("interval");
    QTest::addColumn<double>("wordLength");
    QTest::addColumn<double>("cpm");
    QTest::addColumn<double>("wpm");
    // 45 characters a second are 2700 a minute, and at 6 characters to a word that makes 450
    // words.
    QTest::newRow("45 in 1 s") << 45 << 1000 << 6.0 << 2700.0 << 450.0;
    QTest::newRow("10 in 10 s") << 10 << 10000 << 6.0 << 60.0 << 10.0;
    // 30 in half a second are 3600 a minute; with shorter words, of 4 characters, the same pace
    // gives 900 words and not 600.
    QTest::newRow("short words") << 30 << 500 << 4.0 << 3600.0 << 900.0;
    // A time of 0 gives a speed of 0 instead of a division by zero.
    QTest::newRow("no time") << 30 << 0 << 6.0 << 0.0 << 0.0;
}

void TestJournalRules::speedOfTheParameters()
{
    QFETCH(int, symbols);
    QFETCH(int, interval);
    QFETCH(double, wordLength);
    QFETCH(double, cpm);
    QFETCH(double, wpm);
    QCOMPARE(Speed::charsPerMinute(symbols, interval), cpm);
    QCOMPARE(Speed::wordsPerMinute(symbols, interval, wordLength), wpm);
    // The blanks belong to the length: ten characters over three words, not the eight letters
    // alone. That matches the speed in characters, which counts blanks as well.
    QCOMPARE(*Speed::meanWordLength(u"ab cdef gh"), 10 / 3.0);
    // Without a word there is no mean length, and the answer is empty, so a caller has to look
    // before using it.
    QVERIFY(!Speed::meanWordLength(u"   "));
}

// These rules need no window, so the tests run without a display or a platform plugin.
QTEST_GUILESS_MAIN(TestJournalRules)
#include "TestJournalRules.moc"
