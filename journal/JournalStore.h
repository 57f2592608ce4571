// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalDays.h"
#include "journal/JournalEntry.h"

#include <QSet>
#include <QStringList>

#include <optional>

// Where journal entries are kept. Every call tells the reason when it fails, so the caller can
// say it once and go on without a journal.
// A user's goals: minutes of reading a day and a speed in words a minute; 0 is no goal.
struct JournalGoals {
    int dailyMinutes = 0;
    int wordsPerMinute = 0;
    bool operator==(const JournalGoals&) const = default;
};

// A text the user read: its name as stored, the start of its last run, the reading time and
// words of its runs that count, and the share of it read at its place, when one is kept.
struct JournalText {
    QString name;
    QDateTime lastRead;
    qint64 tenths = 0;
    qint64 words = 0;
    std::optional<double> percent;
};

class JournalStore {
public:
    virtual ~JournalStore() = default;

    // Adds the entries, all or none.
    virtual bool add(const JournalEntries& entries, QString& why) = 0;
    // The user's entries started in [from, to), oldest first; an invalid bound is open.
    virtual std::optional<JournalEntries> entriesFor(const QString& user, const QDateTime& from,
                                                     const QDateTime& to, QString& why) = 0;
    // The user's runs of the kind that count, summed by the day they started: the days with
    // training from `from` on (all when it is invalid), oldest first.
    virtual std::optional<QList<JournalDays::DaySum>>
    daySums(const QString& user, QDate from, JournalDays::Kind kind, QString& why) = 0;
    // The totals of all the user's days, as JournalDays::totals counts them.
    virtual std::optional<JournalDays::Totals> totals(const QString& user, QDate today,
                                                      QString& why) = 0;
    // Takes one run away: the first row that is this entry.
    virtual bool remove(const JournalEntry& entry, QString& why) = 0;
    // How many runs the user has, and taking them all away.
    virtual std::optional<qint64> count(const QString& user, QString& why) = 0;
    virtual bool clear(const QString& user, QString& why) = 0;
    // The texts the user read, in no order.
    virtual std::optional<QList<JournalText>> texts(const QString& user, QString& why) = 0;
    // The check of understanding made after a run, kept in the first row that is the entry (as
    // it was added, unchecked).
    virtual bool setUnderstanding(const JournalEntry& entry, int questions, int right,
                                  QString& why) = 0;
    // The keys of the sentences one check asked, kept as the user's latest check.
    virtual bool keepAsked(const QString& user, const QStringList& asked, QString& why) = 0;
    // The keys of the sentences asked in the user's last `checks` checks.
    virtual std::optional<QSet<QString>> askedLately(const QString& user, int checks,
                                                     QString& why) = 0;
    // The shares right of the user's last `checks` checks, the last one last.
    virtual std::optional<QList<double>> lastShares(const QString& user, int checks,
                                                    QString& why) = 0;
    // The user's goals (none set: zeros), and setting them.
    virtual std::optional<JournalGoals> goals(const QString& user, QString& why) = 0;
    virtual bool setGoals(const QString& user, const JournalGoals& goals, QString& why) = 0;
};
