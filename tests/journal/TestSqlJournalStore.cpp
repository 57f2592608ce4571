// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/DatabaseFile.h"
#include "journal/MemoryJournalStore.h"
#include "journal/SqlJournalStore.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Gives a run of one minute: 600 tenths, 200 words and 1200 characters, so 200 words a minute at 6
// characters a word. Tests that need another speed change the words or the tenths afterwards, and
// the expected sums below rest on these numbers.
JournalEntry entry(const QString& user, const QString& when, const QString& name = "a.txt")
{
    JournalEntry e;
    e.user = user;
    e.startedAt = JournalEntry::fromIsoTime(when);
    e.tenths = 600;
    e.chars = 1200;
    e.words = 200;
    e.symbols = 40;
    e.intervalMs = 700;
    e.mode = JournalEntry::Mode::Accidental;
    e.textName = name;
    return e;
}
} // namespace

// Checks the journal kept in SQLite against three things: literal expectations, the sums
// JournalDays makes straight from the entries, and the answers of MemoryJournalStore to the same
// calls. Qt Test runs init() and cleanup() around each test function and each data row, so every
// case starts in an empty folder. Tests reach the database either through open(), which registers
// the connection "test", or through DatabaseFile or SqlJournalStore::openFile() on a path in that
// folder.
class TestSqlJournalStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void entriesComeBackByUserAndTime();
    void entriesAreAddedAllOrNone();
    void daySumsAreThoseOfTheRules();
    void aRunTakenAwayIsTakenFromItsDay();
    void daySumsOfAKind_data();
    void daySumsOfAKind();
    void aWaitingJournalAnswersAsTheKeptOne();
    void aWaitingJournalMovesWholeOrNotAtAll();
    void checksOfUnderstandingAnswerAlikeInBothStores();
    void aDatabaseWithoutTheTableFails();
    void aClosedDatabaseFails();
    void aFileOfItsOwnIsCreatedInWalMode();
    void aFileThatIsNotADatabaseIsLeftAsItIs();
    void aFileInAMissingFolderFails();

private:
    QSqlDatabase open(bool withTable = true);

    // Made anew by init() and deleted with its contents by cleanup(); paths taken from it hold for
    // one test only.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestSqlJournalStore::init()
{
    dir = std::make_unique<QTemporaryDir>();
}

// Runs after tests that never called open() as well: asking for "test" then gives an invalid
// connection, and closing or removing that does nothing.
void TestSqlJournalStore::cleanup()
{
    {
        // The handle lives in a block of its own, because removeDatabase() warns that the
        // connection is still in use while any QSqlDatabase copy of it exists. The false keeps
        // database() from opening the connection just to close it.
        QSqlDatabase db = QSqlDatabase::database("test", false);
        db.close();
    }
    QSqlDatabase::removeDatabase("test");
    // The folder goes last, after the connection to the file in it is closed, since some platforms
    // refuse to delete an open file.
    dir.reset();
}

