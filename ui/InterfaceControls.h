// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Panel;
class ClickLabel;
class QListWidget;

// The interface panel: colour and font of the window's objects.
struct InterfaceControls {
    Panel* Frame6 = nullptr;       // interface panel: colours and fonts
    ClickLabel* Label17 = nullptr; // hint over List2
    QListWidget* List2 = nullptr;  // colour items
    ClickLabel* Label16 = nullptr; // hint over List1
    QListWidget* List1 = nullptr;  // font items
};
