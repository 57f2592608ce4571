// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenu;
class QAction;

// The menu bar.
struct MenuControls {
    QMenu* tune = nullptr;       // settings menu
    QAction* updchk = nullptr;   // update-check settings
    QMenu* encoding = nullptr;   // the open text's encoding, chosen by hand
    QMenu* info = nullptr;       // program menu
    QAction* help = nullptr;     // help window
    QAction* rst = nullptr;      // about box
    QAction* progress = nullptr; // progress window
    QAction* contents = nullptr; // the open text's contents
};
