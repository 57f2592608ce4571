// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/Language.h"
#include "app/Login.h"
#include "app/SecondaryWindows.h"
#include "app/Shutdown.h"
#include "app/Startup.h"
#include "app/reading/ReadingLoop.h"
#include "app/reading/ReadingParameters.h"
#include "app/reading/ReadingStatistics.h"
#include "app/reading/TextFieldPlacement.h"
#include "app/reading/UnderstandingRun.h"
#include "app/reading/WordMode.h"
#include "database/Database.h"
#include "database/Places.h"
#include "journal/Journal.h"
#include "journal/SpeedTips.h"
#include "online/UpdateCheck.h"
#include "online/UpdateSchedule.h"
#include "profile/ProfileFile.h"
#include "sources/ClipboardText.h"
#include "sources/EncodingChoice.h"
#include "sources/FileChooser.h"
#include "sources/TextOpening.h"
#include "ui/ColourCustomisation.h"
#include "ui/FontCustomisation.h"
#include "ui/HoverFeedback.h"
#include "ui/Layout.h"
#include "ui/Panels.h"

#include <functional>

struct AppState;
struct MainControls;
class Platform;
class QMainWindow;
class ReadingSession;

// The subsystems of the main window, each given what it acts on and the peers it calls.
// Only the window and the tests see this whole set. The window gives its controls, itself, the
// state, the session, the platform and the one procedure of its own a subsystem calls (its
// texts set anew), and knows nothing else of it.
struct Subsystems {
    Subsystems(MainControls& controls, QMainWindow& window, AppState& state,
               ReadingSession& session, Platform& platform, std::function<void()> retranslate);

    Startup startup;
    Language language;
    Login login;
    ReadingLoop reading;
    ReadingParameters parameters;
    TextFieldPlacement placement;
    ReadingStatistics statistics;
    TextOpening opening;
    FileChooser chooser;
    ClipboardText clipboard;
    Layout layout;
    Panels panels;
    UpdateSchedule updateSchedule;
    UpdateCheck updates;
    ColourCustomisation colours;
    FontCustomisation fonts;
    ProfileFile profile;
    Shutdown shutdown;
    SecondaryWindows windows;
    HoverFeedback hover;
    // Before the journal, so gone after it: its store holds a connection to the database.
    Database database;
    Places places;
    EncodingChoice encodingChoice;
    WordMode wordMode;
    Journal journal;
    UnderstandingRun understanding;
    SpeedTips speedTips;
};
