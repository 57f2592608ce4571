// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/HoverUnderline.h"

#include <vector>

class ClickLabel;
class QMainWindow;
struct AppState;
struct MainControls;

// The clickable captions of the main window behave like links: the one under the pointer is
// underlined. Also gives the window and its controls the program's own pointer.
class HoverFeedback {
public:
    HoverFeedback(const MainControls& controls, QMainWindow& mainWindow, const AppState& state);

    // The captions, the pointers, and the lists' pointer moves; run once the controls exist.
    void setUp();

    // The twelve hover captions, in the order a clearing goes through them.
    const std::vector<ClickLabel*>& labels() const { return m_links.labels(); }
    // The caption underlined now, or none.
    ClickLabel* current() const { return m_links.current(); }
    // The pointer moves over a hover caption: it alone is underlined.
    void LabelMouseMove(ClickLabel* label);
    // The pointer moves over a control that only clears the underline.
    void ClearingMouseMove();

private:
    const MainControls& ui;
    QMainWindow& window; // its pointer and its menu bar's
    const AppState& st;
    HoverUnderline m_links;
};