// Returns the open connection "test" to velorn.sqlite in the test's folder. Without the table,
// SQLite itself creates an empty file, which has no journal table at all. Failures end the program
// with qFatal, as QVERIFY needs a function that returns void.
QSqlDatabase TestSqlJournalStore::open(bool withTable)
{
    const QString path = dir->filePath("velorn.sqlite");
    if (withTable) { // the program's own schema, as its database file makes it
        // The block ends the life of this object before the test's own connection to the same path
        // is made, leaving only the schema behind.
        DatabaseFile file;
        if (file.open(path) != DatabaseFile::Fault::None)
            qFatal("%s", qPrintable(file.faultDetail()));
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test");
    db.setDatabaseName(path);
    if (!db.open())
        qFatal("the test database does not open");
    return db;
}

void TestSqlJournalStore::entriesComeBackByUserAndTime()
{
    SqlJournalStore store(open());
    // Added out of order on purpose: Anna's earliest run comes third, so the order checked below
    // must come from the start times and not from the order of adding.
    const JournalEntries entries{
        entry("Anna", "2026-12-21T08:00:00"), entry("Boris", "2026-12-21T09:00:00"),
        entry("Anna", "2026-12-20T23:59:59", QStringLiteral("Война и мир.txt")),
        entry("Anna", "2026-12-22T00:00:00")};
    QString why;
    QVERIFY2(store.add(entries, why), qPrintable(why));
    const auto all = store.entriesFor("Anna", {}, {}, why);
    QVERIFY2(all, qPrintable(why));
    QCOMPARE(*all, (JournalEntries{entries[2], entries[0], entries[3]}));
    const QDateTime from = JournalEntry::fromIsoTime("2026-12-21T00:00:00");
    const QDateTime to = JournalEntry::fromIsoTime("2026-12-22T00:00:00");
    // The end of the range is not part of it: entries[3] starts exactly at midnight of the 22nd
    // and is left out, while a run of the 21st at 08:00 is in.
    QCOMPARE(*store.entriesFor("Anna", from, to, why), JournalEntries{entries[0]});
    // An empty bound leaves that side open, so the midnight run left out above is back.
    QCOMPARE(*store.entriesFor("Anna", from, {}, why), (JournalEntries{entries[0], entries[3]}));
    QCOMPARE(*store.entriesFor("Boris", {}, to, why), JournalEntries{entries[1]});
    // User names are told apart by case, and a user without runs gives an empty list, not a
    // failure.
    QCOMPARE(*store.entriesFor("anna", {}, {}, why), JournalEntries());
}

void TestSqlJournalStore::entriesAreAddedAllOrNone()
{
    QSqlDatabase db = open();
    // The trigger makes the database refuse one chosen row. RAISE(ABORT) undoes only the statement
    // that failed, so a good row put in by an earlier statement stays unless the whole addition is
    // rolled back.
    QSqlQuery(db).exec("CREATE TRIGGER refuse BEFORE INSERT ON journal WHEN NEW.text_name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    SqlJournalStore store(db);
    QString why;
    QVERIFY(!store.add(
        {entry("Anna", "2026-12-21T08:00:00"), entry("Anna", "2026-12-21T09:00:00", "bad")}, why));
    QVERIFY2(why.contains("refused"), qPrintable(why));
    // The good run at 08:00 must be gone together with the refused one.
    QCOMPARE(*store.entriesFor("Anna", {}, {}, why), JournalEntries());
    // A failed addition must leave the connection fit for the next one, with no half-done
    // transaction in the way.
    QVERIFY(store.add({entry("Anna", "2026-12-21T08:00:00")}, why));
    QCOMPARE(store.entriesFor("Anna", {}, {}, why)->size(), 1);
}

namespace {
using Kind = JournalDays::Kind;
// A day's sum as one line: its date, runs, words, chars, minutes' tenths and best.
QStringList lines(const QList<JournalDays::DaySum>& sums)
{
    // A day without questions gets no "right" part at all, which is why the expected lines for the
    // 22nd end at the best speed. Comparing text shows a whole day at once when a row fails.
    QStringList out;
    for (const JournalDays::DaySum& d : sums)
        out << QStringLiteral("%1 %2 runs %3 words %4 chars %5 tenths best %6")
                       .arg(d.date.toString(Qt::ISODate))
                       .arg(d.runs)
                       .arg(d.words)
                       .arg(d.chars)
                       .arg(d.tenths)
                       .arg(d.bestWordsPerMinute ? QString::number(*d.bestWordsPerMinute)
                                                 : QStringLiteral("none")) +
                   (d.questions ? QStringLiteral(" right %1 of %2").arg(d.right).arg(d.questions)
                                : QString());
    return out;
}
} // namespace

void TestSqlJournalStore::daySumsOfAKind_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QDate>("from");
    QTest::addColumn<bool>("removed"); // the 21st's long word run taken away
    QTest::addColumn<QStringList>("days");
    // The checks of understanding summed as the rest: questions and right answers of the runs
    // that count, the kinds apart.
    const QString d20 = "2026-12-20 2 runs 600 words 3600 chars 1200 tenths best 400 right 8 of 9";
    // The 21st adds up as 200 + 200 + 500 words in three runs of 600 tenths, with 1 of 3 and 5 of
    // 5 right making 6 of 8. The run of 10 tenths on that day adds neither its 300 words nor its 5
    // questions.
    QTest::newRow("all") << Kind::All << QDate() << false
                         << QStringList{d20,
                                        "2026-12-21 3 runs 900 words 5400 chars 1800 tenths "
                                        "best 500 right 6 of 8",
                                        "2026-12-22 1 runs 200 words 1200 chars 600 tenths "
                                        "best 200"};
    // Both positions are chunks.
    QTest::newRow("chunks") << Kind::Chunks << QDate() << false
                            << QStringList{"2026-12-20 1 runs 200 words 1200 chars 600 tenths "
                                           "best 200 right 4 of 5",
                                           "2026-12-21 2 runs 400 words 2400 chars 1200 tenths "
                                           "best 200 right 1 of 3"};
    // The best speed is that of the kind asked for: on the 21st it is 500 here and 200 among the
    // chunks.
    QTest::newRow("words") << Kind::Words << QDate() << false
                           << QStringList{"2026-12-20 1 runs 400 words 2400 chars 600 tenths "
                                          "best 400 right 4 of 4",
                                          "2026-12-21 1 runs 500 words 3000 chars 600 tenths "
                                          "best 500 right 5 of 5",
                                          "2026-12-22 1 runs 200 words 1200 chars 600 tenths "
                                          "best 200"};
    // The first day asked for is included, so the sum of the 21st itself stays and only the 20th
    // drops out.
    QTest::newRow("words from the 21st")
        << Kind::Words << QDate(2026, 12, 21) << false
        << QStringList{"2026-12-21 1 runs 500 words 3000 chars 600 tenths best 500 right 5 of 5",
                       "2026-12-22 1 runs 200 words 1200 chars 600 tenths best 200"};
    // A run taken away leaves the other kind of its day as it was.
    QTest::newRow("words, one removed")
        << Kind::Words << QDate() << true
        << QStringList{"2026-12-20 1 runs 400 words 2400 chars 600 tenths best 400 right 4 of 4",
                       "2026-12-22 1 runs 200 words 1200 chars 600 tenths best 200"};
    QTest::newRow("chunks, a word run removed")
        << Kind::Chunks << QDate() << true
        << QStringList{"2026-12-20 1 runs 200 words 1200 chars 600 tenths best 200 right 4 of 5",
                       "2026-12-21 2 runs 400 words 2400 chars 1200 tenths best 200 right 1 of 3"};
    // Without the 500-word run the 21st falls from three runs to two and its best from 500 to 200,
    // so the best has to be found again among the runs that are left.
    QTest::newRow("all, a word run removed")
        << Kind::All << QDate() << true
        << QStringList{d20,
                       "2026-12-21 2 runs 400 words 2400 chars 1200 tenths best 200 right 1 of 3",
                       "2026-12-22 1 runs 200 words 1200 chars 600 tenths best 200"};
}

// Both stores sum a kind of reading as the rules do: the SQL one from its rows a day and kind.
void TestSqlJournalStore::daySumsOfAKind()
{
    QFETCH(Kind, kind);
    QFETCH(QDate, from);
    QFETCH(bool, removed);
    QFETCH(QStringList, days);
    // Each run keeps the 600 tenths of entry(), so its words are also its words a minute: 400
    // words make a best of 400.
    auto run = [](const char* when, JournalEntry::Mode mode, qint64 words) {
        JournalEntry e = entry("Anna", when);
        e.mode = mode;
        e.words = words;
        e.chars = words * 6;
        return e;
    };
    using M = JournalEntry::Mode;
    // The places in this list matter: check() and the removal below name runs by index, and index
    // 4 is the 500-word run that the "removed" rows take away.
    JournalEntries entries{
        run("2026-12-20T08:00:00", M::Fixed, 200),      run("2026-12-20T09:00:00", M::Words, 400),
        run("2026-12-21T08:00:00", M::Accidental, 200), run("2026-12-21T09:00:00", M::Fixed, 200),
        run("2026-12-21T10:00:00", M::Words, 500),      run("2026-12-22T08:00:00", M::Words, 200),
        entry("Boris", "2026-12-21T08:00:00")};
    JournalEntry tooShort = run("2026-12-21T11:00:00", M::Words, 300);
    tooShort.tenths = 10;
    entries << tooShort;
    // Declared before the store so that it is destroyed after it, as the store works on its
    // connection.
    DatabaseFile file;
    QCOMPARE(file.open(dir->filePath("velorn.sqlite")), DatabaseFile::Fault::None);
    SqlJournalStore kept(file.connection());
    QString why;
    QVERIFY2(kept.add(entries, why), qPrintable(why));
    // The waiting store holds one user's runs alone.
    JournalEntries annas = entries;
    annas.removeIf([](const JournalEntry& e) { return e.user != "Anna"; });
    MemoryJournalStore waiting;
    QVERIFY(waiting.add(annas, why));
    // Each check kept after its run, as the program keeps it; the too short run's counts for
    // nothing.
    const auto check = [&](qsizetype row, int questions, int right) {
        QVERIFY2(kept.setUnderstanding(entries[row], questions, right, why), qPrintable(why));
        QVERIFY(waiting.setUnderstanding(entries[row], questions, right, why));
        entries[row].questions = questions;
        entries[row].right = right;
    };
    check(0, 5, 4);
    check(1, 4, 4);
    check(3, 3, 1);
    check(4, 5, 5);
    // The last entry is the run of 10 tenths. If its five wrong answers counted, the 21st would
    // show 6 of 13 instead of 6 of 8.
    check(entries.size() - 1, 5, 0);
    // Copied again because the first copy was made before the checks and lacks their answers.
    annas = entries;
    annas.removeIf([](const JournalEntry& e) { return e.user != "Anna"; });
    if (removed) {
        QVERIFY(kept.remove(entries[4], why));
        QVERIFY(waiting.remove(entries[4], why));
        // removeOne() looks for an equal entry, and finds it because annas was copied after the
        // answers were written into entries.
        annas.removeOne(entries[4]);
    }
    QList<JournalDays::DaySum> rules = JournalDays::sumByDay(annas, kind);
    // sumByDay() is given no first day, so the earlier days are dropped here. A null date sorts
    // before every valid one, so with no first day nothing is dropped.
    rules.removeIf([from](const JournalDays::DaySum& d) { return d.date < from; });
    // The rules are held to the literal days first, so that the two stores are not merely found to
    // agree with a wrong sum.
    QCOMPARE(lines(rules), days);
    QCOMPARE(lines(*kept.daySums("Anna", from, kind, why)), days);
    QCOMPARE(lines(*waiting.daySums("Anna", from, kind, why)), days);
    // The totals stay those of every run.
    const JournalDays::Totals t = *kept.totals("Anna", QDate(2026, 12, 22), why);
    const JournalDays::Totals r = JournalDays::totals(annas, QDate(2026, 12, 22));
    QCOMPARE(t.days, r.days);
    QCOMPARE(t.tenths, r.tenths);
    QCOMPARE(t.words, r.words);
    QCOMPARE(t.bestWordsPerMinute, r.bestWordsPerMinute);
    QCOMPARE(t.currentRun, r.currentRun);
    // Their share understood and effective speed too, from the days' sums as from the runs.
    QVERIFY(t.understood && r.understood && t.effectiveWordsPerMinute);
    QCOMPARE(*t.understood, *r.understood);
    QCOMPARE(*t.effectiveWordsPerMinute, *r.effectiveWordsPerMinute);
}

// Gives both stores the same four runs and compares every answer with its counterpart. No expected
// values are written out, so this shows that the stores agree; the other tests show what the
// values are.
void TestSqlJournalStore::aWaitingJournalAnswersAsTheKeptOne()
{
    JournalEntries entries{
        entry("Anna", "2026-12-21T23:59:00", "b.txt"), entry("Anna", "2026-12-20T08:00:00"),
        entry("Anna", "2026-12-22T00:00:00"), entry("Anna", "2026-12-22T10:00:00", "b.txt")};
    entries[2].tenths = 30; // too short to count
    entries[3].words = 0;
    SqlJournalStore kept(open());
    MemoryJournalStore waiting;
    QString why;
    QVERIFY(kept.add(entries, why));
    QVERIFY(waiting.add(entries, why));
    const QDate today(2026, 12, 23);
    const QDateTime from = JournalEntry::fromIsoTime("2026-12-21T00:00:00");
    QCOMPARE(*waiting.entriesFor("Anna", {}, {}, why), *kept.entriesFor("Anna", {}, {}, why));
    QCOMPARE(*waiting.entriesFor("Anna", from, from.addDays(1), why),
             *kept.entriesFor("Anna", from, from.addDays(1), why));
    // Without a first day the 20th and the 21st have sums, from the 21st one is left, and from the
    // 23rd none. The 22nd has only a run that is too short and one without words, so it makes no
    // day.
    for (const QDate day : {QDate(), QDate(2026, 12, 21), QDate(2026, 12, 23)}) {
        const auto a = *waiting.daySums("Anna", day, JournalDays::Kind::All, why),
                   b = *kept.daySums("Anna", day, JournalDays::Kind::All, why);
        // The sizes come first because the loop indexes both lists by the length of one.
        QCOMPARE(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].date, b[i].date);
            QCOMPARE(a[i].tenths, b[i].tenths);
            QCOMPARE(a[i].words, b[i].words);
            QCOMPARE(a[i].runs, b[i].runs);
            QCOMPARE(a[i].bestWordsPerMinute, b[i].bestWordsPerMinute);
        }
    }
    const JournalDays::Totals t1 = *waiting.totals("Anna", today, why);
    const JournalDays::Totals t2 = *kept.totals("Anna", today, why);
    QCOMPARE(t1.days, t2.days);
    QCOMPARE(t1.tenths, t2.tenths);
    QCOMPARE(t1.words, t2.words);
    QCOMPARE(t1.currentRun, t2.currentRun);
    QCOMPARE(*waiting.count("Anna", why), *kept.count("Anna", why));
    // Sorting by name takes the order in which each store lists its texts out of the comparison;
    // only their contents have to agree.
    auto byName = [](QList<JournalText> texts) {
        std::sort(texts.begin(), texts.end(),
                  [](const JournalText& a, const JournalText& b) { return a.name < b.name; });
        return texts;
    };
    const QList<JournalText> x = byName(*waiting.texts("Anna", why));
    const QList<JournalText> y = byName(*kept.texts("Anna", why));
    QCOMPARE(x.size(), y.size());
    for (qsizetype i = 0; i < x.size(); ++i) {
        QCOMPARE(x[i].name, y[i].name);
        QCOMPARE(x[i].lastRead, y[i].lastRead);
        QCOMPARE(x[i].tenths, y[i].tenths);
        QCOMPARE(x[i].words, y[i].words);
    }
    // Removes the earliest run, which was added second, so a store that took away the first or
    // last one added would be found out by the next line.
    QVERIFY(waiting.remove(entries[1], why) && kept.remove(entries[1], why));
    QCOMPARE(*waiting.entriesFor("Anna", {}, {}, why), *kept.entriesFor("Anna", {}, {}, why));
}

