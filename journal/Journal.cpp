// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/Journal.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "journal/JournalStore.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "reading/UnderstandingCheck.h"
#include "reading/WordRule.h"

#include <QFileInfo>

#include <algorithm>

// Turns the events of a reading session into journal entries and answers questions about them for
// the logged-in user. RunStarted() opens an entry in the recorder, ChunkShown() feeds it and can
// get back an entry that closed on a split, and RunStopped() closes the last one; both hand a
// closed entry to keep(). Queries go through ask() and edits through act(), which get their store
// from store(): the one in memory for a new user, else the one opened on demand by kept(). The
// first failure reaches the user through fail(), after which the opened store stays off for the
// life of the object.
Journal::Journal(AppState& state, const ReadingSession& sessionRef, Platform& platformRef,
                 StoreOpener opener)
    : st(state), platform(platformRef), session(sessionRef), m_opener(std::move(opener))
{
}

Journal::~Journal() = default;

// Minutes are widened before the product, so it is computed in 64 bits: 2 minutes and 35 tenths
// give 2 * 600 + 35 = 1235.
qint64 Journal::tenthsNow() const
{
    // The run's total never goes back; its minute is carried by one timer, its tenths by the
    // other, so the two together count every tick once.
    return static_cast<qint64>(st.totalMinutes) * 600 + st.totalTenths;
}

// Built afresh from the session at each call, so a change of rule, size, interval or text is seen
// by the next chunk.
JournalRecorder::Setting Journal::setting() const
{
    JournalRecorder::Setting s;
    s.intervalMs = session.interval();
    // The word rule is asked first: under it `symbols` holds words a piece, not characters, and
    // the random or fixed position is not recorded.
    if (const auto* words = dynamic_cast<const WordRule*>(&session.rule())) {
        s.symbols = words->words();
        s.mode = JournalEntry::Mode::Words;
    } else {
        s.symbols = session.symbols();
        s.mode = session.isRandom() ? JournalEntry::Mode::Accidental : JournalEntry::Mode::Fixed;
    }
    // Only the file's name is kept, without its folder, so texts of the same name in different
    // folders look alike here.
    s.textName = session.isClipboard() ? JournalEntry::clipboardName()
                                       : QFileInfo(session.path()).fileName();
    return s;
}

// Without a login no run is opened. The user's name is handed over here, at the start of the run.
void Journal::RunStarted()
{
    if (!st.loggedIn)
        return;
    m_recorder.start(st.userName, platform.localDateTime(), tenthsNow(), setting());
}

void Journal::ChunkShown(QStringView shown)
{
    // Taken once and used both for the split test and for the chunk, so the two cannot disagree.
    // When there is no split, `at` goes on as an invalid time.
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

// Outside a run there is nothing to tell the recorder, and the clock is not read.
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
    // A run still open is closed first, so that its entry is stored too, whichever store is
    // current at that moment.
    RunStopped();
    // With nothing waiting the database is not opened here.
    if (m_waiting.isEmpty())
        return;
    QString why;
    // kept() is asked directly, not store(), which would return the waiting store itself while the
    // user still counts as new.
    if (JournalStore* s = kept(); s && !m_waiting.moveTo(*s, st.userName, why))
        fail(why);
}

void Journal::keepCheck(int questions, int right, const QStringList& asked)
{
    if (!m_last)
        return;
    // The asked sentences are stored only if the result was: a failure of the first step skips the
    // second, and one message covers both.
    act([&](JournalStore& s, QString& why) {
        return s.setUnderstanding(*m_last, questions, right, why) &&
               s.keepAsked(st.userName, asked, why);
    });
    // Cleared even when storing failed, and only after act() has run, because the change reads
    // `*m_last`.
    m_last.reset(); // one check a run
}

QSet<QString> Journal::askedLately()
{
    return ask<QSet<QString>>([this](JournalStore& s, QString& why) {
        return s.askedLately(st.userName, UnderstandingCheck::rememberedChecks, why);
    });
}

