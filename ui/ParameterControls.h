// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Panel;
class ClickLabel;
class QScrollBar;
class QLineEdit;
class QLabel;

// The reading-parameters panel: time of demonstration and amount of symbols.
struct ParameterControls {
    Panel* Frame4 = nullptr;        // reading-parameters panel
    ClickLabel* Label4 = nullptr;   // hint over HScroll1
    QScrollBar* HScroll1 = nullptr; // time of demonstration bar
    ClickLabel* Label6 = nullptr;   // time value; a click opens Text4
    QLineEdit* Text4 = nullptr;     // time entry box
    ClickLabel* Label5 = nullptr;   // hint over HScroll2
    QScrollBar* HScroll2 = nullptr; // amount of symbols bar
    ClickLabel* Label2 = nullptr;   // amount value; a click opens Text2
    QLineEdit* Text2 = nullptr;     // amount entry box
    QLabel* wordSpeed = nullptr;    // under the time: words a minute, one word at a time
};
