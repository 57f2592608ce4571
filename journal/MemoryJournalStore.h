// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalStore.h"

// A journal kept in memory for one user: a new user's runs and goals wait here until the
// registration question at exit, and are read as any store's are. It never fails.
class MemoryJournalStore final : public JournalStore {
public:
    bool add(const JournalEntries& entries, QString& why) override;
    std::optional<JournalEntries> entriesFor(const QString& user, const QDateTime& from,
                                             const QDateTime& to, QString& why) override;
    std::optional<QList<JournalDays::DaySum>>
    daySums(const QString& user, QDate from, JournalDays::Kind kind, QString& why) override;
    std::optional<JournalDays::Totals> totals(const QString& user, QDate today,
                                              QString& why) override;
    bool remove(const JournalEntry& entry, QString& why) override;
    std::optional<qint64> count(const QString& user, QString& why) override;
    bool clear(const QString& user, QString& why) override;
    std::optional<QList<JournalText>> texts(const QString& user, QString& why) override;
    bool setUnderstanding(const JournalEntry& entry, int questions, int right,
                          QString& why) override;
    bool keepAsked(const QString& user, const QStringList& asked, QString& why) override;
    std::optional<QSet<QString>> askedLately(const QString& user, int checks,
                                             QString& why) override;
    std::optional<QList<double>> lastShares(const QString& user, int checks, QString& why) override;
    std::optional<JournalGoals> goals(const QString& user, QString& why) override;
    bool setGoals(const QString& user, const JournalGoals& goals, QString& why) override;

    // Hands everything kept to `store`, as one addition, and forgets it; false, with the
    // reason, when the store refuses (nothing is forgotten then).
    bool moveTo(JournalStore& store, const QString& user, QString& why);

    bool isEmpty() const { return m_entries.isEmpty() && !m_goals && m_asked.isEmpty(); }

private:
    JournalEntries m_entries; // oldest first
    std::optional<JournalGoals> m_goals;
    QList<QStringList> m_asked; // the sentences of each check, oldest first
};
