// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reading/ReadingSession.h"

#include <QString>

struct AppState;
struct ReadingControls;
struct Place;
class FileChooser;
class Panels;
class Places;
class Platform;
class ReadingParameters;
class ReadingStatistics;
class TextFieldPlacement;
class WordMode;

// The view of the run on the window: the field shows the chunks, the start/stop command and
// Enter in a parameter box start and stop it, the offers to go on from a place.
class ReadingLoop {
public:
    // What a start and the end of a text show: the panels, the field's place, the notice.
    struct Peers {
        FileChooser& chooser;
        Panels& panels;
        TextFieldPlacement& placement;
        ReadingParameters& parameters;
        ReadingStatistics& statistics;
        Places& places;
        WordMode& words; // the user's way of reading, read at the first start
    };
    ReadingLoop(const ReadingControls& ui, AppState& st, ReadingSession& session,
                Platform& platform, Peers peerRefs);

    // The start/stop switch.
    void Label9Click();
    // Enter in an entry box starts reading, or asks for a text.
    void Text2Text3PressEnter();
    // Asks whether to go on from where the stored file was left.
    void ResumeOffer();
    // Asks whether to go on from the place kept of the text.
    void OfferPlace(const Place& place);
    // The reading goes on from this character (an entry of the contents chosen) at the next
    // start, which offers no other place; the place is kept.
    void ReadFrom(qint64 chars);
    // Checks typed values, starts the run and sizes the field for the chunk.
    void StartReading();
    // The chunk tick: shows the next chunk, or ends the text.
    void Timer1Timer() { session.nextChunk(); }

    // The session's news.
    void runStateChanged(bool running);
    void resumed(ReadingSession::Pause reason);
    void chunkShown(const QString& shown);
    // The end of a text: the end notice, the file closed.
    void StopReading();

    bool fieldShowsNotice() const;
    // Whether the offer to continue the selected file was made this run.
    bool resumeAsked() const { return m_resumeAsked; }

private:
    // The offer to continue the selected file read to `percent`; true on Yes.
    bool askToContinue(double percent);
    // What follows a start on the window: the boxes closed, the field sized for the chunk.
    void afterStart(bool boxesStayOpen);
    // Reading asked for without a text: the typed values taken, the chooser's notice and
    // panels, the boxes closed.
    void noTextChosen();

    const ReadingControls& ui;
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    bool m_switchBusy = false; // the panel animations of a start let other clicks through
    bool m_resumeAsked = false;
};
