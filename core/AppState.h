// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The state record of the main window that several subsystems read; what one subsystem alone
// reads is its own, and the reading run is the session's. Always used from the GUI thread. Counters
// are plain ints: their parity or size is what counts.
struct AppState {
    // Shell and layout
    bool eng = false;
    QString userName;
    QString dataHome; // the desktop's folder for programs' data; ours is a folder in it
    QString dataDir() const { return dataHome + "/Velorn/"; }
    bool loggedIn = false;
    bool uiReady = false;
    bool isNewUser = false;
    bool profileLeftAlone = false; // there but unreadable: never written or deleted this run
    bool savePromptShown = false;
    double scaleX = 1.0;
    double scaleY = 1.0;
    int screenHeight = 0; // twips
    int screenWidth = 0;  // twips
    int animationDelay = 0;
    bool panelBusy = false;
    std::array<std::uint8_t, 64> customColors{};
    int bannerDue = 0;

    // The fixed mode's place of the field
    float fixedTop = 0;
    float fixedLeft = 0;

    // The text's place and the run's time
    std::optional<QString> lastFileName; // no value until a file is chosen or loaded
    QString savedFileName;
    double savedPercent = 0;
    // The share read of lastFileName while the clipboard is read (as loaded until a file is
    // chosen); nothing while a file is the text, and then the session's share tells it.
    std::optional<double> lastFilePercent = 0.0;
    bool readingStarted = false;
    bool panelsOpenedOnce = false;
    int totalTenths = 0;
    int totalMinutes = 0;
    int timeViewCount = 0;

    // Update checks: at start, at exit, then the seven weekdays; clicks on the allow/restrict
    // switch (odd: restricted).
    std::array<bool, 9> updateChecks{};
    int l2c = 0;
};
