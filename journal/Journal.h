// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalDays.h"
#include "journal/JournalRecorder.h"
#include "journal/JournalStore.h"
#include "journal/MemoryJournalStore.h"

#include <QStringView>

#include <functional>
#include <memory>

struct AppState;
class ReadingSession;
class JournalStore;
class Platform;

// The training journal of the logged-in user: the session's runs and chunks are reported to it, the
// entries go to the store as they close. A new user's wait in memory until the registration
// question at exit: kept on Yes, gone with the process otherwise. A store that cannot be used
// is said once; reading then goes on without a journal.
class Journal {
public:
    // Opens the store at its first use; nothing, with the reason, when it cannot be used.
    using StoreOpener = std::function<std::unique_ptr<JournalStore>(QString& why)>;
    Journal(AppState& state, const ReadingSession& session, Platform& platformRef,
            StoreOpener opener);
    ~Journal();

    // The reading timers started: a run opens.
    void RunStarted();
    // A chunk is shown in the field.
    void ChunkShown(QStringView shown);
    // The amount of symbols or the time of demonstration changed; the run may go on.
    void ParametersChanged();
    // The reading timers stopped: the run's entry closes.
    void RunStopped();
    // The new user registered at exit: the entries of this run are kept.
    void UserRegistered();

    // The user's entries, kept and waiting, oldest first.
    JournalEntries entries();
    // The user's entries started on `day`, kept and waiting, oldest first.
    JournalEntries entriesOn(QDate day);
    // The user's days of training from `from` on (all when invalid), kept and waiting, oldest
    // first, and the totals of all of them: summed by the store, so no entry is read.
    QList<JournalDays::DaySum> daySums(QDate from, JournalDays::Kind kind = JournalDays::Kind::All);
    JournalDays::Totals totals(QDate today);
    // Takes one run away, kept or waiting; how many runs there are; takes all of them away.
    void remove(const JournalEntry& entry);
    qint64 count();
    void clear();
    // The texts the user read, kept and waiting.
    QList<JournalText> texts();
    // The user's goals; a new user's wait in memory with the entries until the registration.
    JournalGoals goals();
    void setGoals(const JournalGoals& goals);
    // The entry that closed last in this program run, the one a check of understanding goes to.
    const std::optional<JournalEntry>& lastEntry() const { return m_last; }
    // The check made after that run, with the keys of the sentences it asked.
    void keepCheck(int questions, int right, const QStringList& asked);
    // The sentences of the user's last checks, and the shares right of the last ones.
    QSet<QString> askedLately();
    QList<double> lastShares();
    // The reading time counted so far in this program run, in tenths.
    qint64 tenthsNow() const;

private:
    JournalRecorder::Setting setting() const;
    void keep(const JournalEntry& entry);
    // The store of the user's runs: the waiting one of a new user, else the kept one.
    JournalStore* store();
    JournalStore* kept();
    // One question to the store, or one change of it; a failure is said once.
    template <typename T, typename Query> T ask(Query query);
    template <typename Change> void act(Change change);
    void fail(const QString& why);

    AppState& st;
    Platform& platform;
    const ReadingSession& session;
    StoreOpener m_opener;
    std::unique_ptr<JournalStore> m_store;
    bool m_failed = false;
    JournalRecorder m_recorder;
    MemoryJournalStore m_waiting;
    std::optional<JournalEntry>
        m_last; // a new user's runs and goals, until the registration answer
};
