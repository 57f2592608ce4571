// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"
#include "profile/ProfileSettings.h"
#include "sources/TextSource.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The one state record of the main window. Every subsystem reads and writes it directly,
// always from the GUI thread. Counters are plain ints: their parity or size is what counts.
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

    // Reading parameters and placement
    bool randomMode = false;
    int fixedSymbols = 0;
    int fixedInterval = 0;
    int randomSymbols = 0;
    int randomInterval = 0;
    int lineCount = 0;
    float fixedTop = 0;
    float fixedLeft = 0;
    float grabX = 0;
    float grabY = 0;
    int modeSwitchCount = 0;
    int savedFixedInterval = 0;
    int savedFixedSymbols = 0;
    int savedRandomSymbols = 0;

    // Reading state and statistics
    bool textReady = false;
    bool textEnded = false;
    bool clipboardMode = false;
    QString clipboardText;
    qint64 fileLength = 0;               // characters of the open source
    qint64 fileSizeBytes = 0;            // what the caption shows
    TextSource file1;                    // the chosen text file
    TextSource file3;                    // the clipboard file
    std::optional<QString> lastFileName; // no value until a file is chosen or loaded
    QString savedFileName;
    double savedPercent = 0;
    // The share read of lastFileName while the clipboard is read (as loaded until a file is
    // chosen); nothing while a file is the text, and then percentRead tells it.
    std::optional<double> lastFilePercent = 0.0;
    bool resumeAsked = false;
    bool readingStarted = false;
    int startStopCount = 0;
    bool startStopBusy = false;
    QString chunkText;
    QString rawChunk;
    QString carryTail;
    int backoffCount = 0;
    qint64 chunkCount = 0;
    double percentRead = 0;
    double percentBase = 0;
    double charsBase = 0;
    double charsRead = 0;
    bool pausedByDrag = false;
    bool resumeAfterDialog = false;
    bool timerWasRunning = false;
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
    bool pausedByMinimise = false;
    int minimisedTop = 0;
    int minimisedLeft = 0;
    int minimisedAnchorTop = 0;
    int minimisedAnchorLeft = 0;
};
