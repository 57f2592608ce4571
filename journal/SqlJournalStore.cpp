// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/SqlJournalStore.h"

#include "database/DatabaseFile.h"

#include <QFileInfo>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// A run's columns but its text's name, in the order the statements name them.
void bindRun(QSqlQuery& q, const JournalEntry& e)
{
    // The eight binds are positional, so a statement using this must name user to mode in this
    // very order. The caller binds what stands before them first, as setUnderstanding does, and
    // what follows them afterwards, as add does.
    q.addBindValue(e.user);
    // Bound through isoTime wherever a start time is stored or compared, so the equality tests in
    // setUnderstanding and remove and the range in entriesFor all work on the same form.
    q.addBindValue(JournalEntry::isoTime(e.startedAt));
    q.addBindValue(e.tenths);
    q.addBindValue(e.chars);
    q.addBindValue(e.words);
    q.addBindValue(e.symbols);
    q.addBindValue(e.intervalMs);
    q.addBindValue(JournalEntry::modeName(e.mode));
}
// A check's sentences stay out of the questions for this many checks; older ones are let go.
constexpr int keptChecks = 20;

// Falls back to a fixed text when the driver gives none, so that a failure never reaches the
// caller with a blank reason.
QString reason(const QSqlError& error)
{
    const QString text = error.text().trimmed();
    return text.isEmpty() ? QStringLiteral("unknown database error") : text;
}

// A store that owns its file: the program's database, checked and migrated as the program
// opens it.
class FileStore : public SqlJournalStore {
public:
    // The base is initialised before the member, so the connection is taken from the file while
    // the parameter still holds it; only then does ownership move into the store.
    explicit FileStore(std::unique_ptr<DatabaseFile> file)
        : SqlJournalStore(file->connection()), m_file(std::move(file))
    {
    }

private:
    // Only held: the statements of the base run on this object's connection, so it has to live as
    // long as the store.
    std::unique_ptr<DatabaseFile> m_file;
};
} // namespace

// QSqlDatabase is a handle to a shared connection, so the store works on the caller's connection
// and opens none itself.
SqlJournalStore::SqlJournalStore(QSqlDatabase database) : m_db(std::move(database)) {}

std::unique_ptr<JournalStore> SqlJournalStore::openFile(const QString& path, QString& why)
{
    auto file = std::make_unique<DatabaseFile>();
    // The detail is copied out before the return, because the file object is destroyed with it. On
    // failure the caller gets a null pointer and the reason.
    if (file->open(path) != DatabaseFile::Fault::None) {
        why = file->faultDetail();
        return nullptr;
    }
    return std::make_unique<FileStore>(std::move(file));
}

