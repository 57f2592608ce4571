// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database/ReadingWaysTable.h"

#include <QColor>
#include <QString>

struct AppState;
struct MenuControls;
struct ParameterControls;
struct ReadingControls;
class Database;
class ReadingSession;
class TextFieldPlacement;

// One word at a time, as the user turns it on in the Tunings menu: the session's display rule,
// the word on its focal letter over the field, the sentence around it while the run stops, the
// words a minute beside the time of demonstration. The user's choice, how many words a piece and
// the focal letter's colour are kept in the database, never in the profile.
class WordMode {
public:
    struct Peers {
        Database& database;
        TextFieldPlacement& placement;
    };
    WordMode(const MenuControls& menus, const ReadingControls& reading,
             const ParameterControls& parameters, AppState& state, ReadingSession& session,
             Peers peerRefs);

    bool isOn() const { return m_way.wordsOn; }
    int words() const { return m_way.words; }

    // The user logged in: the database is asked for their way of reading at its first use, when
    // the menu opens or reading starts.
    void loggedIn();
    void ensureLoaded();
    // The menu's item and the choice of words a piece. A change ends the run.
    void WordsClick();
    void CountClick(int words);
    // The colour picker gave the focal letter a colour.
    void focalColourChanged(const QColor& colour);
    // A user who leaves without registering leaves no way behind.
    void ForgetUser();

    // The session's news: a piece to show; the run went or stopped; the values changed.
    void chunkShown(const QString& shown);
    void runStateChanged(bool running);
    void parametersChanged();
    // The text changed or ended: no word stands over the notice.
    void clear();

private:
    void apply();
    void keep();
    void showSpeed();
    void placeSentence();

    const MenuControls& menus;
    const ReadingControls& ui;
    const ParameterControls& parametersUi;
    AppState& st;
    ReadingSession& session;
    const Peers peers;
    ReadingWay m_way;
    bool m_loaded = false;
};
