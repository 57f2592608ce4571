// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/BookIdentity.h"
#include "database/DatabaseFile.h"
#include "database/PlacesTable.h"
#include "database/ReadingWaysTable.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
using Fault = DatabaseFile::Fault;

// Gives column number at of each result row as text, in row order. A statement that fails gives
// one entry starting with "error: ", so the comparison around it fails and shows the SQL. A NULL
// comes out as an empty string, which is why some queries below use coalesce to make it visible.
QStringList column(QSqlDatabase db, const QString& sql, int at = 0)
{
    QStringList out;
    QSqlQuery q(db);
    if (!q.exec(sql))
        return {QStringLiteral("error: ") + sql};
    while (q.next())
        out << q.value(at).toString();
    return out;
}

// A path that cannot be opened, such as a folder, a missing file or a dangling link, gives an
// empty array, just as an empty file does. faults() leans on this: for such kinds it compares
// empty with empty.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly truncates. The file is closed on return, so its
// bytes are out of Qt's buffer before the caller goes on.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A database of this program with a few books in it, closed.
void makeDatabase(const QString& path, int books = 1)
{
    DatabaseFile file;
    // A failed check returns from this helper but not from the test that called it; the test is
    // marked as failed and runs on.
    QCOMPARE(file.open(path), Fault::None);
    QVERIFY(file.transaction([&](QSqlDatabase& db) {
        // Book k has size k and a hash of 32 bytes of the value k, so no two books share an
        // identity. From 256 on char(k) would repeat, but the sizes would still differ.
        for (int k = 0; k < books; ++k)
            if (!PlacesTable::book(db, {k, QByteArray(32, char(k))}, QString("/b%1.txt").arg(k)))
                return false;
        return true;
    }));
}
} // namespace

// Qt Test runs the private slots as tests, with init() before each test and before each data row,
// so they share nothing but the two emptied folders. The migration tests build a file of an older
// schema, by plain SQL or by taking parts away from the newest one, close it, then open it through
// DatabaseFile and compare what the tables hold.
class TestDatabaseFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void aNewFileHoldsTheSchema();
    void aFileOfTheFirstVersionKeepsItsJournal();
    void aFileOfTheSecondVersionKeepsEveryRow();
    void aFileOfTheFourthVersionSumsItsDaysByKind();
    void aUsersWayOfReadingIsKept();
    void aFileOfTheFifthVersionKeepsItsRunsUnchecked();
    void aFileOfTheSixthVersionSumsItsChecksByDay();
    // Qt Test finds the rows for faults() by this name, which is the test's own with _data added,
    // so the two have to be renamed together.
    void faults_data();
    void faults();
    void aFailedTransactionLeavesNothing();
    void booksAreKnownByTheirBytes_data();
    void booksAreKnownByTheirBytes();

private:
    // Made once for the whole test object and deleted with it, hence the emptying in init().
    QTemporaryDir dir;
    QTemporaryDir outside; // where a link in the data folder may point
    // Joins the name to the folder and creates nothing; a test decides itself what stands there
    // before open() is called.
    QString path() const { return dir.filePath("velorn.sqlite"); }
};

void TestDatabaseFile::init()
{
    // A static setting, so it holds for the files opened afterwards. The short time keeps the
    // locked row of faults() from waiting long.
    DatabaseFile::busyTimeoutMs = 50;
    // Removes the folder itself along with databases, SQLite's log files and links left by the
    // test before, so it has to be made again under the same path.
    QDir(dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(dir.path()));
    QDir(outside.path()).removeRecursively();
    QVERIFY(QDir().mkpath(outside.path()));
}

void TestDatabaseFile::aNewFileHoldsTheSchema()
{
    // The first round creates the file. The second meets it on disk, as file is destroyed at the
    // end of the round, and has to find the same schema and version.
    for (int run = 0; run < 2; ++run) { // opening again migrates nothing
        DatabaseFile file;
        QCOMPARE(file.open(path()), Fault::None);
        // Declared after file, so this copy of the connection is gone before file is destroyed. Qt
        // wants no copy in use when a connection is removed.
        QSqlDatabase db = file.connection();
        QCOMPARE(column(db, "PRAGMA user_version"), QStringList{"7"});
        // The number the program knows, beside the one written in the file. Both are spelled out
        // as 7, so a new schema step has to raise them here and in the migration tests.
        QCOMPARE(DatabaseFile::schemaVersion(), 7);
        // WAL mode is stored in the database file. It is also why files ending in -wal and -shm
        // can appear beside it, which faults() has to allow for.
        QCOMPARE(column(db, "PRAGMA journal_mode"), QStringList{"wal"});
        // Column 1 of table_info is the column's name. The lists are compared in order, so a
        // migration has to leave the columns in this order too, as some tests insert by position.
        QCOMPARE(column(db, "PRAGMA table_info(books)", 1),
                 QStringList({"id", "path", "size", "head_hash"}));
        QCOMPARE(column(db, "PRAGMA table_info(places)", 1),
                 QStringList({"user", "book", "chars_read", "percent", "kept_on", "encoding"}));
        QCOMPARE(column(db, "PRAGMA table_info(journal)", 1),
                 QStringList({"id", "user", "started_at", "tenths", "chars", "words", "symbols",
                              "interval_ms", "mode", "text_name", "questions", "right"}));
        // index_info carries the column's name in its third field, not the second as table_info
        // does, so the index here is 2.
        QCOMPARE(column(db, "PRAGMA index_info(journal_by_user)", 2),
                 QStringList({"user", "started_at"}));
        QCOMPARE(column(db, "PRAGMA table_info(journal_days)", 1),
                 QStringList({"user", "day", "kind", "tenths", "words", "chars", "runs", "best",
                              "questions", "right", "checked_tenths", "understood_words"}));
        QCOMPARE(column(db, "PRAGMA table_info(goals)", 1),
                 QStringList({"user", "daily_minutes", "words_per_minute"}));
        QCOMPARE(column(db, "PRAGMA table_info(reading_ways)", 1),
                 QStringList({"user", "words_on", "words", "focal_colour"}));
        QCOMPARE(column(db, "PRAGMA table_info(check_settings)", 1),
                 QStringList({"user", "after_runs"}));
        QCOMPARE(column(db, "PRAGMA table_info(asked_sentences)", 1),
                 QStringList({"user", "check_no", "sentence"}));
    }
}