// Adds all the entries or none: they share one transaction, and the first failure undoes the rows
// already inserted.
bool SqlJournalStore::add(const JournalEntries& entries, QString& why)
{
    // Nothing to add counts as success, and no transaction is begun for it.
    if (entries.isEmpty())
        return true;
    if (!m_db.transaction()) {
        why = reason(m_db.lastError());
        return false;
    }
    QSqlQuery q(m_db);
    // Prepared once and run for each entry. Qt starts counting positions anew after an exec, so
    // each pass must bind all eleven values: eight from bindRun, then the three below.
    bool ok = q.prepare(QStringLiteral(
        "INSERT INTO journal(user, started_at, tenths, chars, words, symbols, interval_ms, mode, "
        "text_name, questions, \"right\") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; ok && i < entries.size(); ++i) {
        const JournalEntry& e = entries[i];
        bindRun(q, e);
        q.addBindValue(e.textName);
        // A run without a check is stored with NULL, not 0. setUnderstanding looks for that NULL
        // to find a run still to be marked.
        q.addBindValue(e.questions ? QVariant(*e.questions) : QVariant(QMetaType(QMetaType::Int)));
        q.addBindValue(e.right ? QVariant(*e.right) : QVariant(QMetaType(QMetaType::Int)));
        ok = q.exec();
    }
    if (ok && m_db.commit())
        return true;
    // A valid error on the query means that a statement failed; otherwise it was the commit. The
    // reason is read before the rollback, which could replace the connection's last error.
    why = reason(q.lastError().isValid() ? q.lastError() : m_db.lastError());
    m_db.rollback();
    return false;
}

// Gives the runs from the start time on, up to but not including the end, so that two adjoining
// periods never share a run. An invalid time leaves its side open.
std::optional<JournalEntries> SqlJournalStore::entriesFor(const QString& user,
                                                          const QDateTime& from,
                                                          const QDateTime& to, QString& why)
{
    QString sql =
        QStringLiteral("SELECT started_at, tenths, chars, words, symbols, interval_ms, "
                       "mode, text_name, questions, \"right\" FROM journal WHERE user = ?");
    if (from.isValid())
        sql += QStringLiteral(" AND started_at >= ?");
    if (to.isValid())
        sql += QStringLiteral(" AND started_at < ?");
    // The id settles the order of runs with the same start time, so it is the same at each
    // reading.
    sql += QStringLiteral(" ORDER BY started_at, id");
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(sql)) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    // The binds follow the order in which the conditions were appended, and each depends on the
    // same test as its condition. Change one and the other must change too.
    q.addBindValue(user);
    if (from.isValid())
        q.addBindValue(JournalEntry::isoTime(from));
    if (to.isValid())
        q.addBindValue(JournalEntry::isoTime(to));
    if (!q.exec()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    JournalEntries entries;
    while (q.next()) {
        JournalEntry e;
        e.user = user;
        e.startedAt = JournalEntry::fromIsoTime(q.value(0).toString());
        e.tenths = q.value(1).toLongLong();
        e.chars = q.value(2).toLongLong();
        e.words = q.value(3).toLongLong();
        e.symbols = q.value(4).toInt();
        e.intervalMs = q.value(5).toInt();
        const std::optional<JournalEntry::Mode> mode =
            JournalEntry::modeFromName(q.value(6).toString());
        e.textName = JournalEntry::storedName(q.value(7).toString());
        // Both numbers must be there for the run to count as checked; with only one of them, both
        // stay unset.
        if (!q.value(8).isNull() && !q.value(9).isNull()) {
            e.questions = q.value(8).toInt();
            e.right = q.value(9).toInt();
        }
        // A row written by something else that is not an entry is passed over, not changed.
        if (!e.startedAt.isValid() || !mode)
            continue;
        e.mode = *mode;
        entries << e;
    }
    // next() returns false at the end of the rows and on an error alike. Without this test a
    // reading broken off halfway would pass for a complete one.
    if (q.lastError().isValid()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    return entries;
}

std::optional<QList<JournalDays::DaySum>>
SqlJournalStore::daySums(const QString& user, QDate from, JournalDays::Kind kind, QString& why)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // A day holds a row for each kind read on it.
    const bool all = kind == JournalDays::Kind::All;
    // For all kinds the marker becomes empty and the grouping merges the rows of a day: 600 tenths
    // of chunks and 300 of words give one day of 900. For a single kind it adds a third
    // placeholder.
    if (!q.prepare(QStringLiteral("SELECT day, sum(tenths), sum(words), sum(chars), sum(runs), "
                                  "max(best), sum(questions), sum(\"right\") FROM journal_days "
                                  "WHERE user = ? AND day >= ? %1"
                                  "GROUP BY day ORDER BY day")
                       .arg(all ? QString() : QStringLiteral("AND kind = ? ")))) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(user);
    // Compared as text, "0" comes before a day such as "2026-01-05", so an invalid start date
    // takes in the whole history.
    q.addBindValue(from.isValid() ? from.toString(Qt::ISODate) : QStringLiteral("0"));
    // Bound only when the condition on the kind is in the statement; otherwise there would be more
    // values than placeholders.
    if (!all)
        q.addBindValue(kind == JournalDays::Kind::Words ? QStringLiteral("words")
                                                        : QStringLiteral("chunks"));
    if (!q.exec()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    QList<JournalDays::DaySum> days;
    while (q.next()) {
        JournalDays::DaySum d;
        d.date = QDate::fromString(q.value(0).toString(), Qt::ISODate);
        // A row written by something else that is not an entry is passed over.
        if (!d.date.isValid())
            continue;
        d.tenths = q.value(1).toLongLong();
        d.words = q.value(2).toLongLong();
        d.chars = q.value(3).toLongLong();
        d.runs = q.value(4).toInt();
        // max() gives NULL when no row of the day has a best speed, and the field then stays unset
        // instead of showing 0.
        if (!q.value(5).isNull())
            d.bestWordsPerMinute = q.value(5).toDouble();
        d.questions = q.value(6).toLongLong();
        d.right = q.value(7).toLongLong();
        days << d;
    }
    if (q.lastError().isValid()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    return days;
}

// Works in two steps: one row of sums over the user's days, then a walk back through the days to
// count those in a row.
std::optional<JournalDays::Totals> SqlJournalStore::totals(const QString& user, QDate today,
                                                           QString& why)
{
    JournalDays::Totals t;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // The checks' sums too, from the same rows: no run is read.
    const bool summed =
        q.prepare(QStringLiteral(
            "SELECT count(DISTINCT day), total(tenths), total(words), max(best), "
            "total(\"right\"), total(questions), total(understood_words), total(checked_tenths) "
            "FROM journal_days WHERE user = ? AND length(day) = 10")) &&
        (q.addBindValue(user), q.exec()) && q.next();
    // Sums without a GROUP BY give one row even for a user with no days, so an empty journal does
    // not end up here; it yields zeros.
    if (!summed) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    t.days = q.value(0).toInt();
    // SQLite's total() gives a floating-point number, and 0.0 where sum() would give NULL, hence
    // the reading as double and the cast.
    t.tenths = static_cast<qint64>(q.value(1).toDouble());
    t.words = static_cast<qint64>(q.value(2).toDouble());
    // There are 600 tenths of a second in a minute: 9000 tenths are 15 minutes.
    t.minutes = static_cast<double>(t.tenths) / 600.0;
    if (!q.value(3).isNull())
        t.bestWordsPerMinute = q.value(3).toDouble();
    // With no questions asked there is no share to work out, and both fields stay unset. 12 right
    // of 16 gives 0.75; 1500 understood words in 3000 checked tenths give 1500 * 600 / 3000 = 300
    // words a minute.
    if (q.value(5).toDouble() > 0) {
        t.understood = q.value(4).toDouble() / q.value(5).toDouble();
        t.effectiveWordsPerMinute = q.value(6).toDouble() * 600.0 / q.value(7).toDouble();
    }
    q.finish();
    // The days in a row: walked back from today (or yesterday) until one is missing.
    QSqlQuery back(m_db);
    back.setForwardOnly(true);
    // DISTINCT matters because a day can have a row for each kind: its second row would not match
    // the next expected day and would end the walk. Days after today are left out, as one at the
    // top would end it at once.
    if (!back.prepare(QStringLiteral("SELECT DISTINCT day FROM journal_days WHERE user = ? AND day "
                                     "<= ? ORDER BY day DESC"))) {
        why = reason(back.lastError());
        return std::nullopt;
    }
    back.addBindValue(user);
    back.addBindValue(today.toString(Qt::ISODate));
    if (!back.exec()) {
        why = reason(back.lastError());
        return std::nullopt;
    }
    // With today the 10th and rows for the 9th, 8th and 6th, the 9th is taken as yesterday and
    // makes 1, the 8th makes 2, and the 6th is not the expected 7th, so the walk stops at 2.
    QDate expected = today;
    while (back.next()) {
        const QDate day = QDate::fromString(back.value(0).toString(), Qt::ISODate);
        if (day == expected) {
            t.currentRun += 1;
        } else if (t.currentRun == 0 && day == today.addDays(-1)) {
            t.currentRun = 1; // today has none yet
            // Moved to yesterday so that the common step below goes on to the day before it.
            expected = day;
        } else {
            break;
        }
        expected = expected.addDays(-1);
    }
    if (back.lastError().isValid()) {
        why = reason(back.lastError());
        return std::nullopt;
    }
    return t;
}

// Marks one run with the result of its check. The run is found by its stored values, as an entry
// carries no id; of several equal ones the oldest unmarked is taken, and a run already marked is
// not overwritten. Finding no such run is not reported as a failure.
bool SqlJournalStore::setUnderstanding(const JournalEntry& e, int questions, int right,
                                       QString& why)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral(
            "UPDATE journal SET questions = ?, \"right\" = ? WHERE id = (SELECT id FROM journal "
            "WHERE user = ? AND started_at = ? AND tenths = ? AND chars = ? AND words = ? AND "
            "symbols = ? AND interval_ms = ? AND mode = ? AND questions IS NULL "
            "ORDER BY id LIMIT 1)"))) {
        why = reason(q.lastError());
        return false;
    }
    // These two come before bindRun because the SET placeholders stand ahead of those in the
    // subquery.
    q.addBindValue(questions);
    q.addBindValue(right);
    bindRun(q, e);
    if (!q.exec()) {
        why = reason(q.lastError());
        return false;
    }
    return true;
}

