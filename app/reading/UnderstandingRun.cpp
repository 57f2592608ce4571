// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/UnderstandingRun.h"

#include "app/SecondaryWindows.h"
#include "app/UnderstandingWindow.h"
#include "app/reading/ReadingParameters.h"
#include "core/AppState.h"
#include "database/CheckSettingsTable.h"
#include "database/Database.h"
#include "database/Places.h"
#include "journal/Journal.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "reading/UnderstandingCheck.h"
#include "reading/WordText.h"
#include "sources/TextSource.h"
#include "ui/MenuControls.h"
#include "ui/ParameterControls.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// What the questions are made from: the run and, around it, parts of the text it did not show;
// its offsets in characters (code points) of `text`.
struct Excerpt {
    QString text;
    qint64 start = 0;
    qint64 end = 0;
};

// The text beyond the run the wrong choices come from, each way.
constexpr qint64 margin = 30000;
// A longer run is asked about its last part only: its memory stays small whatever was read.
constexpr qint64 longestRun = 300000;

// The UTF-16 index of a code point of the text.
qsizetype unitOf(const QString& text, qint64 codePoint)
{
    qsizetype i = 0;
    for (qint64 n = 0; n < codePoint && i < text.size(); ++n)
        i += text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    return i;
}

Excerpt excerpt(ReadingSession& session, qint64 start, qint64 end)
{
    start = std::max(start, end - longestRun);
    const qint64 from = std::max<qint64>(0, start - margin);
    const qint64 length = end - from + margin;
    const QString* whole =
        session.isClipboard() ? &session.clipboardText() : session.textFile().givenText();
    Excerpt e{{}, start - from, end - from};
    if (whole) {
        const qsizetype first = unitOf(*whole, from);
        const qsizetype last = first + unitOf(whole->mid(first), length);
        e.text = whole->mid(first, last - first);
        return e;
    }
    // A file is read again from its start: the session's own source stands where the run ended.
    // In the encoding the run was shown in, which the user may have chosen over the guess.
    TextSource source;
    if (!source.open(session.path(), nullptr, session.textFile().encoding()))
        return {};
    source.skip(from);
    e.text = source.read(length);
    return e;
}

} // namespace

UnderstandingRun::UnderstandingRun(const MenuControls& menuRefs,
                                   const ParameterControls& parameters, AppState& state,
                                   ReadingSession& sessionRef, Platform& platformRef,
                                   Peers peerRefs)
    : menus(menuRefs), ui(parameters), st(state), session(sessionRef), platform(platformRef),
      peers(peerRefs)
{
}

void UnderstandingRun::loggedIn()
{
    m_loaded = false;
    menus.checkAfterRuns->setEnabled(true);
    updateItems();
}

void UnderstandingRun::ensureLoaded()
{
    if (m_loaded || !st.loggedIn)
        return;
    m_loaded = true;
    peers.database.transaction([&](QSqlDatabase& db) {
        if (const std::optional<bool> on = CheckSettingsTable::afterRuns(db, st.userName))
            m_afterRuns = *on;
        return true;
    });
    updateItems();
}

void UnderstandingRun::CheckAfterRunsClick()
{
    ensureLoaded();
    m_afterRuns = menus.checkAfterRuns->isChecked();
    peers.database.transaction(
        [&](QSqlDatabase& db) { return CheckSettingsTable::keep(db, st.userName, m_afterRuns); });
    updateItems();
}

void UnderstandingRun::updateItems()
{
    menus.checkAfterRuns->setChecked(m_afterRuns);
    menus.understanding->setEnabled(st.loggedIn && m_lastRun && session.hasText());
}

void UnderstandingRun::RunStarted()
{
    ensureLoaded();
    // A run held by a window or a drag goes on where it was: the same run.
    if (!m_inRun)
        m_start = peers.places.currentPlace().charsRead;
    m_inRun = true;
    m_lastRun = false;
    updateItems();
}

void UnderstandingRun::RunStopped()
{
    if (!m_inRun || (session.isHeld() && !session.ended()))
        return;
    m_inRun = false;
    m_end = peers.places.currentPlace().charsRead;
    m_lastRun = m_end > m_start && st.loggedIn;
    updateItems();
    // After the stop has run its course: the window comes over a main window at rest.
    if (m_lastRun && m_afterRuns)
        QTimer::singleShot(0, menus.understanding, [this] {
            if (m_lastRun && !session.isRunning())
                CheckClick();
        });
}

void UnderstandingRun::textChanged()
{
    m_inRun = false;
    m_lastRun = false;
    updateItems();
}

void UnderstandingRun::CheckClick()
{
    if (!m_lastRun || !st.loggedIn)
        return;
    m_lastRun = false;
    updateItems();
    const Excerpt e = excerpt(session, m_start, m_end);
    const qsizetype from = unitOf(e.text, e.start);
    const qint64 words =
        WordText::split(e.text.mid(from, unitOf(e.text.mid(from), e.end - e.start))).size();
    QList<UnderstandingCheck::Question> questions;
    if (words >= UnderstandingCheck::minimumWords) {
        const auto seed = static_cast<quint32>(
            platform.nextRandom() * static_cast<double>(std::numeric_limits<quint32>::max()));
        questions =
            UnderstandingCheck::questions(e.text, e.start, e.end, peers.journal.askedLately(), seed,
                                          session.textFile().linesEndParagraphs());
    }
    const std::optional<JournalEntry>& entry = peers.journal.lastEntry();
    UnderstandingWindow::Run run;
    run.words = words;
    run.wordsPerMinute = entry ? entry->wordsPerMinute().value_or(0) : 0;
    run.intervalMs = session.interval();
    run.minimumMs = ui.HScroll1->minimum();
    run.maximumMs = ui.HScroll1->maximum();
    run.sharesBefore = peers.journal.lastShares();
    UnderstandingWindow* w = peers.windows.UnderstandingClick(std::move(questions), run);
    QObject::connect(w, &UnderstandingWindow::checked, w,
                     [this](int asked, int right, const QStringList& keys) {
                         peers.journal.keepCheck(asked, right, keys);
                     });
    QObject::connect(w, &UnderstandingWindow::intervalChosen, w,
                     [this](int ms) { peers.parameters.setInterval(ms); });
}
