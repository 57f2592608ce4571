// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/Journal.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "journal/JournalStore.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"

#include <QFileInfo>

#include <algorithm>

Journal::Journal(AppState& state, const ReadingSession& sessionRef, Platform& platformRef,
                 StoreOpener opener)
    : st(state), platform(platformRef), session(sessionRef), m_opener(std::move(opener))
{
}

Journal::~Journal() = default;

qint64 Journal::tenthsNow() const
{
    // The run's total never goes back; its minute is carried by one timer, its tenths by the
    // other, so the two together count every tick once.
    return static_cast<qint64>(st.totalMinutes) * 600 + st.totalTenths;
}

JournalRecorder::Setting Journal::setting() const
{
    JournalRecorder::Setting s;
    s.symbols = session.symbols();
    s.intervalMs = session.interval();
    s.mode = session.isRandom() ? JournalEntry::Mode::Accidental : JournalEntry::Mode::Fixed;
    s.textName = session.isClipboard() ? JournalEntry::clipboardName()
                                       : QFileInfo(session.path()).fileName();
    return s;
}

void Journal::RunStarted()
{
    if (!st.loggedIn)
        return;
    m_recorder.start(st.userName, platform.localDateTime(), tenthsNow(), setting());
}

void Journal::ChunkShown(QStringView shown)
{
    const JournalRecorder::Setting now = setting();
    // The clock is read on a tick only when the entry splits there.
    const QDateTime at = m_recorder.splitsOn(now) ? platform.localDateTime() : QDateTime();
    const ReadingSession::ShownParts parts = session.shownParts();
    const JournalRecorder::Counts counts =
        JournalRecorder::countsOf(shown, parts.continuesWord, parts.blankAdded, parts.shownBefore);
    if (const std::optional<JournalEntry> closed =
            m_recorder.chunk(at, tenthsNow(), now, counts.chars, counts.words))
        keep(*closed);
}

void Journal::ParametersChanged()
{
    if (m_recorder.running())
        m_recorder.settingChanged(platform.localDateTime(), tenthsNow());
}

void Journal::RunStopped()
{
    if (const std::optional<JournalEntry> closed = m_recorder.stop(tenthsNow()))
        keep(*closed);
}

void Journal::UserRegistered()
{
    RunStopped();
    write(m_waiting);
    m_waiting.clear();
    if (m_waitingGoals) {
        QString why;
        if (JournalStore* s = store(); s && !s->setGoals(st.userName, *m_waitingGoals, why))
            fail(why);
        m_waitingGoals.reset();
    }
}

void Journal::keep(const JournalEntry& entry)
{
    if (st.isNewUser)
        m_waiting.append(entry);
    else
        write({entry});
}

void Journal::write(const JournalEntries& entries)
{
    if (entries.isEmpty())
        return;
    JournalStore* s = store();
    QString why;
    if (s && !s->add(entries, why))
        fail(why);
}

JournalEntries Journal::entries()
{
    JournalEntries all;
    if (!st.loggedIn)
        return all;
    // A new user has nothing kept yet; the store is not opened for them before they register.
    if (!st.isNewUser) {
        if (JournalStore* s = store()) {
            QString why;
            if (std::optional<JournalEntries> kept = s->entriesFor(st.userName, {}, {}, why))
                all = *kept;
            else
                fail(why);
        }
    }
    all += m_waiting;
    std::stable_sort(all.begin(), all.end(), [](const JournalEntry& a, const JournalEntry& b) {
        return a.startedAt < b.startedAt;
    });
    return all;
}

JournalEntries Journal::entriesOn(QDate day)
{
    JournalEntries on;
    if (!st.loggedIn)
        return on;
    if (!st.isNewUser) {
        if (JournalStore* s = store()) {
            QString why;
            if (std::optional<JournalEntries> kept =
                    s->entriesFor(st.userName, QDateTime(day, QTime(0, 0)),
                                  QDateTime(day.addDays(1), QTime(0, 0)), why))
                on = *kept;
            else
                fail(why);
        }
    }
    for (const JournalEntry& e : m_waiting)
        if (e.startedAt.date() == day)
            on << e;
    return on;
}