// Stores the sentences of one check under a common number and drops the user's oldest checks, in
// one transaction, so that a failure leaves the earlier checks as they were.
bool SqlJournalStore::keepAsked(const QString& user, const QStringList& asked, QString& why)
{
    if (!m_db.transaction()) {
        why = reason(m_db.lastError());
        return false;
    }
    QSqlQuery q(m_db);
    bool ok = q.prepare(
        QStringLiteral("INSERT INTO asked_sentences SELECT ?, coalesce(max(check_no), 0) + 1, ? "
                       "FROM asked_sentences WHERE user = ?"));
    // One check number for all its sentences: the first takes the next, the others the same.
    for (qsizetype i = 0; ok && i < asked.size(); ++i) {
        // If the highest number was 7, the first sentence is stored as 8. The first statement
        // would then give the second one 9, so from here on the highest number is used as it is.
        if (i == 1)
            ok = q.prepare(QStringLiteral("INSERT INTO asked_sentences SELECT ?, max(check_no), ? "
                                          "FROM asked_sentences WHERE user = ?"));
        q.addBindValue(user);
        q.addBindValue(asked.at(i));
        q.addBindValue(user);
        ok = ok && q.exec();
    }
    // Only the checks the next ones look at are kept.
    QSqlQuery old(m_db);
    // With 25 as the latest check, those up to 25 - 20 = 5 are deleted and 6 to 25 stay. For a
    // user without rows the maximum is NULL, the comparison matches nothing and nothing is
    // deleted.
    ok = ok &&
         old.prepare(
             QStringLiteral("DELETE FROM asked_sentences WHERE user = ? AND check_no <= "
                            "(SELECT max(check_no) FROM asked_sentences WHERE user = ?) - ?")) &&
         (old.addBindValue(user), old.addBindValue(user), old.addBindValue(keptChecks), old.exec());
    if (ok && m_db.commit())
        return true;
    // The deletion runs only after the inserts have succeeded, so the errors are tried in the
    // order of the steps, with the commit last.
    why = reason(q.lastError().isValid()     ? q.lastError()
                 : old.lastError().isValid() ? old.lastError()
                                             : m_db.lastError());
    m_db.rollback();
    return false;
}

