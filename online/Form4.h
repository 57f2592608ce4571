// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/HoverUnderline.h"
#include "widgets/SecondaryWindow.h"

#include <array>

class ClickLabel;
class Layout;
class Platform;
class UpdateCheck;
class QCheckBox;
class QGroupBox;
struct AppState;

// The update-check settings window: allow or restrict checks, when to check and on which
// weekdays, and a check by hand. Its fields live in the main window's state, so they survive
// the window being closed and opened again within a run.
class Form4 : public SecondaryWindow {
    Q_OBJECT
public:
    struct Peers {
        Layout& layout;       // lays the window out
        UpdateCheck& updates; // the check by hand
    };
    Form4(QWidget& ownerRef, Platform& platformRef, AppState& state, Peers peerRefs);
    ~Form4() override;

    // Lays the window out, takes the main window's pointer and icon, shows the state and ticks
    // the boxes of the fields that are set.
    void FormLoad();
    // Sets the window's texts in the language chosen now; the window is made anew for each
    // opening, so creation is the only time.
    void retranslate();
    // The allow/restrict switch's caption, and the boxes open or closed to changes.
    void LabelName();

    // The nine boxes in the order of their fields: at start, at exit, Monday .. Sunday.
    std::array<QCheckBox*, 9> boxes() const;

    ClickLabel* Label1 = nullptr; // "check now"
    ClickLabel* Label2 = nullptr; // the allow/restrict switch
    QGroupBox* Frame1 = nullptr;  // when to check
    QGroupBox* Frame2 = nullptr;  // which weekdays
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check9 = nullptr;

    // The underline of Label1 and Label2 under the pointer.
    HoverUnderline links;

protected:
    void closeEvent(QCloseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Label2Click();

    AppState& st;
    const Peers peers;
};