// First a move that succeeds: the runs arrive and the waiting store is left empty. Then one the
// database refuses, after which both sides must hold just what they held before it.
void TestSqlJournalStore::aWaitingJournalMovesWholeOrNotAtAll()
{
    QSqlDatabase db = open();
    SqlJournalStore kept(db);
    QString why;
    // Stored before the move and never set in the waiting store, so the move has nothing to put in
    // their place.
    QVERIFY(kept.setGoals("Anna", {20, 300}, why));
    MemoryJournalStore waiting;
    QVERIFY(waiting.isEmpty());
    QVERIFY(waiting.add(
        {entry("Anna", "2026-12-21T08:00:00"), entry("Anna", "2026-12-21T09:00:00")}, why));
    // Goals the new user never set leave the stored ones alone.
    QVERIFY2(waiting.moveTo(kept, "Anna", why), qPrintable(why));
    QVERIFY(waiting.isEmpty());
    QCOMPARE(*kept.count("Anna", why), 2);
    QCOMPARE(*kept.goals("Anna", why), (JournalGoals{20, 300}));

    // Made only now, so that the first move goes through and the second fails on its second run.
    QSqlQuery(db).exec("CREATE TRIGGER refuse BEFORE INSERT ON journal WHEN NEW.text_name = 'bad' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    QVERIFY(waiting.add(
        {entry("Anna", "2026-12-22T08:00:00"), entry("Anna", "2026-12-22T09:00:00", "bad")}, why));
    // Goals differing from the stored ones travel with the failing move, to show that they are
    // held back along with the runs.
    QVERIFY(waiting.setGoals("Anna", {5, 0}, why));
    QVERIFY(!waiting.moveTo(kept, "Anna", why));
    QVERIFY2(why.contains("refused"), qPrintable(why));
    // Nothing is lost from the waiting store, so the same move can be tried again. The kept store
    // still counts the two runs of the first move, without the good run of 08:00.
    QCOMPARE(*waiting.count("Anna", why), 2);
    QCOMPARE(*waiting.goals("Anna", why), (JournalGoals{5, 0}));
    QCOMPARE(*kept.count("Anna", why), 2);
    QCOMPARE(*kept.goals("Anna", why), (JournalGoals{20, 300}));
}