std::optional<QSet<QString>> SqlJournalStore::askedLately(const QString& user, int checks,
                                                          QString& why)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // With 25 as the latest check and 3 asked for, the numbers above 22 match: 23, 24 and 25.
    // keepAsked limits how far back this can reach. No checks yet gives an empty set, not a
    // failure.
    if (!q.prepare(QStringLiteral(
            "SELECT sentence FROM asked_sentences WHERE user = ? AND check_no > "
            "(SELECT coalesce(max(check_no), 0) FROM asked_sentences WHERE user = ?) - ?")) ||
        (q.addBindValue(user), q.addBindValue(user), q.addBindValue(checks), !q.exec())) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    QSet<QString> keys;
    while (q.next())
        keys.insert(q.value(0).toString());
    return keys;
}

std::optional<QList<double>> SqlJournalStore::lastShares(const QString& user, int checks,
                                                         QString& why)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Multiplying by 1.0 keeps SQLite from dividing whole numbers: 3 of 4 would give 0 instead of
    // 0.75. Runs with no questions are left out, so nothing is divided by zero.
    if (!q.prepare(QStringLiteral(
            "SELECT \"right\" * 1.0 / questions FROM journal WHERE user = ? AND questions > 0 "
            "AND \"right\" IS NOT NULL ORDER BY started_at DESC, id DESC LIMIT ?")) ||
        (q.addBindValue(user), q.addBindValue(checks), !q.exec())) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    // The newest checks have to come first for LIMIT to pick them; prepending turns them round, so
    // the list runs from the oldest to the newest.
    QList<double> shares;
    while (q.next())
        shares.prepend(q.value(0).toDouble());
    return shares;
}

std::optional<JournalGoals> SqlJournalStore::goals(const QString& user, QString& why)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!q.prepare(
            QStringLiteral("SELECT daily_minutes, words_per_minute FROM goals WHERE user = ?"))) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(user);
    if (!q.exec()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    // A user with no row gets the goals as JournalGoals sets them up, which is not a failure.
    // Negative stored numbers are read as 0.
    JournalGoals g;
    if (q.next()) {
        g.dailyMinutes = std::max(0, q.value(0).toInt());
        g.wordsPerMinute = std::max(0, q.value(1).toInt());
    }
    return g;
}

bool SqlJournalStore::setGoals(const QString& user, const JournalGoals& goals, QString& why)
{
    QSqlQuery q(m_db);
    // Keeps one row for each user: a second call replaces both numbers. The conflict clause needs
    // a unique user column in the table.
    if (!q.prepare(QStringLiteral("INSERT INTO goals VALUES(?, ?, ?) ON CONFLICT(user) DO UPDATE "
                                  "SET daily_minutes = excluded.daily_minutes, "
                                  "words_per_minute = excluded.words_per_minute"))) {
        why = reason(q.lastError());
        return false;
    }
    q.addBindValue(user);
    q.addBindValue(goals.dailyMinutes);
    q.addBindValue(goals.wordsPerMinute);
    if (!q.exec()) {
        why = reason(q.lastError());
        return false;
    }
    return true;
}

