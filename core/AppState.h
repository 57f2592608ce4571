// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The state record of the main window that many subsystems read; the reading run is the
// session's. Always used from the GUI thread. Counters are plain ints: their parity or size is what
// counts.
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
    ProfileSettings loadedSettings; // as they stood right after the login
    double scaleX = 1.0;
    double scaleY = 1.0;
    int screenHeight = 0; // twips
    int screenWidth = 0;  // twips
    int baseFontSize = 12;
    int animationDelay = 0;
    bool panelBusy = false;
    std::array<std::uint8_t, 64> customColors{};
    int bannerDue = 0;
    int bannerTicks = 0;

    // The fixed mode's place of the field
    float fixedTop = 0;
    float fixedLeft = 0;

    // The text's place and time
    std::optional<QString> lastFileName; // no value until a file is chosen or loaded
    QString savedFileName;
    double savedPercent = 0;
    // The share read of lastFileName while the clipboard is read (as loaded until a file is
    // chosen); nothing while a file is the text, and then the session's share tells it.
    std::optional<double> lastFilePercent = 0.0;
    bool resumeAsked = false;
    bool readingStarted = false;
    bool panelsOpenedOnce = false;
    int textTenths = 0;
    int textMinutes = 0;
    int totalTenths = 0;
    int totalMinutes = 0;
    int timeViewCount = 0;
    int amountViewCount = 0;

    // Panels
    static constexpr int panelCount = 6;
    std::array<int, panelCount> panelState{};
    std::array<int, panelCount> panelStepCount{};
    std::array<bool, panelCount> panelClickBusy{};
    std::array<bool, panelCount> panelKeepOpen{};
    std::array<bool, panelCount> panelSnapshot{};
    int elementsHiddenCount = 0;

    // Update checks: at start, at exit, then the seven weekdays; clicks on the allow/restrict
    // switch (odd: restricted); the version read from the server, once a run.
    std::array<bool, 9> updateChecks{};
    int l2c = 0;
    ProfileRecord::Value chprogver;
    bool versionFileRead = false;

    // Minimise and restore
    int minimisedTop = 0;
    int minimisedLeft = 0;
    int minimisedAnchorTop = 0;
    int minimisedAnchorLeft = 0;
};
