// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

struct AppState;
struct MenuControls;
struct ParameterControls;
class Database;
class Journal;
class Places;
class Platform;
class ReadingParameters;
class ReadingSession;
class SecondaryWindows;

// The check of understanding after a run: where in the text the run began and ended, the check
// after the reader's stop or the text's end when the user turned it on in the Tunings menu (a
// choice kept in the database), or from the Program menu for the last run. The check is kept
// with the run's entry in the journal; its suggested time goes to the parameters.
class UnderstandingRun {
public:
    struct Peers {
        Database& database;
        Places& places;
        Journal& journal;
        SecondaryWindows& windows;
        ReadingParameters& parameters;
    };
    UnderstandingRun(const MenuControls& menus, const ParameterControls& parameters,
                     AppState& state, ReadingSession& session, Platform& platformRef,
                     Peers peerRefs);

    // The user logged in: the choice is read at the first use.
    void loggedIn();
    void ensureLoaded();
    // The Tunings item was switched.
    void CheckAfterRunsClick();
    // The run went on, or stopped (for a hold, the reader, or the text's end).
    void RunStarted();
    void RunStopped();
    // Another text: the last run was of the text before.
    void textChanged();
    // The Program item: the check of the last run.
    void CheckClick();

private:
    void updateItems();

    const MenuControls& menus;
    const ParameterControls& ui;
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    bool m_loaded = false;
    bool m_afterRuns = false;
    bool m_inRun = false;   // a run goes on or is only held
    bool m_lastRun = false; // a run stopped that was not checked yet
    qint64 m_start = 0;     // characters of the text, where the run began and ended
    qint64 m_end = 0;
};
