// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

struct AppState;
struct StatisticsControls;
class Panels;
class Platform;
class ReadingSession;

// Reading time and amount read, for the current text and for the whole run.
class ReadingStatistics : public QObject {
    Q_OBJECT
public:
    struct Peers {
        Panels& panels;
    };
    ReadingStatistics(const StatisticsControls& controls, AppState& state, ReadingSession& session,
                      Platform& platformRef, Peers peerRefs);

    // Counts reading time for the text and the run; shows the text's.
    void Timer2Timer();
    // Carries the total's minutes; shows the total in its view; counts down to the next
    // sponsor banner, which is not restarted by stopping the reading.
    void Timer3Timer();
    // Switches between the text's and the run's time and amount.
    void ClickOnTimeIndications();
    // Switches the amount read between percent and characters.
    void ClickOnReadInformation();
    // Shows the amount read in the current view.
    void ChangeReadInformation();
    // The amount read after a chunk, in the view the panel is in.
    void ShowAmountRead();
    // A new text: its time and amount start from zero.
    void CancelTimeOfReading();

    // The text's reading time within its minute, in tenths of a second.
    int textTenths() const { return m_textTenths; }
    // Clicks on the amount read (odd: in characters).
    int amountViewCount() const { return m_amountViewCount; }
    // The ticks counted towards the next sponsor banner.
    int bannerTicks() const { return m_bannerTicks; }

Q_SIGNALS:
    // The countdown to the next sponsor banner ran out.
    void bannerDue();

private:
    bool totalView() const;
    void showTime(int tenths, int minutes);
    void showCharsRead();

    const StatisticsControls& ui;
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    int m_textTenths = 0;
    int m_textMinutes = 0;
    int m_amountViewCount = 0;
    int m_bannerTicks = 0;
    friend class TestLayout; // sets the longest time the panel shows
};
