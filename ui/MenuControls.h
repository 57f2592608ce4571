// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMenu;
class QAction;

// The menu bar.
struct MenuControls {
    QMenu* tune = nullptr;             // settings menu
    QAction* updchk = nullptr;         // update-check settings
    QAction* words = nullptr;          // one word at a time, or chunks
    QMenu* wordCount = nullptr;        // one, two or three words at a time
    QAction* checkAfterRuns = nullptr; // the check of understanding after every run, or none
    QAction* focalColour = nullptr;    // the focal letter's colour, through the picker
    QMenu* encoding = nullptr;         // the open text's encoding, chosen by hand
    QMenu* info = nullptr;             // program menu
    QAction* help = nullptr;           // help window
    QAction* rst = nullptr;            // about box
    QAction* progress = nullptr;       // progress window
    QAction* contents = nullptr;       // the open text's contents
    QAction* understanding = nullptr;  // the check of understanding of the last run
};
