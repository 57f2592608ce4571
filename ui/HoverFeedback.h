// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <array>

class ClickLabel;
class QMainWindow;
struct AppState;
struct MainControls;

// The clickable captions behave like links: the one under the pointer is underlined. Also
// gives the window and its controls the program's own pointer.
class HoverFeedback : public QObject {
public:
    struct HoverLabel {
        ClickLabel* label;
        bool AppState::*underlined;
    };

    HoverFeedback(const MainControls& controls, QMainWindow& mainWindow, AppState& state);

    // The pointers, and the lists' pointer moves; run once the controls exist.
    void setUp();

    // The twelve hover labels, in the order LabelUnderlineFalse clears them.
    std::array<HoverLabel, 12> labels() const;
    // Clears the underline and the flag of every hover label.
    void LabelUnderlineFalse();
    // The pointer moves over a hover label: it alone is underlined.
    void LabelMouseMove(ClickLabel* label);
    // The pointer moves over a control that only clears the underline.
    void ClearingMouseMove();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static void setUnderline(ClickLabel* label, bool on);

    const MainControls& ui;
    QMainWindow& window; // its pointer and its menu bar's
    AppState& st;
};
