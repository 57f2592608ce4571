// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/MemoryJournalStore.h"

#include <algorithm>

// Keeps the runs, goals and asked sentences of a single user in lists, so the user names passed in
// are ignored by the queries and changes alike. Entries stay sorted by their start, which gives
// the range query its order and lets the latest checks be found from the back. In the end moveTo()
// hands everything to another store under the user name given there, emptying this one as it goes.
bool MemoryJournalStore::add(const JournalEntries& entries, QString&)
{
    m_entries += entries;
    // Stable, so runs started in the same second stay in the order they were added.
    std::stable_sort(
        m_entries.begin(), m_entries.end(),
        [](const JournalEntry& a, const JournalEntry& b) { return a.startedAt < b.startedAt; });
    return true;
}

std::optional<JournalEntries> MemoryJournalStore::entriesFor(const QString&, const QDateTime& from,
                                                             const QDateTime& to, QString&)
{
    JournalEntries in;
    for (const JournalEntry& e : m_entries)
        if ((!from.isValid() || e.startedAt >= from) && (!to.isValid() || e.startedAt < to))
            in << e;
    return in;
}

std::optional<QList<JournalDays::DaySum>>
MemoryJournalStore::daySums(const QString&, QDate from, JournalDays::Kind kind, QString&)
{
    QList<JournalDays::DaySum> sums = JournalDays::sumByDay(m_entries, kind);
    if (from.isValid())
        sums.removeIf([from](const JournalDays::DaySum& d) { return d.date < from; });
    return sums;
}

std::optional<JournalDays::Totals> MemoryJournalStore::totals(const QString&, QDate today, QString&)
{
    return JournalDays::totals(m_entries, today);
}

// The entry must be equal in every field, its check included; when none is, nothing changes and
// the call still succeeds.
bool MemoryJournalStore::remove(const JournalEntry& entry, QString&)
{
    m_entries.removeOne(entry);
    return true;
}

std::optional<qint64> MemoryJournalStore::count(const QString&, QString&)
{
    return m_entries.size();
}

bool MemoryJournalStore::clear(const QString&, QString&)
{
    m_entries.clear();
    return true;
}

std::optional<QList<JournalText>> MemoryJournalStore::texts(const QString&, QString&)
{
    QList<JournalText> all;
    for (const JournalEntry& e : m_entries) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&e](const JournalText& t) { return t.name == e.textName; });
        if (it == all.end()) {
            all.append(JournalText{e.textName, e.startedAt, 0, 0, std::nullopt});
            // Appending may move the list's storage, so the iterator is taken anew; the new text
            // then gets its sums below like a known one.
            it = all.end() - 1;
        }
        // A run that does not count still moves the last reading, and can be the only one its text
        // has.
        it->lastRead = std::max(it->lastRead, e.startedAt);
        if (JournalDays::counts(e)) {
            it->tenths += e.tenths;
            it->words += e.words;
        }
    }
    return all;
}

bool MemoryJournalStore::setUnderstanding(const JournalEntry& entry, int questions, int right,
                                          QString&)
{
    // Equality covers the questions and right answers too, so the entry is looked up as it was
    // before its check. Of two equal runs, the second is found once the first has its score.
    const auto it = std::find(m_entries.begin(), m_entries.end(), entry);
    if (it != m_entries.end()) {
        it->questions = questions;
        it->right = right;
    }
    return true;
}

bool MemoryJournalStore::keepAsked(const QString&, const QStringList& asked, QString&)
{
    m_asked.append(asked);
    return true;
}

std::optional<QSet<QString>> MemoryJournalStore::askedLately(const QString&, int checks, QString&)
{
    QSet<QString> keys;
    // With 3 checks kept and 5 wanted, 3 - 5 is raised to 0 and all three are taken.
    for (qsizetype i = std::max<qsizetype>(0, m_asked.size() - checks); i < m_asked.size(); ++i)
        for (const QString& k : m_asked.at(i))
            keys.insert(k);
    return keys;
}

std::optional<QList<double>> MemoryJournalStore::lastShares(const QString&, int checks, QString&)
{
    QList<double> shares;
    // Runs without a share do not use up the limit: for 0.5, none, 0.8 and 1.0 with 2 checks, the
    // walk from the newest takes 1.0, then puts 0.8 before it.
    for (auto it = m_entries.crbegin(); it != m_entries.crend() && shares.size() < checks; ++it)
        if (const std::optional<double> share = it->understood())
            shares.prepend(*share);
    return shares;
}

std::optional<JournalGoals> MemoryJournalStore::goals(const QString&, QString&)
{
    return m_goals.value_or(JournalGoals{});
}

bool MemoryJournalStore::setGoals(const QString&, const JournalGoals& goals, QString&)
{
    m_goals = goals;
    return true;
}

bool MemoryJournalStore::moveTo(JournalStore& store, const QString& user, QString& why)
{
    if (!m_entries.isEmpty() && !store.add(m_entries, why))
        return false;
    // What the store has taken is dropped at once, so a call repeated after a later refusal does
    // not add these runs twice.
    m_entries.clear();
    // The entries took their scores along; the sentences asked go one check at a time.
    while (!m_asked.isEmpty()) {
        if (!store.keepAsked(user, m_asked.first(), why))
            return false;
        m_asked.removeFirst();
    }
    // Goals never set are not written, so a store's own stay as they are.
    if (m_goals && !store.setGoals(user, *m_goals, why))
        return false;
    m_goals.reset();
    return true;
}