// Takes three stores through the same checks, then moves one of them into the database of the
// first. The moved store must hand over its runs before the database is cleared and filled again
// for the comparison with the waiting one.
void TestSqlJournalStore::checksOfUnderstandingAnswerAlikeInBothStores()
{
    const JournalEntries entries{entry("Anna", "2026-12-20T08:00:00"),
                                 entry("Anna", "2026-12-20T09:00:00"),
                                 entry("Anna", "2026-12-21T09:00:00"),
                                 entry("Anna", "2026-12-21T09:00:00")}; // the same run twice
    SqlJournalStore kept(open());
    MemoryJournalStore waiting;
    MemoryJournalStore moved;
    QString why;
    for (JournalStore* store : std::initializer_list<JournalStore*>{&kept, &waiting, &moved}) {
        QVERIFY(store->add(entries, why));
        QCOMPARE(*store->lastShares("Anna", 2, why), QList<double>());
        // The check goes to the first row of the run not checked yet.
        QVERIFY2(store->setUnderstanding(entries[0], 5, 4, why), qPrintable(why));
        // entries[2] and entries[3] are equal, so a run alone cannot name its row. The first call
        // fills the earlier row with 1 of 4 and the second, finding that one checked, fills the
        // other with 3 of 3.
        QVERIFY(store->setUnderstanding(entries[3], 4, 1, why));
        QVERIFY(store->setUnderstanding(entries[3], 3, 3, why));
        // Keeps 22 checks, "0" to "21", two more than the twenty asked for below, so that the
        // oldest two have to fall out. The "x" is in each of them and must come back once.
        for (int check = 0; check < 22; ++check)
            QVERIFY(store->keepAsked("Anna", {QString::number(check), QStringLiteral("x")}, why));
    }
    // Uses the same connection as the kept store, so what is moved lands beside that store's own
    // four runs.
    SqlJournalStore second(QSqlDatabase::database("test"));
    QVERIFY2(moved.moveTo(second, "Anna", why), qPrintable(why));
    QVERIFY(moved.isEmpty());
    QCOMPARE(*kept.count("Anna", why), 8); // the moved runs beside the kept ones
    // Clearing takes the runs away but not the sentences asked: the kept store is still expected
    // to give them at the end, though nothing adds any after this.
    QVERIFY(kept.clear("Anna", why));
    SqlJournalStore fresh(QSqlDatabase::database("test"));
    QVERIFY(fresh.add(entries, why));
    QVERIFY(fresh.setUnderstanding(entries[0], 5, 4, why));
    QVERIFY(fresh.setUnderstanding(entries[3], 4, 1, why));
    QVERIFY(fresh.setUnderstanding(entries[3], 3, 3, why));

    const JournalEntries stored = *fresh.entriesFor("Anna", {}, {}, why);
    QCOMPARE(*waiting.entriesFor("Anna", {}, {}, why), stored);
    QCOMPARE(stored[0].questions, 5);
    QCOMPARE(stored[0].right, 4);
    // The second run was never checked. Its answers stay unset, which is not the same as none
    // right.
    QCOMPARE(stored[1].questions, std::nullopt);
    QCOMPARE(stored[2].questions, 4);
    QCOMPARE(stored[3].right, 3);
    QCOMPARE(*stored[2].understood(), 0.25);
    QCOMPARE(*stored[0].effectiveWordsPerMinute(), 160.0); // 200 words in a minute, 4 of 5
    // The shares come oldest first, with the newest check last: 1 of 4, then 3 of 3.
    QCOMPARE(*waiting.lastShares("Anna", 2, why), (QList<double>{0.25, 1.0}));
    QCOMPARE(*fresh.lastShares("Anna", 2, why), (QList<double>{0.25, 1.0}));
    // Asking for more than there are gives those there are. The run without a check is passed
    // over, so four runs give three shares.
    QCOMPARE(*fresh.lastShares("Anna", 9, why), (QList<double>{0.8, 0.25, 1.0}));
    // The totals' share understood and effective speed: 8 of 12 right, 410 words understood in
    // three minutes.
    for (JournalStore* store : std::initializer_list<JournalStore*>{&waiting, &fresh}) {
        const JournalDays::Totals t = *store->totals("Anna", QDate(2026, 12, 22), why);
        QVERIFY(t.understood && t.effectiveWordsPerMinute);
        QCOMPARE(*t.understood, 8.0 / 12.0);
        // The runs add 200 × 0.8 = 160, 200 × 0.25 = 50 and 200 × 1 = 200 words. The unchecked run
        // adds neither words nor its minute, or the divisor would be 4.
        QCOMPARE(*t.effectiveWordsPerMinute, 410.0 / 3.0);
    }
    // A user without checks still gets totals, but no share: nothing asked is not a share of zero.
    QCOMPARE(kept.totals("Boris", QDate(2026, 12, 22), why)->understood, std::nullopt);
    // Only the last twenty checks' sentences are left out of the next.
    QSet<QString> lately;
    for (int check = 2; check < 22; ++check)
        lately.insert(QString::number(check));
    lately.insert(QStringLiteral("x"));
    QCOMPARE(*waiting.askedLately("Anna", 20, why), lately);
    QCOMPARE(*kept.askedLately("Anna", 20, why), lately); // both the kept and the moved checks
    QCOMPARE(*kept.askedLately("Anna", 1, why), (QSet<QString>{"21", "x"}));
    QCOMPARE(*kept.askedLately("Boris", 20, why), QSet<QString>());
}

