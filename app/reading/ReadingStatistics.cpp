// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/ReadingStatistics.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "ui/Panels.h"
#include "ui/StatisticsControls.h"
#include "widgets/ClickLabel.h"

#include <cmath>

// Counts reading time in tenths of a second with the minutes carried apart, once for the text in
// this object and once for the whole run in AppState. Timer2Timer adds to both counts, while
// Timer3Timer carries the run's minute and counts towards the banner. The parity of two click
// counts picks what the shared labels show: timeViewCount the text or the run, m_amountViewCount
// percent or characters.
ReadingStatistics::ReadingStatistics(const StatisticsControls& controls, AppState& state,
                                     ReadingSession& sessionRef, Platform& platformRef,
                                     Peers peerRefs)
    : ui(controls), st(state), session(sessionRef), platform(platformRef), peers(peerRefs)
{
}

bool ReadingStatistics::totalView() const
{
    return st.timeViewCount % 2 != 0;
}

void ReadingStatistics::showTime(int tenths, int minutes)
{
    ui.Label11->setCaption(QString::number(tenths / 10) + Texts::seconds.translated());
    ui.Label20->setCaption(QString::number(minutes) + Texts::minutes.translated());
}

void ReadingStatistics::Timer2Timer()
{
    m_textTenths += 1;
    st.totalTenths += 1;
    if (m_textTenths >= 600) {
        // Tick 599 still shows 59 seconds; tick 600 shows 0 seconds and one minute more.
        m_textTenths = 0;
        m_textMinutes += 1;
    }
    if (totalView())
        return;
    // Reached in the text's view alone; the total is drawn by Timer3Timer after its carry.
    showTime(m_textTenths, m_textMinutes);
}

void ReadingStatistics::Timer3Timer()
{
    // Compared with bannerDue by equality below, so a step larger than one could jump past it.
    m_bannerTicks += 1;
    // The total's minute is carried here, not in the other tick.
    if (st.totalTenths >= 600) {
        st.totalTenths = 0;
        st.totalMinutes += 1;
    }
    if (totalView())
        showTime(st.totalTenths, st.totalMinutes);
    // The banner comes last, once the time shown is up to date.
    if (m_bannerTicks == st.bannerDue) {
        Q_EMIT bannerDue();
        platform.reseedRandom();
        // A random value of 0.5 gives 601 + 3000 = 3601 ticks, counted from the zero set next.
        st.bannerDue = static_cast<int>(platform.nextRandom() * 1200 + 1) + 3000;
        m_bannerTicks = 0;
    }
}

void ReadingStatistics::ClickOnTimeIndications()
{
    // Counted first, so totalView() already answers for the view being switched to.
    st.timeViewCount += 1;
    if (totalView()) {
        showTime(st.totalTenths, st.totalMinutes);
        showCharsRead();
        ui.Label10->setCaption(Texts::totalReadingTime.translated());
    } else {
        ui.Label10->setCaption(Texts::textReadingTime.translated());
        showTime(m_textTenths, m_textMinutes);
        ChangeReadInformation();
    }
}

void ReadingStatistics::ClickOnReadInformation()
{
    if (totalView()) {
        // The run's amount is shown in characters alone, so the click goes to the panel and the
        // unit chosen for the text stays.
        peers.panels.ClickFrame5();
        return;
    }
    m_amountViewCount += 1;
    ChangeReadInformation();
}

void ReadingStatistics::ChangeReadInformation()
{
    // At 12.5 percent of 2000 characters this shows 250, or 12 as percent; rounding down keeps
    // 99.9 from showing as 100.
    if (m_amountViewCount % 2 != 0)
        ui.Label3->setCaption(
            QString::number(static_cast<qint64>(
                std::floor(session.percentRead() / 100 * static_cast<double>(session.length())))) +
            Texts::symbols.translated());
    else
        ui.Label3->setCaption(
            QString::number(static_cast<qint64>(std::floor(session.percentRead()))) +
            Texts::percent.translated());
}

void ReadingStatistics::CancelTimeOfReading()
{
    if (!totalView()) {
        // Zeros are written directly because the session still holds the old progress until
        // resetProgress below. In the total view the labels stay, as the run's time goes on.
        showTime(0, 0);
        ui.Label3->setCaption(m_amountViewCount % 2 != 0 ? "0" + Texts::symbols.translated()
                                                         : QStringLiteral("0  %"));
    }
    m_textTenths = 0;
    m_textMinutes = 0;
    session.resetProgress();
}

void ReadingStatistics::showCharsRead()
{
    ui.Label3->setCaption(QString::number(static_cast<qint64>(session.charsRead())) +
                          Texts::symbols.translated());
}

void ReadingStatistics::ShowAmountRead()
{
    if (totalView())
        showCharsRead();
    else
        ChangeReadInformation();
}
