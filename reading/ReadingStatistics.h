// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
struct StatisticsControls;
class Panels;
class Platform;
class SecondaryWindows;
struct AppState;

// Reading time and amount read, for the current text and for the whole run.
class ReadingStatistics {
public:
    struct Peers {
        SecondaryWindows& windows; // the banner's countdown runs on the total time
        Panels& panels;
    };
    ReadingStatistics(const StatisticsControls& controls, AppState& state, Platform& platformRef,
                      Peers peers);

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
    // A new text: its time and amount start from zero.
    void CancelTimeOfReading();

private:
    bool totalView() const;
    void showTime(int tenths, int minutes);

    const StatisticsControls& ui;
    AppState& st;
    Platform& platform;
    SecondaryWindows& windows;
    Panels& panels;
};