void TestSqlJournalStore::aDatabaseWithoutTheTableFails()
{
    SqlJournalStore store(open(false));
    QString why;
    QVERIFY(!store.add({entry("Anna", "2026-12-21T08:00:00")}, why));
    QVERIFY2(why.contains("journal"), qPrintable(why));
    // Cleared so that the next message must come from the failing read and not be left over from
    // the addition.
    why.clear();
    QVERIFY(!store.entriesFor("Anna", {}, {}, why));
    QVERIFY2(why.contains("journal"), qPrintable(why));
}

void TestSqlJournalStore::aClosedDatabaseFails()
{
    // QSqlDatabase copies share one connection, so closing it here closes it for the store made
    // from it too.
    QSqlDatabase db = open();
    db.close();
    SqlJournalStore store(db);
    QString why;
    QVERIFY(!store.add({entry("Anna", "2026-12-21T08:00:00")}, why));
    QVERIFY(!why.isEmpty());
    why.clear();
    QVERIFY(!store.entriesFor("Anna", {}, {}, why));
    QVERIFY(!why.isEmpty());
}

void TestSqlJournalStore::aFileOfItsOwnIsCreatedInWalMode()
{
    const QString path = dir->filePath("velorn.sqlite");
    QString why;
    {
        // The block destroys the store before the test looks at the file through a connection of
        // its own.
        std::unique_ptr<JournalStore> store = SqlJournalStore::openFile(path, why);
        QVERIFY2(store, qPrintable(why));
        QVERIFY(store->add({entry("Anna", "2026-12-21T08:00:00")}, why));
    }
    QVERIFY(QFile::exists(path));
    QSqlDatabase db = open();
    QSqlQuery mode(db);
    QVERIFY(mode.exec("PRAGMA journal_mode") && mode.next());
    QCOMPARE(mode.value(0).toString(), "wal");
    // A second opening finds what the first one added.
    std::unique_ptr<JournalStore> again = SqlJournalStore::openFile(path, why);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(*again->entriesFor("Anna", {}, {}, why),
             JournalEntries{entry("Anna", "2026-12-21T08:00:00")});
}

