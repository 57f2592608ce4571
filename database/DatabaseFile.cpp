// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/DatabaseFile.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <optional>
#include <span>
#include <utility>

namespace {
// The schema, one migration a version, in order; a migration once shipped is never changed.
using Migration = std::span<const char* const>;

constexpr std::array version1{
    // A book is known by its size and the hash of its first 64 KB; its path is where it was
    // last seen.
    "CREATE TABLE books(id INTEGER PRIMARY KEY, path TEXT NOT NULL, size INTEGER NOT NULL, "
    "head_hash BLOB NOT NULL)",
    "CREATE UNIQUE INDEX books_by_identity ON books(size, head_hash)",
    "CREATE TABLE places(user TEXT NOT NULL, book INTEGER NOT NULL REFERENCES books(id), "
    "chars_read INTEGER NOT NULL, percent REAL NOT NULL, kept_on TEXT NOT NULL, "
    "PRIMARY KEY(user, book))",
    "CREATE TABLE journal(id INTEGER PRIMARY KEY, user TEXT NOT NULL, started_at TEXT NOT NULL, "
    "tenths INTEGER NOT NULL, chars INTEGER NOT NULL, words INTEGER NOT NULL, "
    "symbols INTEGER NOT NULL, interval_ms INTEGER NOT NULL, mode TEXT NOT NULL, "
    "text_name TEXT NOT NULL)",
    "CREATE INDEX journal_by_user ON journal(user, started_at)",
};

// The journal summed by the day a run started, kept up to date by the database itself, so that
// the progress window reads a row a day and no run. Only the runs that count: five seconds of
// reading (50 tenths) and a word shown; the best of a day among runs of ten seconds or more.
#define VELORN_DAY_SUMS                                                                            \
    "SELECT user, substr(started_at, 1, 10), sum(tenths), sum(words), sum(chars), count(*), "      \
    "max(CASE WHEN tenths >= 100 THEN words * 600.0 / tenths END) FROM journal "                   \
    "WHERE tenths >= 50 AND words > 0 "
constexpr std::array version2{
    "CREATE TABLE journal_days(user TEXT NOT NULL, day TEXT NOT NULL, tenths INTEGER NOT NULL, "
    "words INTEGER NOT NULL, chars INTEGER NOT NULL, runs INTEGER NOT NULL, best REAL, "
    "PRIMARY KEY(user, day)) WITHOUT ROWID",
    "INSERT INTO journal_days " VELORN_DAY_SUMS "GROUP BY 1, 2",
    "CREATE TRIGGER journal_days_add AFTER INSERT ON journal "
    "WHEN NEW.tenths >= 50 AND NEW.words > 0 BEGIN "
    "INSERT INTO journal_days VALUES(NEW.user, substr(NEW.started_at, 1, 10), NEW.tenths, "
    "NEW.words, NEW.chars, 1, CASE WHEN NEW.tenths >= 100 THEN NEW.words * 600.0 / NEW.tenths END) "
    "ON CONFLICT(user, day) DO UPDATE SET tenths = tenths + excluded.tenths, "
    "words = words + excluded.words, chars = chars + excluded.chars, runs = runs + 1, "
    "best = max(coalesce(best, excluded.best), coalesce(excluded.best, best)); END",
    // A run taken away: its day is summed again from the runs left.
    "CREATE TRIGGER journal_days_remove AFTER DELETE ON journal BEGIN "
    "DELETE FROM journal_days WHERE user = OLD.user AND day = substr(OLD.started_at, 1, 10); "
    "INSERT INTO journal_days " VELORN_DAY_SUMS "AND user = OLD.user "
    "AND started_at >= substr(OLD.started_at, 1, 10) "
    "AND started_at < substr(OLD.started_at, 1, 10) || 'U' GROUP BY 1, 2; END",
    // A user's goals: minutes of reading a day and a speed to reach, 0 for none.
    "CREATE TABLE goals(user TEXT PRIMARY KEY, daily_minutes INTEGER NOT NULL, "
    "words_per_minute INTEGER NOT NULL)",
};
#undef VELORN_DAY_SUMS

constexpr std::array version3{
    // The encoding a user chose by hand for a text file, by the name the decoder knows it by;
    // none where it is guessed.
    "ALTER TABLE places ADD COLUMN encoding TEXT",
};

constexpr std::array version4{
    // A user's way of reading beside the profile: one word at a time or chunks, how many words
    // a piece, and the colour of the focal letter (a colour reference; none for the default).
    "CREATE TABLE reading_ways(user TEXT PRIMARY KEY, words_on INTEGER NOT NULL, "
    "words INTEGER NOT NULL, focal_colour INTEGER)",
};

// The day sums a kind of reading apart: the chunks of either position, or one word at a time,
// so that a chart of one kind reads a row a day as well. The sums are made anew from the runs;
// the runs stay as they are.
#define VELORN_KIND(mode) "CASE WHEN " mode " = 'words' THEN 'words' ELSE 'chunks' END"
#define VELORN_RUN_KIND VELORN_KIND("mode")
#define VELORN_DAY_SUMS                                                                            \
    "SELECT user, substr(started_at, 1, 10), " VELORN_RUN_KIND ", sum(tenths), sum(words), "       \
    "sum(chars), count(*), max(CASE WHEN tenths >= 100 THEN words * 600.0 / tenths END) "          \
    "FROM journal WHERE tenths >= 50 AND words > 0 "
#define VELORN_NEW_KIND VELORN_KIND("NEW.mode")
#define VELORN_OLD_KIND VELORN_KIND("OLD.mode")
constexpr std::array version5{
    "DROP TRIGGER IF EXISTS journal_days_add",
    "DROP TRIGGER IF EXISTS journal_days_remove",
    "DROP TABLE journal_days",
    "CREATE TABLE journal_days(user TEXT NOT NULL, day TEXT NOT NULL, kind TEXT NOT NULL, "
    "tenths INTEGER NOT NULL, words INTEGER NOT NULL, chars INTEGER NOT NULL, "
    "runs INTEGER NOT NULL, best REAL, PRIMARY KEY(user, day, kind)) WITHOUT ROWID",
    "INSERT INTO journal_days " VELORN_DAY_SUMS "GROUP BY 1, 2, 3",
    "CREATE TRIGGER journal_days_add AFTER INSERT ON journal "
    "WHEN NEW.tenths >= 50 AND NEW.words > 0 BEGIN "
    "INSERT INTO journal_days VALUES(NEW.user, substr(NEW.started_at, 1, 10), " VELORN_NEW_KIND
    ", NEW.tenths, NEW.words, NEW.chars, 1, "
    "CASE WHEN NEW.tenths >= 100 THEN NEW.words * 600.0 / NEW.tenths END) "
    "ON CONFLICT(user, day, kind) DO UPDATE SET tenths = tenths + excluded.tenths, "
    "words = words + excluded.words, chars = chars + excluded.chars, runs = runs + 1, "
    "best = max(coalesce(best, excluded.best), coalesce(excluded.best, best)); END",
    // A run taken away: its day of its kind is summed again from the runs left.
    "CREATE TRIGGER journal_days_remove AFTER DELETE ON journal BEGIN "
    "DELETE FROM journal_days WHERE user = OLD.user AND day = substr(OLD.started_at, 1, 10) "
    "AND kind = " VELORN_OLD_KIND "; "
    "INSERT INTO journal_days " VELORN_DAY_SUMS "AND user = OLD.user "
    "AND started_at >= substr(OLD.started_at, 1, 10) "
    "AND started_at < substr(OLD.started_at, 1, 10) || 'U' "
    "AND (mode = 'words') = (OLD.mode = 'words') GROUP BY 1, 2, 3; END",
};
#undef VELORN_OLD_KIND
#undef VELORN_NEW_KIND
#undef VELORN_DAY_SUMS
#undef VELORN_RUN_KIND
#undef VELORN_KIND

constexpr std::array version6{
    // The check of understanding after a run: questions asked and answered right, none where
    // there was no check.
    "ALTER TABLE journal ADD COLUMN questions INTEGER",
    "ALTER TABLE journal ADD COLUMN \"right\" INTEGER",
    // The sentences a user's latest checks asked, by their keys, so that the next ones ask
    // others; a check is numbered per user.
    "CREATE TABLE asked_sentences(user TEXT NOT NULL, check_no INTEGER NOT NULL, "
    "sentence TEXT NOT NULL)",
    "CREATE INDEX asked_sentences_by_user ON asked_sentences(user, check_no)",
    // Whether the check follows every run: off for a user without a row.
    "CREATE TABLE check_settings(user TEXT PRIMARY KEY, after_runs INTEGER NOT NULL)",
};

// The day sums gain the checks of understanding of their runs that count: the questions, those
// answered right, the reading time of the runs checked and their words as far as they were
// understood, so that the share of each day and the totals' share and effective speed are read
// from its rows, no run. A check is kept by an update of its run, after which its day is summed
// anew.
#define VELORN_KIND(mode) "CASE WHEN " mode " = 'words' THEN 'words' ELSE 'chunks' END"
#define VELORN_CHECKED(row, value)                                                                 \
    "CASE WHEN " row "questions > 0 AND " row "\"right\" IS NOT NULL THEN " value " ELSE 0 END"
#define VELORN_RUN_KIND VELORN_KIND("mode")
#define VELORN_RUN_QUESTIONS VELORN_CHECKED("", "questions")
#define VELORN_RUN_RIGHT VELORN_CHECKED("", "\"right\"")
#define VELORN_RUN_TENTHS VELORN_CHECKED("", "tenths")
#define VELORN_RUN_UNDERSTOOD VELORN_CHECKED("", "words * \"right\" * 1.0 / questions")
#define VELORN_DAY_SUMS                                                                            \
    "SELECT user, substr(started_at, 1, 10), " VELORN_RUN_KIND ", sum(tenths), sum(words), "       \
    "sum(chars), count(*), max(CASE WHEN tenths >= 100 THEN words * 600.0 / tenths END), "         \
    "sum(" VELORN_RUN_QUESTIONS "), sum(" VELORN_RUN_RIGHT "), sum(" VELORN_RUN_TENTHS "), "       \
    "total(" VELORN_RUN_UNDERSTOOD ") FROM journal WHERE tenths >= 50 AND words > 0 "
#define VELORN_NEW_KIND VELORN_KIND("NEW.mode")
#define VELORN_NEW_QUESTIONS VELORN_CHECKED("NEW.", "NEW.questions")
#define VELORN_NEW_RIGHT VELORN_CHECKED("NEW.", "NEW.\"right\"")
#define VELORN_NEW_TENTHS VELORN_CHECKED("NEW.", "NEW.tenths")
#define VELORN_NEW_UNDERSTOOD                                                                      \
    VELORN_CHECKED("NEW.", "NEW.words * NEW.\"right\" * 1.0 / NEW.questions")
// The day of one kind of a run, summed anew from the runs of the journal.
#define VELORN_SUM_AGAIN(row)                                                                      \
    "DELETE FROM journal_days WHERE user = " row ".user "                                          \
    "AND day = substr(" row ".started_at, 1, 10) "                                                 \
    "AND kind = CASE WHEN " row ".mode = 'words' THEN 'words' ELSE 'chunks' END; "                 \
    "INSERT INTO journal_days " VELORN_DAY_SUMS "AND user = " row ".user "                         \
    "AND started_at >= substr(" row ".started_at, 1, 10) "                                         \
    "AND started_at < substr(" row ".started_at, 1, 10) || 'U' "                                   \
    "AND (mode = 'words') = (" row ".mode = 'words') GROUP BY 1, 2, 3; "
constexpr std::array version7{
    "DROP TRIGGER IF EXISTS journal_days_add",
    "DROP TRIGGER IF EXISTS journal_days_remove",
    "DROP TABLE journal_days",
    "CREATE TABLE journal_days(user TEXT NOT NULL, day TEXT NOT NULL, kind TEXT NOT NULL, "
    "tenths INTEGER NOT NULL, words INTEGER NOT NULL, chars INTEGER NOT NULL, "
    "runs INTEGER NOT NULL, best REAL, questions INTEGER NOT NULL, \"right\" INTEGER NOT NULL, "
    "checked_tenths INTEGER NOT NULL, understood_words REAL NOT NULL, "
    "PRIMARY KEY(user, day, kind)) WITHOUT ROWID",
    "INSERT INTO journal_days " VELORN_DAY_SUMS "GROUP BY 1, 2, 3",
    "CREATE TRIGGER journal_days_add AFTER INSERT ON journal "
    "WHEN NEW.tenths >= 50 AND NEW.words > 0 BEGIN "
    "INSERT INTO journal_days VALUES(NEW.user, substr(NEW.started_at, 1, 10), " VELORN_NEW_KIND
    ", NEW.tenths, NEW.words, NEW.chars, 1, "
    "CASE WHEN NEW.tenths >= 100 THEN NEW.words * 600.0 / NEW.tenths END, " VELORN_NEW_QUESTIONS
    ", " VELORN_NEW_RIGHT ", " VELORN_NEW_TENTHS ", " VELORN_NEW_UNDERSTOOD ") "
    "ON CONFLICT(user, day, kind) DO UPDATE SET tenths = tenths + excluded.tenths, "
    "words = words + excluded.words, chars = chars + excluded.chars, runs = runs + 1, "
    "best = max(coalesce(best, excluded.best), coalesce(excluded.best, best)), "
    "questions = questions + excluded.questions, \"right\" = \"right\" + excluded.\"right\", "
    "checked_tenths = checked_tenths + excluded.checked_tenths, "
    "understood_words = understood_words + excluded.understood_words; END",
    "CREATE TRIGGER journal_days_remove AFTER DELETE ON journal BEGIN " VELORN_SUM_AGAIN(
        "OLD") "END",
    // A run changed (its check kept): the day it was of and the day it is of.
    "CREATE TRIGGER journal_days_change AFTER UPDATE ON journal BEGIN " VELORN_SUM_AGAIN("OLD")
        VELORN_SUM_AGAIN("NEW") "END",
};
#undef VELORN_SUM_AGAIN
#undef VELORN_NEW_UNDERSTOOD
#undef VELORN_NEW_TENTHS
#undef VELORN_NEW_RIGHT
#undef VELORN_NEW_QUESTIONS
#undef VELORN_NEW_KIND
#undef VELORN_DAY_SUMS
#undef VELORN_RUN_UNDERSTOOD
#undef VELORN_RUN_TENTHS
#undef VELORN_RUN_RIGHT
#undef VELORN_RUN_QUESTIONS
#undef VELORN_RUN_KIND
#undef VELORN_CHECKED
#undef VELORN_KIND

constexpr std::array<Migration, 7> migrations{
    Migration(version1), Migration(version2), Migration(version3), Migration(version4),
    Migration(version5), Migration(version6), Migration(version7)};

// SQLite's primary result codes that tell the faults apart.
constexpr int sqliteBusy = 5;
constexpr int sqliteLocked = 6;
constexpr int sqliteCorrupt = 11;
constexpr int sqliteNotADatabase = 26;

int codeOf(const QSqlError& e)
{
    bool ok = false;
    const int code = e.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

QString textOf(const QSqlError& e)
{
    const QString db = e.databaseText();
    return db.isEmpty() ? e.driverText() : db;
}

QAtomicInt connections;
} // namespace

DatabaseFile::DatabaseFile()
    : m_name(QStringLiteral("velorn-%1").arg(connections.fetchAndAddRelaxed(1)))
{
}

DatabaseFile::~DatabaseFile()
{
    close();
}

int DatabaseFile::schemaVersion()
{
    return int(migrations.size());
}

QSqlDatabase DatabaseFile::connection() const
{
    return m_open ? QSqlDatabase::database(m_name, false) : QSqlDatabase();
}

void DatabaseFile::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    m_open = false;
}