std::optional<QList<JournalText>> SqlJournalStore::texts(const QString& user, QString& why)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    // Only runs long enough and with words add to the time and words of a text. The condition sits
    // inside the sums, not in WHERE, so that a shorter run still lists its text and counts for
    // when it was last read.
    const QString counts =
        QStringLiteral("tenths >= %1 AND words > 0").arg(JournalDays::countedRunMinimumTenths);
    if (!q.prepare(QStringLiteral("SELECT text_name, max(started_at), "
                                  "total(CASE WHEN %1 THEN tenths END), "
                                  "total(CASE WHEN %1 THEN words END) "
                                  "FROM journal WHERE user = ? GROUP BY text_name")
                       .arg(counts))) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(user);
    if (!q.exec()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    // An old clipboard name and the new one are one text.
    QMap<QString, JournalText> byName;
    while (q.next()) {
        const QString name = JournalEntry::storedName(q.value(0).toString());
        JournalText& t = byName[name];
        t.name = name;
        const QDateTime last = JournalEntry::fromIsoTime(q.value(1).toString());
        // Several stored names can lead to the same entry, so the later time wins here while the
        // times and words below are added up.
        if (!t.lastRead.isValid() || last > t.lastRead)
            t.lastRead = last;
        t.tenths += static_cast<qint64>(q.value(2).toDouble());
        t.words += static_cast<qint64>(q.value(3).toDouble());
    }
    if (q.lastError().isValid()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    // The places are kept by the book's path; the journal knows the file's name. A name seen in
    // two folders takes the place kept last.
    QSqlQuery p(m_db);
    p.setForwardOnly(true);
    // The places are an extra: if this query fails, the texts are still returned, without their
    // percentages. Sorting by kept_on lets a later place overwrite an earlier one of the same file
    // name.
    if (p.prepare(QStringLiteral("SELECT b.path, p.percent FROM places p JOIN books b "
                                 "ON b.id = p.book WHERE p.user = ? ORDER BY p.kept_on")) &&
        (p.addBindValue(user), p.exec())) {
        while (p.next()) {
            const auto it = byName.find(QFileInfo(p.value(0).toString()).fileName());
            if (it != byName.end())
                it->percent = p.value(1).toDouble();
        }
    }
    // QMap keeps its keys sorted, so the texts come out in the order of their names.
    return byName.values();
}

// Deletes a single run, found by the same eight values as in setUnderstanding but whether checked
// or not. Of equal runs only the one with the lowest id goes, and finding none still returns true.
bool SqlJournalStore::remove(const JournalEntry& e, QString& why)
{
    QSqlQuery q(m_db);
    if (!q.prepare(QStringLiteral(
            "DELETE FROM journal WHERE id = (SELECT id FROM journal WHERE user = ? AND "
            "started_at = ? AND tenths = ? AND chars = ? AND words = ? AND symbols = ? AND "
            "interval_ms = ? AND mode = ? ORDER BY id LIMIT 1)"))) {
        why = reason(q.lastError());
        return false;
    }
    bindRun(q, e);
    if (!q.exec()) {
        why = reason(q.lastError());
        return false;
    }
    return true;
}

std::optional<qint64> SqlJournalStore::count(const QString& user, QString& why)
{
    QSqlQuery q(m_db);
    // count(*) gives a row even when there are no runs, so that case returns 0. Rows which
    // entriesFor passes over are counted too.
    if (!q.prepare(QStringLiteral("SELECT count(*) FROM journal WHERE user = ?")) ||
        (q.addBindValue(user), !q.exec()) || !q.next()) {
        why = reason(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

// Deletes the user's runs alone; the statement does not touch the goals or the asked sentences.
bool SqlJournalStore::clear(const QString& user, QString& why)
{
    if (!m_db.transaction()) {
        why = reason(m_db.lastError());
        return false;
    }
    QSqlQuery q(m_db);
    const bool ok = q.prepare(QStringLiteral("DELETE FROM journal WHERE user = ?")) &&
                    (q.addBindValue(user), q.exec());
    if (ok && m_db.commit())
        return true;
    why = reason(q.lastError().isValid() ? q.lastError() : m_db.lastError());
    m_db.rollback();
    return false;
}