void TestSqlJournalStore::aFileThatIsNotADatabaseIsLeftAsItIs()
{
    const QString path = dir->filePath("velorn.sqlite");
    // 2200 bytes, more than the 100 of an SQLite header, so SQLite has a full header to read and
    // reject.
    const QByteArray bytes = QByteArray("not a database at all ").repeated(100);
    {
        // The block closes the file, so all the bytes are on disk before the store tries to open
        // it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString why;
    QVERIFY(!SqlJournalStore::openFile(path, why));
    QVERIFY2(why.contains("not a database"), qPrintable(why));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
    // A refused file must not gain a write-ahead log beside it either.
    QVERIFY(!QFile::exists(path + "-wal"));
}

void TestSqlJournalStore::aFileInAMissingFolderFails()
{
    QString why;
    // SQLite creates a missing file but not a missing folder, so the opening fails with a reason.
    QVERIFY(!SqlJournalStore::openFile(dir->filePath("missing/velorn.sqlite"), why));
    QVERIFY(!why.isEmpty());
}

// The store sums in SQL what JournalDays sums of the entries, old clipboard names and all.
void TestSqlJournalStore::daySumsAreThoseOfTheRules()
{
    QString why;
    std::unique_ptr<JournalStore> store =
        SqlJournalStore::openFile(dir->filePath("velorn.sqlite"), why);
    QVERIFY2(store, qPrintable(why));
    JournalEntries entries{entry("Anna", "2026-12-20T08:00:00"),
                           entry("Anna", "2026-12-20T23:59:59"),
                           entry("Anna", "2026-12-22T07:00:00", "Text from clipboard"),
                           entry("Boris", "2026-12-21T08:00:00")};
    // 100 words in 9.9 seconds would be about 606 words a minute. The day still has two runs, yet
    // its best stays at the 200 of the other one.
    entries[1].tenths = 99; // counts, too short for the best
    entries[1].words = 100;
    // This run and the next are the only ones Anna has on the 21st, and neither counts. The day
    // must be missing from the sums, not present with zeros, which is why two days are expected.
    JournalEntry tooShort = entry("Anna", "2026-12-21T08:00:00");
    tooShort.tenths = 1;
    JournalEntry nothingShown = entry("Anna", "2026-12-21T09:00:00");
    nothingShown.words = 0;
    entries << tooShort << nothingShown;
    QVERIFY2(store->add(entries, why), qPrintable(why));
    const std::optional<QList<JournalDays::DaySum>> sums =
        store->daySums("Anna", {}, JournalDays::Kind::All, why);
    QVERIFY2(sums, qPrintable(why));
    const JournalEntries annas{entries[0], entries[1], entries[2], tooShort, nothingShown};
    const QList<JournalDays::DaySum> expected = JournalDays::sumByDay(annas);
    QCOMPARE(sums->size(), 2);
    QCOMPARE(expected.size(), 2);
    for (qsizetype i = 0; i < 2; ++i) {
        QCOMPARE(sums->at(i).date, expected[i].date);
        QCOMPARE(sums->at(i).tenths, expected[i].tenths);
        QCOMPARE(sums->at(i).words, expected[i].words);
        QCOMPARE(sums->at(i).chars, expected[i].chars);
        QCOMPARE(sums->at(i).runs, expected[i].runs);
        QCOMPARE(sums->at(i).bestWordsPerMinute, expected[i].bestWordsPerMinute);
    }
    QCOMPARE(sums->at(0).runs, 2);
    QCOMPARE(*sums->at(0).bestWordsPerMinute, 200.0);
    const std::optional<QList<JournalDays::DaySum>> later =
        store->daySums("Anna", QDate(2026, 12, 21), JournalDays::Kind::All, why);
    QCOMPARE(later->size(), 1);
    QCOMPARE(later->at(0).date, QDate(2026, 12, 22));
    // The days lie on, after and before the 22nd, the last day with a sum, because the totals
    // depend on the day they are asked for.
    for (const QDate today : {QDate(2026, 12, 22), QDate(2026, 12, 23), QDate(2026, 12, 21)}) {
        const std::optional<JournalDays::Totals> t = store->totals("Anna", today, why);
        const JournalDays::Totals rules = JournalDays::totals(annas, today);
        QVERIFY2(t, qPrintable(why));
        QCOMPARE(t->days, rules.days);
        QCOMPARE(t->tenths, rules.tenths);
        QCOMPARE(t->words, rules.words);
        QCOMPARE(t->bestWordsPerMinute, rules.bestWordsPerMinute);
        QCOMPARE(t->currentRun, rules.currentRun);
    }
    const std::optional<JournalEntries> back = store->entriesFor("Anna", {}, {}, why);
    // The latest run was added as "Text from clipboard" and must read back under the name
    // clipboardName() gives now.
    QCOMPARE(back->last().textName, JournalEntry::clipboardName());
}

void TestSqlJournalStore::aRunTakenAwayIsTakenFromItsDay()
{
    DatabaseFile file;
    QCOMPARE(file.open(dir->filePath("velorn.sqlite")), DatabaseFile::Fault::None);
    SqlJournalStore store(file.connection());
    JournalEntries entries{entry("Anna", "2026-12-20T08:00:00"),
                           entry("Anna", "2026-12-20T09:00:00"),
                           entry("Anna", "2026-12-21T08:00:00")};
    entries[1].words = 400; // the day's best
    QString why;
    QVERIFY2(store.add(entries, why), qPrintable(why));
    QSqlQuery remove(file.connection());
    // Deletes the row directly in the database, past the store's own remove(), so the day's sum
    // has to follow without help from the store object. The best must drop from 400 to 200, which
    // no subtraction gives.
    QVERIFY(remove.exec("DELETE FROM journal WHERE words = 400"));
    const std::optional<QList<JournalDays::DaySum>> sums =
        store.daySums("Anna", {}, JournalDays::Kind::All, why);
    QVERIFY2(sums, qPrintable(why));
    QCOMPARE(sums->size(), 2);
    QCOMPARE(sums->at(0).runs, 1);
    QCOMPARE(sums->at(0).words, 200);
    QCOMPARE(*sums->at(0).bestWordsPerMinute, 200.0);
    // Takes the only run of the 21st; its day must vanish from the sums and not stay with zero
    // runs.
    QVERIFY(remove.exec("DELETE FROM journal WHERE started_at LIKE '2026-12-21%'"));
    QCOMPARE(store.daySums("Anna", {}, JournalDays::Kind::All, why)->size(), 1);
}

QTEST_GUILESS_MAIN(TestSqlJournalStore)
#include "TestSqlJournalStore.moc"