QList<JournalDays::DaySum> Journal::daySums(QDate from)
{
    QList<JournalDays::DaySum> sums;
    if (!st.loggedIn)
        return sums;
    if (!st.isNewUser) {
        if (JournalStore* s = store()) {
            QString why;
            if (std::optional<QList<JournalDays::DaySum>> kept = s->daySums(st.userName, from, why))
                sums = *kept;
            else
                fail(why);
        }
    }
    QList<JournalDays::DaySum> waiting = JournalDays::sumByDay(m_waiting);
    if (from.isValid())
        waiting.removeIf([from](const JournalDays::DaySum& d) { return d.date < from; });
    return JournalDays::merged(sums, waiting);
}

JournalDays::Totals Journal::totals(QDate today)
{
    // A new user's runs all wait in memory; a known user's are all in the store.
    if (!st.loggedIn || st.isNewUser)
        return JournalDays::totals(m_waiting, today);
    if (JournalStore* s = store()) {
        QString why;
        if (std::optional<JournalDays::Totals> t = s->totals(st.userName, today, why))
            return *t;
        fail(why);
    }
    return JournalDays::totals(m_waiting, today);
}

void Journal::remove(const JournalEntry& entry)
{
    if (!st.loggedIn)
        return;
    if (st.isNewUser) {
        m_waiting.removeOne(entry);
        return;
    }
    QString why;
    if (JournalStore* s = store(); s && !s->remove(entry, why))
        fail(why);
}

qint64 Journal::count()
{
    if (!st.loggedIn)
        return 0;
    qint64 n = m_waiting.size();
    if (!st.isNewUser) {
        if (JournalStore* s = store()) {
            QString why;
            if (std::optional<qint64> kept = s->count(st.userName, why))
                n += *kept;
            else
                fail(why);
        }
    }
    return n;
}

void Journal::clear()
{
    if (!st.loggedIn)
        return;
    m_waiting.clear();
    if (st.isNewUser)
        return;
    QString why;
    if (JournalStore* s = store(); s && !s->clear(st.userName, why))
        fail(why);
}

QList<JournalText> Journal::texts()
{
    QList<JournalText> all;
    if (!st.loggedIn)
        return all;
    if (!st.isNewUser) {
        if (JournalStore* s = store()) {
            QString why;
            if (std::optional<QList<JournalText>> kept = s->texts(st.userName, why))
                all = *kept;
            else
                fail(why);
        }
    }
    for (const JournalEntry& e : m_waiting) {
        auto it = std::find_if(all.begin(), all.end(),
                               [&e](const JournalText& t) { return t.name == e.textName; });
        if (it == all.end()) {
            all.append(JournalText{e.textName, e.startedAt, 0, 0, std::nullopt});
            it = all.end() - 1;
        }
        it->lastRead = std::max(it->lastRead, e.startedAt);
        if (JournalDays::counts(e)) {
            it->tenths += e.tenths;
            it->words += e.words;
        }
    }
    return all;
}

JournalGoals Journal::goals()
{
    if (!st.loggedIn)
        return {};
    if (st.isNewUser)
        return m_waitingGoals.value_or(JournalGoals{});
    if (JournalStore* s = store()) {
        QString why;
        if (std::optional<JournalGoals> g = s->goals(st.userName, why))
            return *g;
        fail(why);
    }
    return {};
}

void Journal::setGoals(const JournalGoals& goals)
{
    if (!st.loggedIn)
        return;
    if (st.isNewUser) {
        m_waitingGoals = goals;
        return;
    }
    QString why;
    if (JournalStore* s = store(); s && !s->setGoals(st.userName, goals, why))
        fail(why);
}

JournalStore* Journal::store()
{
    if (m_failed)
        return nullptr;
    if (!m_store) {
        QString why;
        m_store = m_opener ? m_opener(why) : nullptr;
        // Without a reason the store's owner has told the user already.
        if (!m_store && why.isEmpty())
            m_failed = true;
        else if (!m_store)
            fail(why);
    }
    return m_store.get();
}

void Journal::fail(const QString& why)
{
    if (m_failed)
        return;
    m_failed = true;
    m_store.reset();
    platform.messageBox(Texts::journalUnavailable.translated() + why, Platform::OkCritical,
                        Texts::error.translated());
}