QList<double> Journal::lastShares()
{
    // The suggestion looks at the last two.
    return ask<QList<double>>(
        [this](JournalStore& s, QString& why) { return s.lastShares(st.userName, 2, why); });
}

void Journal::keep(const JournalEntry& entry)
{
    // Remembered before the store is tried, so lastEntry() has the run even when it could not be
    // written.
    m_last = entry;
    QString why;
    if (JournalStore* s = store(); s && !s->add({entry}, why))
        fail(why);
}

JournalEntries Journal::entries()
{
    return ask<JournalEntries>(
        [this](JournalStore& s, QString& why) { return s.entriesFor(st.userName, {}, {}, why); });
}

JournalEntries Journal::entriesOn(QDate day)
{
    // The bounds are local midnights found by calendar day, not by adding 24 hours, so a day on
    // which the clocks change is still covered whole.
    return ask<JournalEntries>([this, day](JournalStore& s, QString& why) {
        return s.entriesFor(st.userName, QDateTime(day, QTime(0, 0)),
                            QDateTime(day.addDays(1), QTime(0, 0)), why);
    });
}

QList<JournalDays::DaySum> Journal::daySums(QDate from, JournalDays::Kind kind)
{
    return ask<QList<JournalDays::DaySum>>([this, from, kind](JournalStore& s, QString& why) {
        return s.daySums(st.userName, from, kind, why);
    });
}

JournalDays::Totals Journal::totals(QDate today)
{
    return ask<JournalDays::Totals>(
        [this, today](JournalStore& s, QString& why) { return s.totals(st.userName, today, why); });
}

void Journal::remove(const JournalEntry& entry)
{
    // Capturing by reference is enough, since act() runs the change before it returns.
    act([&entry](JournalStore& s, QString& why) { return s.remove(entry, why); });
}

qint64 Journal::count()
{
    return ask<qint64>([this](JournalStore& s, QString& why) { return s.count(st.userName, why); });
}

void Journal::clear()
{
    act([this](JournalStore& s, QString& why) { return s.clear(st.userName, why); });
}

QList<JournalText> Journal::texts()
{
    return ask<QList<JournalText>>(
        [this](JournalStore& s, QString& why) { return s.texts(st.userName, why); });
}

JournalGoals Journal::goals()
{
    return ask<JournalGoals>(
        [this](JournalStore& s, QString& why) { return s.goals(st.userName, why); });
}

void Journal::setGoals(const JournalGoals& goals)
{
    act([this, &goals](JournalStore& s, QString& why) {
        return s.setGoals(st.userName, goals, why);
    });
}

// Runs the query on the current store. No login, no usable store and a failed query all give a
// default T (an empty list, 0), so a caller cannot tell them from a journal with nothing in it.
template <typename T, typename Query> T Journal::ask(Query query)
{
    JournalStore* s = store();
    if (!s)
        return T{};
    QString why;
    if (std::optional<T> answer = query(*s, why))
        return *answer;
    // fail() destroys an opened store, so `s` must not be used after this call.
    fail(why);
    return T{};
}

// Nothing is returned to the caller: a change without a store is dropped silently, and a failed
// one is told through fail().
template <typename Change> void Journal::act(Change change)
{
    QString why;
    if (JournalStore* s = store(); s && !change(*s, why))
        fail(why);
}

JournalStore* Journal::store()
{
    if (!st.loggedIn)
        return nullptr;
    // A new user's runs wait in memory; the database is not opened for them before they register.
    return st.isNewUser ? &m_waiting : kept();
}

// Opens the store at the first call and returns the same one afterwards. The pointer stays owned
// by the journal and is valid until fail() drops the store.
JournalStore* Journal::kept()
{
    // A failure is final: the opener is not tried again, so the user does not get the same message
    // at each chunk.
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
    // The flag is set before the message box is shown, so a call arriving while the box is open
    // neither reopens the store nor shows a second box.
    if (m_failed)
        return;
    m_failed = true;
    m_store.reset();
    platform.messageBox(Texts::journalUnavailable.translated() + why, Platform::OkCritical,
                        Texts::error.translated());
}
