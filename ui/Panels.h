// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/EventPass.h"

#include <QObject>
#include <array>

#include <string_view>

struct AppState;
struct MainControls;
class QWidget;
class ReadingSession;

// The six collapsible panels: their stepped animation, the snapshot of open panels taken
// around a reading, and hiding or showing every element at once.
class Panels : public QObject {
    Q_OBJECT
public:
    // A caption click stops the reading.
    Panels(const MainControls& controls, AppState& state, ReadingSession& session);

    // The opens and caption clicks the events call by the panel's name.
    void ShowFrame1() { showFrame(0); }
    void ShowFrame2() { showFrame(1); }
    void ShowFrame3() { showFrame(2); }
    void ShowFrame4() { showFrame(3); }
    void ClickFrame4() { captionClick(3); }
    void ClickFrame5() { captionClick(4); }
    void ClickFrame6() { captionClick(5); }

    // Notes which panels are open, once per reading from rest.
    void ShownHiddenFrames();
    // Closes for reading the panels not kept open, noting first which were open.
    void HideFrames();
    // Opens again the panels that were open.
    void ShowFrames();
    // Hides the panels, lists and commands; the reading field stays.
    void HideAllElements();
    // Shows every element again.
    void ShowAllElements();
    // A click on the window background toggles every element.
    void ElementClick();

    // Opens panel k step by step.
    void showFrame(int k);
    // Closes panel k step by step.
    void hideFrame(int k);
    // A click on panel k's caption opens or closes it.
    void captionClick(int k);

    static constexpr int panelCount = 6;
    // Caption clicks on panel k (odd: it opens).
    int panelState(int k) const { return m_panelState[k]; }
    // Whether panel k, opened while reading, stays open at the next start.
    bool keepsOpen(int k) const { return m_panelKeepOpen[k]; }
    // Clicks on the window background since the elements were last shown (odd: hidden).
    int elementsHiddenCount() const { return m_elementsHiddenCount; }
Q_SIGNALS:
    // The parameter panel's controls were hidden: its entry boxes close with it.
    void parameterControlsHidden();
    // A click brings every element back; it comes before they are shown.
    void aboutToShowAllElements();

private:
    // Panel k's own controls, as the table lists them.
    void showControls(int k);
    void hideControls(int k);
    QWidget* control(int k, std::string_view name) const;
    void animate(int k, bool opening);

    const MainControls& ui;
    AppState& st;
    ReadingSession& session;
    EventPass m_pass;
    // Each panel's own, in the order of the frames, Frame1 first.
    std::array<int, panelCount> m_panelState{};
    std::array<int, panelCount> m_panelStepCount{};
    std::array<bool, panelCount> m_panelClickBusy{};
    std::array<bool, panelCount> m_panelKeepOpen{};
    std::array<bool, panelCount> m_panelSnapshot{};
    int m_elementsHiddenCount = 0;
    friend class TestPanels; // a panel kept open from an earlier reading
};
