// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalStore.h"

#include <QSqlDatabase>

#include <memory>

// The journal table of the program's SQLite database:
//   journal(id, user, started_at, tenths, chars, words, symbols, interval_ms, mode, text_name,
//           questions, right)
// the sentences of each user's latest checks of understanding:
//   asked_sentences(user, check_no, sentence)
// and its sums by day, which the database keeps as rows are added, changed or removed:
//   journal_days(user, day, kind, tenths, words, chars, runs, best, questions, right,
//                checked_tenths, understood_words), kind 'chunks' or 'words', the last four
//   those of the day's checks: questions, right answers, the time and the words understood
//   of the runs checked

// and the users' goals: goals(user, daily_minutes, words_per_minute)
// The database is opened, versioned and closed by its owner; this only reads and adds rows.
class SqlJournalStore : public JournalStore {
public:
    explicit SqlJournalStore(QSqlDatabase database);

    bool add(const JournalEntries& entries, QString& why) override;
    std::optional<JournalEntries> entriesFor(const QString& user, const QDateTime& from,
                                             const QDateTime& to, QString& why) override;
    std::optional<QList<JournalDays::DaySum>>
    daySums(const QString& user, QDate from, JournalDays::Kind kind, QString& why) override;
    std::optional<JournalDays::Totals> totals(const QString& user, QDate today,
                                              QString& why) override;
    std::optional<QList<JournalText>> texts(const QString& user, QString& why) override;
    bool remove(const JournalEntry& entry, QString& why) override;
    std::optional<qint64> count(const QString& user, QString& why) override;
    bool clear(const QString& user, QString& why) override;
    bool setUnderstanding(const JournalEntry& entry, int questions, int right,
                          QString& why) override;
    bool keepAsked(const QString& user, const QStringList& asked, QString& why) override;
    std::optional<QSet<QString>> askedLately(const QString& user, int checks,
                                             QString& why) override;
    std::optional<QList<double>> lastShares(const QString& user, int checks, QString& why) override;
    std::optional<JournalGoals> goals(const QString& user, QString& why) override;
    bool setGoals(const QString& user, const JournalGoals& goals, QString& why) override;

    // Opens (or creates) the program's database file, checked and migrated as the program opens
    // it. A file that is not such a database is left as it is and gives the reason.
    static std::unique_ptr<JournalStore> openFile(const QString& path, QString& why);

private:
    QSqlDatabase m_db;
};
