// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
class ClipboardText;
class Journal;
class Places;
class WordMode;
class Platform;
class ProfileFile;
class ReadingSession;
class ReadingParameters;
class UpdateSchedule;
class QWidget;
struct Text;

// Closing the main window: the clipboard file goes, the reading information is stored, then
// one question (save or register) or a silent save of the update settings, and the end.
class Shutdown {
public:
    struct Peers {
        ReadingSession& session;
        ReadingParameters& parameters;
        ClipboardText& clipboard;
        ProfileFile& profile;
        UpdateSchedule& updateSchedule;
        Journal& journal; // a new user's runs are kept only when registered
        Places& places;
        WordMode& words;
    };
    Shutdown(QWidget& windowRef, AppState& state, Platform& platformRef, Peers peerRefs);

    // The close box: an unconfirmed typed value is dropped, then the exit path.
    void FormUnload();
    // Clipboard file, reading information, then the question or the silent save.
    void ExitFromProgram();
    // Asks the save or register question for the user, writes the profile on Yes, and ends
    // the program.
    void DataRecord(const Text& question);

private:
    void endProgram();

    QWidget& window; // hidden before the question
    AppState& st;
    Platform& platform;
    const Peers peers;
};