// The file has no day sums, goals or encodings yet. Its one run of 200 words in 600 tenths has to
// give a day with 200 words, one run and a best of 200.0, as best is words * 600 / tenths.
void TestDatabaseFile::aFileOfTheFirstVersionKeepsItsJournal()
{
    {
        // The connection lives in a block of its own, so that v1 and q are both gone when its name
        // is removed below.
        QSqlDatabase v1 = QSqlDatabase::addDatabase("QSQLITE", "v1");
        v1.setDatabaseName(path());
        QVERIFY(v1.open());
        QSqlQuery q(v1);
        // One statement for each exec, as Qt's SQLite driver refuses several at once. The
        // user_version at the end is what tells DatabaseFile which migrations the file still
        // needs.
        for (const char* sql :
             {"CREATE TABLE journal(id INTEGER PRIMARY KEY, user TEXT NOT NULL, started_at TEXT "
              "NOT NULL, tenths INTEGER NOT NULL, chars INTEGER NOT NULL, words INTEGER NOT "
              "NULL, symbols INTEGER NOT NULL, interval_ms INTEGER NOT NULL, mode TEXT NOT NULL, "
              "text_name TEXT NOT NULL)",
              "CREATE INDEX journal_by_user ON journal(user, started_at)",
              "CREATE TABLE books(id INTEGER PRIMARY KEY, path TEXT NOT NULL, size INTEGER NOT "
              "NULL, head_hash BLOB NOT NULL)",
              "CREATE UNIQUE INDEX books_by_identity ON books(size, head_hash)",
              "CREATE TABLE places(user TEXT NOT NULL, book INTEGER NOT NULL REFERENCES "
              "books(id), chars_read INTEGER NOT NULL, percent REAL NOT NULL, kept_on TEXT NOT "
              "NULL, PRIMARY KEY(user, book))",
              "INSERT INTO journal VALUES(1, 'Anna', '2026-12-20T08:00:00', 600, 1200, 200, 30, "
              "500, 'fixed', 'a.txt')",
              "PRAGMA user_version=1"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        v1.close();
    }
    // Has to come after the block: removing a connection while a QSqlDatabase or a query still
    // uses it makes Qt warn and leaves them unusable.
    QSqlDatabase::removeDatabase("v1");
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QCOMPARE(column(file.connection(), "PRAGMA user_version"), QStringList{"7"});
    QCOMPARE(column(file.connection(), "SELECT started_at || ' ' || words FROM journal"),
             QStringList{"2026-12-20T08:00:00 200"});
    // Its days are summed at once.
    QCOMPARE(column(file.connection(), "SELECT day || ' ' || words || ' ' || runs || ' ' || best "
                                       "FROM journal_days"),
             QStringList{"2026-12-20 200 1 200.0"});
}

// Goes through the whole life of a setting: none kept, kept, replaced, damaged by hand and
// forgotten, with a second user beside it to show that one user's row does not touch another's.
void TestDatabaseFile::aUsersWayOfReadingIsKept()
{
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QSqlDatabase db = file.connection();
    QCOMPARE(ReadingWaysTable::find(db, "Anna"), ReadingWay{}); // none kept: chunks
    const ReadingWay words{.wordsOn = true, .words = 3, .focalColour = 0x00FF8000};
    // Serves twice: Boris keeps it, and it is also what his row must read as once its count has
    // been set to 7, since words_on and the colour stay as they were.
    const ReadingWay one{.wordsOn = true, .words = 1, .focalColour = {}};
    const ReadingWay two{.wordsOn = false, .words = 2, .focalColour = {}};
    QVERIFY(ReadingWaysTable::keep(db, "Anna", words));
    QVERIFY(ReadingWaysTable::keep(db, "Boris", one));
    QCOMPARE(ReadingWaysTable::find(db, "Anna"), words);
    // Keeping again replaces the whole row and not just the fields that are set: two has no
    // colour, so the 0x00FF8000 from before has to be gone.
    QVERIFY(ReadingWaysTable::keep(db, "Anna", two));
    QCOMPARE(ReadingWaysTable::find(db, "Anna"), two);
    // A count no program wrote reads as one word.
    QVERIFY(QSqlQuery(db).exec("UPDATE reading_ways SET words = 7 WHERE user = 'Boris'"));
    QCOMPARE(ReadingWaysTable::find(db, "Boris"), one);
    QVERIFY(ReadingWaysTable::forget(db, "Anna"));
    QCOMPARE(ReadingWaysTable::find(db, "Anna"), ReadingWay{});
    // Forgetting deletes the row, it does not write the defaults into it. That find() gives the
    // default for Anna would not show this by itself.
    QCOMPARE(column(db, "SELECT user FROM reading_ways"), QStringList{"Boris"});
}

void TestDatabaseFile::aFileOfTheSecondVersionKeepsEveryRow()
{
    // As the program before the encodings chosen by hand left it; the triggers of its day sums
    // play no part in the migration.
    {
        QSqlDatabase v2 = QSqlDatabase::addDatabase("QSQLITE", "v2");
        v2.setDatabaseName(path());
        QVERIFY(v2.open());
        QSqlQuery q(v2);
        // The three places cover one user with two books and one book with two users, so both
        // halves of the key (user, book) matter when the rows are carried over. The books keep
        // their ids, as the places refer to them.
        for (const char* sql :
             {"CREATE TABLE books(id INTEGER PRIMARY KEY, path TEXT NOT NULL, size INTEGER NOT "
              "NULL, head_hash BLOB NOT NULL)",
              "CREATE UNIQUE INDEX books_by_identity ON books(size, head_hash)",
              "CREATE TABLE places(user TEXT NOT NULL, book INTEGER NOT NULL REFERENCES "
              "books(id), chars_read INTEGER NOT NULL, percent REAL NOT NULL, kept_on TEXT NOT "
              "NULL, PRIMARY KEY(user, book))",
              "CREATE TABLE journal(id INTEGER PRIMARY KEY, user TEXT NOT NULL, started_at TEXT "
              "NOT NULL, tenths INTEGER NOT NULL, chars INTEGER NOT NULL, words INTEGER NOT "
              "NULL, symbols INTEGER NOT NULL, interval_ms INTEGER NOT NULL, mode TEXT NOT NULL, "
              "text_name TEXT NOT NULL)",
              "CREATE INDEX journal_by_user ON journal(user, started_at)",
              "CREATE TABLE journal_days(user TEXT NOT NULL, day TEXT NOT NULL, tenths INTEGER "
              "NOT NULL, words INTEGER NOT NULL, chars INTEGER NOT NULL, runs INTEGER NOT NULL, "
              "best REAL, PRIMARY KEY(user, day)) WITHOUT ROWID",
              "CREATE TABLE goals(user TEXT PRIMARY KEY, daily_minutes INTEGER NOT NULL, "
              "words_per_minute INTEGER NOT NULL)",
              "INSERT INTO books VALUES(1, '/texts/a.txt', 1000, x'00'), "
              "(2, '/texts/b.txt', 2000, x'01')",
              "INSERT INTO places VALUES('Anna', 1, 250, 25.0, '2026-12-20'), "
              "('Anna', 2, 1000, 50.0, '2026-12-21'), ('Boris', 1, 100, 10.0, '2026-12-22')",
              "INSERT INTO journal VALUES(1, 'Anna', '2026-12-20T08:00:00', 600, 1200, 200, 30, "
              "500, 'fixed', 'a.txt')",
              "INSERT INTO journal_days VALUES('Anna', '2026-12-20', 600, 200, 1200, 1, 200.0)",
              "INSERT INTO goals VALUES('Anna', 20, 400)", "PRAGMA user_version=2"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        v2.close();
    }
    QSqlDatabase::removeDatabase("v2");
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QSqlDatabase db = file.connection();
    QCOMPARE(column(db, "PRAGMA user_version"), QStringList{"7"});
    QCOMPARE(column(db, "SELECT id || ' ' || path FROM books ORDER BY id"),
             QStringList({"1 /texts/a.txt", "2 /texts/b.txt"}));
    // Every place stays, with no encoding chosen: they are guessed as before.
    QCOMPARE(
        column(db, "SELECT user || ' ' || book || ' ' || chars_read || ' ' || percent || ' ' "
                   "|| kept_on || ' ' || coalesce(encoding, 'guessed') FROM places "
                   "ORDER BY user, book"),
        QStringList({"Anna 1 250 25.0 2026-12-20 guessed", "Anna 2 1000 50.0 2026-12-21 guessed",
                     "Boris 1 100 10.0 2026-12-22 guessed"}));
    QCOMPARE(column(db, "SELECT count(*) FROM journal"), QStringList{"1"});
    QCOMPARE(column(db, "SELECT day || ' ' || words FROM journal_days"),
             QStringList{"2026-12-20 200"});
    QCOMPARE(column(db, "SELECT daily_minutes || ' ' || words_per_minute FROM goals"),
             QStringList{"20 400"});

    // A choice is kept beside the place and leaves its place as it was; one for a book without
    // a place starts one at the beginning.
    QVERIFY(file.transaction([](QSqlDatabase& d) {
        // The date counts just for a place that is newly started: Anna's keeps 2026-12-20, while
        // Boris, who had no place in book 2, gets one with 0 characters read on 2026-12-23.
        return PlacesTable::keepEncoding(d, "Anna", 1, "KOI8-R", QDate(2026, 12, 23)) &&
               PlacesTable::keepEncoding(d, "Boris", 2, "IBM866", QDate(2026, 12, 23));
    }));
    QCOMPARE(column(db, "SELECT user || ' ' || book || ' ' || chars_read || ' ' || kept_on || ' ' "
                        "|| coalesce(encoding, 'guessed') FROM places ORDER BY user, book"),
             QStringList({"Anna 1 250 2026-12-20 KOI8-R", "Anna 2 1000 2026-12-21 guessed",
                          "Boris 1 100 2026-12-22 guessed", "Boris 2 0 2026-12-23 IBM866"}));
    std::optional<QString> chosen;
    QVERIFY(file.transaction([&](QSqlDatabase& d) {
        // Read before the place is kept again in the same transaction, so this shows the choice
        // made above. Whether keep() left it alone is seen by the next read.
        chosen = PlacesTable::chosenEncoding(d, "Anna", 1);
        // Keeping the place again leaves the choice.
        return PlacesTable::keep(d, "Anna", 1, {300, 30.0, QDate(2026, 12, 24)});
    }));
    QCOMPARE(chosen, std::optional<QString>("KOI8-R"));
    QVERIFY(file.transaction([&](QSqlDatabase& d) {
        // This read comes after keep() and before the choice is taken back, so KOI8-R is expected
        // once more below, although the transaction ends with no encoding chosen.
        chosen = PlacesTable::chosenEncoding(d, "Anna", 1);
        return PlacesTable::keepEncoding(d, "Anna", 1, {}, QDate(2026, 12, 24));
    }));
    QCOMPARE(chosen, std::optional<QString>("KOI8-R"));
    QVERIFY(file.transaction([&](QSqlDatabase& d) {
        chosen = PlacesTable::chosenEncoding(d, "Anna", 1);
        return true;
    }));
    // The optional has a value and the string in it is empty: no encoding is chosen, but this
    // differs from an optional with no value.
    QCOMPARE(chosen, std::optional<QString>(QString()));
    // The 300 is from the keep() above. Taking back the encoding neither removed the place nor set
    // it back to the start.
    QCOMPARE(column(db, "SELECT chars_read FROM places WHERE user = 'Anna' AND book = 1"),
             QStringList{"300"});
}

// Days were keyed by (user, day) and are now keyed by kind as well, so the old sums cannot be
// split and have to be made again from the journal. The runs are chosen to show which mode goes to
// which kind and that a very short run is left out.
void TestDatabaseFile::aFileOfTheFourthVersionSumsItsDaysByKind()
{
    // As the program before the kinds were summed apart left it: one sum a day, its triggers.
    {
        QSqlDatabase v4 = QSqlDatabase::addDatabase("QSQLITE", "v4");
        v4.setDatabaseName(path());
        QVERIFY(v4.open());
        QSqlQuery q(v4);
        // The two triggers have the same names as those of the newest schema, so the migration has
        // to replace them. Were the old journal_days_remove to stay, deleting one run further down
        // would wipe all of the user's sums.
        for (const char* sql :
             {"CREATE TABLE journal(id INTEGER PRIMARY KEY, user TEXT NOT NULL, started_at TEXT "
              "NOT NULL, tenths INTEGER NOT NULL, chars INTEGER NOT NULL, words INTEGER NOT "
              "NULL, symbols INTEGER NOT NULL, interval_ms INTEGER NOT NULL, mode TEXT NOT NULL, "
              "text_name TEXT NOT NULL)",
              "CREATE TABLE journal_days(user TEXT NOT NULL, day TEXT NOT NULL, tenths INTEGER "
              "NOT NULL, words INTEGER NOT NULL, chars INTEGER NOT NULL, runs INTEGER NOT NULL, "
              "best REAL, PRIMARY KEY(user, day)) WITHOUT ROWID",
              "CREATE TRIGGER journal_days_add AFTER INSERT ON journal BEGIN "
              "INSERT INTO journal_days VALUES(NEW.user, substr(NEW.started_at, 1, 10), 0, 0, 0, "
              "0, NULL) ON CONFLICT(user, day) DO NOTHING; END",
              "CREATE TRIGGER journal_days_remove AFTER DELETE ON journal BEGIN "
              "DELETE FROM journal_days WHERE user = OLD.user; END",
              "INSERT INTO journal VALUES(1, 'Anna', '2026-12-20T08:00:00', 600, 1200, 200, 30, "
              "500, 'fixed', 'a.txt'), (2, 'Anna', '2026-12-20T09:00:00', 600, 2400, 400, 1, "
              "150, 'words', 'a.txt'), (3, 'Anna', '2026-12-21T09:00:00', 600, 600, 100, 30, "
              "500, 'accidental', 'a.txt'), (4, 'Anna', '2026-12-21T10:00:00', 10, 60, 10, 1, "
              "150, 'words', 'a.txt')",
              // A sum the old triggers got wrong is made anew, not kept.
              "INSERT OR REPLACE INTO journal_days VALUES('Anna', '2026-12-20', 1, 1, 1, 9, 1.0)",
              "PRAGMA user_version=4"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        v4.close();
    }
    QSqlDatabase::removeDatabase("v4");
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QSqlDatabase db = file.connection();
    QCOMPARE(column(db, "PRAGMA user_version"), QStringList{"7"});
    QCOMPARE(column(db, "SELECT count(*) FROM journal"), QStringList{"4"});
    const char* sums = "SELECT day || ' ' || kind || ' ' || tenths || ' ' || words || ' ' || "
                       "runs || ' ' || best FROM journal_days ORDER BY day, kind";
    // The modes fixed and accidental are summed as chunks, words apart from them. Run 4 with its
    // 10 tenths counts nowhere, so 2026-12-21 has no words row, and the false sum of 9 runs is
    // gone. The best is a REAL, hence 200.0.
    QCOMPARE(column(db, sums),
             QStringList({"2026-12-20 chunks 600 200 1 200.0", "2026-12-20 words 600 400 1 400.0",
                          "2026-12-21 chunks 600 100 1 100.0"}));
    // The new triggers keep each kind's sum; a removal sums again only its own kind.
    QSqlQuery q(db);
    // Names its columns because the migrated journal also has questions and right, which stay NULL
    // here. The run adds 600 words in 1200 tenths, a best of 300.0, and starts the words row of
    // its day; the short run 4 still does not count, so runs is 1.
    QVERIFY(q.exec("INSERT INTO journal(id, user, started_at, tenths, chars, words, symbols, "
                   "interval_ms, mode, text_name) VALUES(5, 'Anna', '2026-12-21T11:00:00', 1200, "
                   "3600, 600, "
                   "1, 150, 'words', 'a.txt')"));
    // Run 1 was the only chunks run of its day, so that row disappears instead of staying with
    // zeros, and the words row beside it is unchanged.
    QVERIFY(q.exec("DELETE FROM journal WHERE id = 1"));
    QCOMPARE(column(db, sums),
             QStringList({"2026-12-20 words 600 400 1 400.0", "2026-12-21 chunks 600 100 1 100.0",
                          "2026-12-21 words 1200 600 1 300.0"}));
    // With its last run gone, 2026-12-20 has no row of either kind left.
    QVERIFY(q.exec("DELETE FROM journal WHERE id = 2"));
    QCOMPARE(column(db, "SELECT day || ' ' || kind FROM journal_days ORDER BY day, kind"),
             QStringList({"2026-12-21 chunks", "2026-12-21 words"}));
}

// What the seventh version added to the day sums: their checks, and the triggers that sum them.
const char* const daySumChecksTakenAway[] = {
    "DROP TRIGGER journal_days_change",
    "DROP TRIGGER journal_days_add",
    "DROP TRIGGER journal_days_remove",
    "ALTER TABLE journal_days DROP COLUMN \"right\"",
    "ALTER TABLE journal_days DROP COLUMN questions",
    "ALTER TABLE journal_days DROP COLUMN checked_tenths",
    "ALTER TABLE journal_days DROP COLUMN understood_words"};

// Runs may already carry a check here, a number of questions and of right answers, but the days do
// not sum them yet. The migration has to work the sums out from the journal, and the triggers have
// to keep them right afterwards.
void TestDatabaseFile::aFileOfTheSixthVersionSumsItsChecksByDay()
{
    {
        // The sixth version is the newest with the day sums' checks taken away, and their
        // triggers (the migration makes them anew); its runs were checked already.
        DatabaseFile file;
        QCOMPARE(file.open(path()), Fault::None);
        QSqlQuery q(file.connection());
        // The triggers are dropped before the columns, as SQLite refuses to drop a column that a
        // trigger still uses. The name right is quoted because it is an SQL keyword.
        for (const char* sql : daySumChecksTakenAway)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        // With the triggers gone these inserts sum nothing, so the figures expected below have to
        // come from the migration. The last two values of a run are its questions and its right
        // answers; NULL stands for a run that was not checked.
        for (const char* sql :
             {"INSERT INTO journal VALUES(1, 'Anna', '2026-12-20T08:00:00', 600, 1200, 200, 30, "
              "500, 'fixed', 'a.txt', 5, 4), (2, 'Anna', '2026-12-20T09:00:00', 600, 1200, 200, "
              "30, "
              "500, 'accidental', 'a.txt', 3, 0), (3, 'Anna', '2026-12-20T10:00:00', 600, 1200, "
              "200, 1, 150, 'words', 'a.txt', 4, 4), (4, 'Anna', '2026-12-20T11:00:00', 10, 60, "
              "10, 30, 500, 'fixed', 'a.txt', 5, 5), (5, 'Anna', '2026-12-21T08:00:00', 600, "
              "1200, 200, 30, 500, 'fixed', 'a.txt', NULL, NULL)",
              "PRAGMA user_version=6"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
    }
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QSqlDatabase db = file.connection();
    QCOMPARE(column(db, "PRAGMA user_version"), QStringList{"7"});
    // The runs that count, each kind apart; the run too short is left out.
    // Each day's questions and right answers, and the tenths and the words understood of its
    // runs checked.
    const char* sums = "SELECT day || ' ' || kind || ' ' || runs || ' ' || \"right\" || '/' || "
                       "questions || ' ' || checked_tenths || ' ' || round(understood_words, 1) "
                       "FROM journal_days ORDER BY day, kind";
    // The words understood are each checked run's words times its share of right answers. For the
    // chunks of 2026-12-20, run 1 gives 200 * 4/5 = 160 and run 2 gives 200 * 0/3 = 0, with 4
    // right of 8 and 1200 tenths. Run 4 is too short to count, and run 5 is unchecked, so it
    // counts as a run but adds nothing to the checks.
    QCOMPARE(column(db, sums),
             QStringList({"2026-12-20 chunks 2 4/8 1200 160.0", "2026-12-20 words 1 4/4 600 200.0",
                          "2026-12-21 chunks 1 0/0 0 0.0"}));
    // A check kept afterwards, and one changed, go to their day; a run taken away takes its own.
    QSqlQuery q(db);
    // Turns an unchecked run into a checked one: 200 * 3/4 = 150 words understood, and its 600
    // tenths now count as checked.
    QVERIFY(q.exec("UPDATE journal SET questions = 4, \"right\" = 3 WHERE id = 5"));
    QVERIFY(q.exec("UPDATE journal SET \"right\" = 2 WHERE id = 2"));
    QVERIFY(q.exec("DELETE FROM journal WHERE id = 1"));
    QVERIFY(q.exec("INSERT INTO journal VALUES(6, 'Anna', '2026-12-21T09:00:00', 600, 1200, 200, "
                   "1, 150, 'words', 'a.txt', 5, 1)"));
    // Run 2 is alone in its row after run 1 went, with 200 * 2/3 = 133.3, which is why the query
    // rounds. Run 6 starts a words row for its day with 200 * 1/5 = 40.
    QCOMPARE(column(db, sums),
             QStringList({"2026-12-20 chunks 1 2/3 600 133.3", "2026-12-20 words 1 4/4 600 200.0",
                          "2026-12-21 chunks 1 3/4 600 150.0", "2026-12-21 words 1 1/5 600 40.0"}));
}

void TestDatabaseFile::aFileOfTheFifthVersionKeepsItsRunsUnchecked()
{
    {
        // The fifth version is the newest with the check's columns and table taken away, those
        // of the day sums too, and the triggers that sum them (the migrations make them anew).
        DatabaseFile file;
        QCOMPARE(file.open(path()), Fault::None);
        QSqlQuery q(file.connection());
        // Has to run before the journal loses its own columns below, since the triggers dropped
        // here read questions and right from it.
        for (const char* sql : daySumChecksTakenAway)
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
        for (const char* sql :
             {"DROP TABLE asked_sentences", "ALTER TABLE journal DROP COLUMN \"right\"",
              "ALTER TABLE journal DROP COLUMN questions", "DROP TABLE check_settings",
              "INSERT INTO journal VALUES(1, 'Anna', '2026-12-20T08:00:00', 600, 1200, 200, 30, "
              "500, 'fixed', 'a.txt'), (2, 'Boris', '2026-12-21T09:00:00', 600, 2400, 400, 1, "
              "150, 'words', 'b.txt')",
              "INSERT INTO reading_ways VALUES('Anna', 1, 2, NULL)", "PRAGMA user_version=5"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
    }
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    QSqlDatabase db = file.connection();
    QCOMPARE(column(db, "PRAGMA user_version"), QStringList{"7"});
    // Joining a NULL with || makes the whole text NULL, so without coalesce an unchecked run would
    // come out as an empty string and hide its other values.
    QCOMPARE(column(db, "SELECT id || ' ' || user || ' ' || words || ' ' || "
                        "coalesce(questions, 'none') || ' ' || coalesce(\"right\", 'none') "
                        "FROM journal ORDER BY id"),
             QStringList({"1 Anna 200 none none", "2 Boris 400 none none"}));
    // The runs were put in while no trigger existed, so both sums, one for each user, are made by
    // the migration.
    QCOMPARE(column(db, "SELECT count(*) FROM journal_days"), QStringList{"2"});
    // The check stays off for a user of before, as for a new one.
    QCOMPARE(column(db, "SELECT user || ' ' || words_on FROM reading_ways"), QStringList{"Anna 1"});
    // The check stays off for a user of before, as for a new one.
    QCOMPARE(column(db, "SELECT count(*) FROM check_settings"), QStringList{"0"});
    QCOMPARE(column(db, "SELECT count(*) FROM asked_sentences"), QStringList{"0"});
}

void TestDatabaseFile::faults_data()
{
    // The kind picks the branch in faults() that prepares the file. The two have to be kept in
    // step, as a kind without a branch there would meet an empty folder and no fault.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("fault");
    QTest::newRow("not a database") << "garbage" << int(Fault::Damaged);
    QTest::newRow("a damaged page") << "damaged page" << int(Fault::Damaged);
    QTest::newRow("a newer schema") << "newer" << int(Fault::Newer);
    QTest::newRow("locked by another connection") << "locked" << int(Fault::Locked);
    QTest::newRow("a folder of that name") << "folder" << int(Fault::CannotOpen);
    QTest::newRow("no data folder") << "no folder" << int(Fault::CannotOpen);
    QTest::newRow("read-only file") << "read-only file" << int(Fault::CannotOpen);
    QTest::newRow("read-only folder") << "read-only folder" << int(Fault::CannotOpen);
    QTest::newRow("an immutable file") << "immutable" << int(Fault::CannotOpen);
    QTest::newRow("a dangling link") << "dangling link" << int(Fault::CannotOpen);
    // What the link points to is a working database, and open() has to refuse it all the same and
    // leave it as it was.
    QTest::newRow("a link to a database") << "link" << int(Fault::CannotOpen);
}

// Each fault is told apart, the file is left byte for byte as it was, and once the fault is
// gone the same file opens.
void TestDatabaseFile::faults()
{
    QFETCH(QString, kind);
    QFETCH(int, fault);
    QString target = path();
    const bool readOnly = kind.startsWith("read-only");
    // Permission bits do not hold root back, so for that user the file could be opened and no
    // fault would arise. The immutable flag does bind root, so that row is not skipped here.
    if (readOnly && ::geteuid() == 0)
        QSKIP("this user writes into read-only files and folders");
    QSqlDatabase other;
    QString mutableAgain; // the immutable file is made writable again however the test ends
    // Reads mutableAgain when the test ends, so it does nothing unless the flag was really set.
    // Being a guard it also runs after a failed check, which returns early; with the flag left on,
    // init() could not empty the folder for the next row.
    const auto release = qScopeGuard([&] {
        if (!mutableAgain.isEmpty())
            QProcess::execute("chattr", {"-i", mutableAgain});
    });
    if (kind == "garbage") {
        // 6600 bytes, long enough for a header, but they do not begin as an SQLite file does.
        QVERIFY(writeFile(target, QByteArray("not a database at all ").repeated(300)));
    } else if (kind == "damaged page") {
        // The first page stays whole, so the file still looks like a database from its header, and
        // the damage shows once the second page is read. The file is closed at the end of the
        // branch, which writes the bytes out before open().
        makeDatabase(target, 200);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(4096)); // the second page: the header of a table's page
        QVERIFY(f.write(QByteArray(16, '\xAB')) == 16);
    } else if (kind == "newer") {
        makeDatabase(target);
        other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(target);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec("PRAGMA user_version=99"));
        // When the last connection closes, SQLite moves its log into the database file, so the 99
        // is part of the bytes read below and no lock remains.
        other.close();
    } else if (kind == "locked") {
        makeDatabase(target);
        other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(target);
        QVERIFY(other.open());
        // Takes the write lock at once and holds it until the ROLLBACK further down. A plain BEGIN
        // would lock nothing before its first statement.
        QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(target));
    } else if (kind == "no folder") {
        // The folder is never made. The comparison of the file lists below also shows that open()
        // does not create it.
        target = dir.filePath("missing/velorn.sqlite");
    } else if (kind == "read-only file") {
        makeDatabase(target);
        QVERIFY(QFile::setPermissions(target, QFileDevice::ReadOwner));
    } else if (kind == "read-only folder") {
        // Without the write bit no file can be created in the folder, and it holds no database
        // yet; the execute bit still lets paths inside it be looked up.
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (kind == "immutable") {
        makeDatabase(target);
        // Any result but 0 skips the row, so this also covers a system without chattr and a user
        // who may not set the flag.
        if (QProcess::execute("chattr", {"+i", target}) != 0)
            QSKIP("this file system keeps no immutable flag");
        mutableAgain = target;
    } else if (kind == "dangling link") {
        // Opened through such a link, a database would be created at the far end. The list of the
        // outside folder, compared below, would show it.
        QVERIFY(QFile::link(outside.filePath("elsewhere.sqlite"), target));
    } else if (kind == "link") {
        makeDatabase(outside.filePath("elsewhere.sqlite"));
        QVERIFY(QFile::link(outside.filePath("elsewhere.sqlite"), target));
    }
    // Taken after the file is prepared and before it is opened, so a difference later on can only
    // come from what open() and the calls after it did, or from the other connection.
    const QStringList outsideBefore = QDir(outside.path()).entryList(QDir::Files);
    const QStringList filesBefore =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QByteArray before = bytesOf(target);
    {
        // In a block of its own, so that file is destroyed, with whatever it still holds, before
        // the bytes and the lists are compared.
        DatabaseFile file;
        QCOMPARE(int(file.open(target)), fault);
        QVERIFY(!file.isOpen());
        QVERIFY(!file.faultDetail().isEmpty());
        QVERIFY(!file.connection().isValid());
        // The function would return true, so the false has to come from there being no open
        // database to run it on.
        QVERIFY(!file.transaction([](QSqlDatabase&) { return true; }));
    }
    QCOMPARE(bytesOf(target), before);
    // The other connection's log files may come and go; so may SQLite's beside a read-only
    // file, which it cannot take away again. Nothing else is added, nothing removed.
    QStringList filesAfter = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QStringList filesThen = filesBefore;
    if (kind == "locked")
        for (QStringList* files : {&filesAfter, &filesThen})
            files->removeIf(
                [](const QString& f) { return f.endsWith("-wal") || f.endsWith("-shm"); });
    // entryList sorts by name, so the two lists can be compared as they are.
    QCOMPARE(filesAfter, filesThen);
    QCOMPARE(QDir(outside.path()).entryList(QDir::Files), outsideBefore);

    if (kind == "locked") {
        // Ends the transaction begun above while other itself stays open: a second connection is
        // no fault, just the lock it held.
        QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
        DatabaseFile file;
        QCOMPARE(file.open(target), Fault::None);
    }
    if (other.isValid()) {
        other.close();
        // Drops the last handle before the name is removed, as Qt requires, and leaves the name
        // "other" free for the next row. In rows that never added the connection other is not
        // valid, and this is skipped.
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }
    if (kind == "read-only folder")
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
}

// Fails in two ways after a good insert: the function gives up by itself, or a later statement has
// an SQL error. Both reach transaction() as false and both have to undo the insert, so the count
// is taken after the second.
void TestDatabaseFile::aFailedTransactionLeavesNothing()
{
    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    const BookIdentity book{10, QByteArray(32, 'x')};
    QVERIFY(!file.transaction([&](QSqlDatabase& db) {
        return PlacesTable::book(db, book, "/a.txt") && false; // given up after the insert
    }));
    QVERIFY(!file.transaction([&](QSqlDatabase& db) {
        return PlacesTable::book(db, book, "/a.txt") &&
               QSqlQuery(db).exec("INSERT INTO nowhere VALUES (1)");
    }));
    QCOMPARE(column(file.connection(), "SELECT count(*) FROM books"), QStringList{"0"});
    // The file stays usable.
    QVERIFY(file.transaction(
        [&](QSqlDatabase& db) { return PlacesTable::book(db, book, "/a.txt").has_value(); }));
    // One and not more: the same book was given three times, but the two failed attempts left no
    // row behind.
    QCOMPARE(column(file.connection(), "SELECT count(*) FROM books"), QStringList{"1"});
}

void TestDatabaseFile::booksAreKnownByTheirBytes_data()
{
    QTest::addColumn<QString>("move");
    QTest::addColumn<bool>("sameBook");
    QTest::newRow("renamed") << "renamed" << true;
    QTest::newRow("moved to another folder") << "moved" << true;
    // A book is known by its size and a hash of its first bytes, so this change cannot be seen and
    // the book counts as the same. The rows below change the hash, the size or both.
    QTest::newRow("changed past its first 64 KB, same size") << "changed late" << true;
    QTest::newRow("changed in its first 64 KB") << "changed early" << false;
    // The first bytes are the same as before, but the size goes from 88000 to 88004.
    QTest::newRow("grown") << "grown" << false;
    QTest::newRow("another file under its name") << "replaced" << false;
}

// A book's row follows the file's bytes, and its path is brought to where it was last seen.
void TestDatabaseFile::booksAreKnownByTheirBytes()
{
    QFETCH(QString, move);
    QFETCH(bool, sameBook);
    // The text is 22 bytes long, so 4000 of them make 88000, more than the 65536 of 64 KB. This
    // leaves room for a change behind the part that is hashed.
    QByteArray bytes = QByteArray("A book of many words. ").repeated(4000); // past 64 KB
    const QString first = dir.filePath("book.txt");
    QVERIFY(writeFile(first, bytes));
    // Where the file stands after the change. It differs from first just for the rename and the
    // move; the other changes are made in place.
    QString second = first;
    if (move == "renamed") {
        second = dir.filePath("renamed.txt");
        QVERIFY(QFile::rename(first, second));
    } else if (move == "moved") {
        QVERIFY(QDir(dir.path()).mkpath("sub"));
        second = dir.filePath("sub/book.txt");
        QVERIFY(QFile::rename(first, second));
    } else if (move == "changed late") {
        // Byte 87997, well past the first 64 KB, and the size stays 88000.
        bytes[bytes.size() - 3] = 'X';
        QVERIFY(writeFile(first, bytes));
    } else if (move == "changed early") {
        bytes[10] = 'X';
        QVERIFY(writeFile(first, bytes));
    } else if (move == "grown") {
        QVERIFY(writeFile(first, bytes + "more"));
    } else if (move == "replaced") {
        QVERIFY(writeFile(first, "another text"));
    }

    DatabaseFile file;
    QCOMPARE(file.open(path()), Fault::None);
    // Read from the file as it is now, after the change, while the identity below is the one it
    // had before.
    const auto a = BookIdentity::of(second);
    QVERIFY(a);
    // The identity of the file as it was first seen.
    const BookIdentity original{
        4000 * 22, [&] {
            // Built again from the text, since bytes may have been changed above. Hashing here
            // with SHA-256 instead of calling BookIdentity::of() also pins down how an identity is
            // made.
            QByteArray head =
                QByteArray("A book of many words. ").repeated(4000).left(BookIdentity::headBytes);
            return QCryptographicHash::hash(head, QCryptographicHash::Sha256);
        }()};
    std::optional<qint64> id;
    QVERIFY(file.transaction([&](QSqlDatabase& db) {
        // Enters the book as it was first seen, under its old path, although the file on disk may
        // have moved or changed by now.
        id = PlacesTable::book(db, original, QDir::cleanPath(first));
        return id.has_value();
    }));
    std::optional<qint64> found;
    QVERIFY(file.transaction([&](QSqlDatabase& db) {
        // Looks the book up by the present identity. A match also brings its path up to date, so
        // this returns true whether or not a book is found, and the transaction is committed.
        found = PlacesTable::findBook(db, *a, QDir::cleanPath(second));
        return true;
    }));
    QCOMPARE(found.has_value(), sameBook);
    // When the book is not the same, found is empty and must not be dereferenced.
    if (sameBook) {
        QCOMPARE(*found, *id);
        // One row with the new path shows that the old row was changed and that no second one was
        // added for the same book.
        QCOMPARE(column(file.connection(), "SELECT path FROM books"),
                 QStringList{QDir::cleanPath(second)});
    }
}

// Runs with a QCoreApplication, so no display is needed. The moc file is included after it because
// the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "TestDatabaseFile.moc"