DatabaseFile::Fault DatabaseFile::classify(int code) const
{
    switch (code) {
    case sqliteBusy:
    case sqliteLocked: return Fault::Locked;
    case sqliteCorrupt:
    case sqliteNotADatabase: return Fault::Damaged;
    default: return Fault::CannotOpen;
    }
}

DatabaseFile::Fault DatabaseFile::fail(Fault fault, const QString& detail)
{
    close();
    m_lastFault = fault;
    m_detail = detail;
    return fault;
}

DatabaseFile::Fault DatabaseFile::open(const QString& path)
{
    close();
    m_lastFault = Fault::None;
    m_detail.clear();
    // SQLite follows a link, even a dangling one, and would make the file wherever it points.
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        return fail(Fault::CannotOpen, QStringLiteral("not a regular file"));
    // A file that cannot be written (read-only, immutable) is refused before SQLite opens it:
    // it would leave its log files beside it, unable to take them away again.
    if (info.exists()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return fail(Fault::CannotOpen, file.errorString());
    }
    // The connection and its queries are gone before it may be removed.
    const std::optional<std::pair<Fault, QString>> fault =
        [&]() -> std::optional<std::pair<Fault, QString>> {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
        if (!db.open())
            return std::pair(Fault::CannotOpen, textOf(db.lastError()));
        QSqlQuery q(db);
        std::pair<Fault, QString> failed;
        auto run = [&](const QString& sql) {
            if (q.exec(sql))
                return true;
            failed = {classify(codeOf(q.lastError())), textOf(q.lastError())};
            return false;
        };
        auto value = [&](const QString& sql) -> std::optional<QVariant> {
            if (!run(sql))
                return std::nullopt;
            return q.next() ? q.value(0) : QVariant();
        };

        const auto version = value(QStringLiteral("PRAGMA user_version"));
        if (!version)
            return failed;
        const auto check = value(QStringLiteral("PRAGMA quick_check"));
        if (!check)
            return failed;
        if (check->toString() != QLatin1String("ok"))
            return std::pair(Fault::Damaged, check->toString());
        const int from = version->toInt();
        if (from > schemaVersion())
            return std::pair(Fault::Newer,
                             QStringLiteral("schema version %1; this program knows up to %2")
                                 .arg(from)
                                 .arg(schemaVersion()));
        const auto mode = value(QStringLiteral("PRAGMA journal_mode=WAL"));
        if (!mode)
            return failed;
        if (mode->toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
            return std::pair(Fault::CannotOpen, mode->toString());
        if (!run(QStringLiteral("PRAGMA foreign_keys=ON")))
            return failed;

        // The write lock is taken whether or not there is anything to migrate: a file that
        // cannot be written, or another program holding it, shows here and not in the middle
        // of a reading. Setting the version is the write.
        if (!run(QStringLiteral("BEGIN IMMEDIATE")))
            return failed;
        bool ok = true;
        for (int v = from; ok && v < schemaVersion(); ++v)
            for (const char* statement : migrations[std::size_t(v)])
                if (!(ok = run(QString::fromLatin1(statement))))
                    break;
        ok = ok && run(QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion())) &&
             run(QStringLiteral("COMMIT"));
        if (!ok) {
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return failed;
        }
        return std::nullopt;
    }();
    if (fault)
        return fail(fault->first, fault->second);
    m_open = true;
    return Fault::None;
}

bool DatabaseFile::transaction(const std::function<bool(QSqlDatabase&)>& work)
{
    if (!m_open)
        return false;
    QSqlDatabase db = connection();
    QSqlQuery q(db);
    auto failed = [&](const QSqlError& e) {
        m_lastFault = classify(codeOf(e));
        m_detail = textOf(e);
        return false;
    };
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return failed(q.lastError());
    if (!work(db)) {
        const QSqlError e = db.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        m_lastFault = e.isValid() ? classify(codeOf(e)) : Fault::CannotOpen;
        m_detail = textOf(e);
        return false;
    }
    if (!q.exec(QStringLiteral("COMMIT"))) {
        const QSqlError e = q.lastError();
        q.exec(QStringLiteral("ROLLBACK"));
        return failed(e);
    }
    return true;
}
