// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
struct ParameterControls;
struct ReadingControls;
struct StatisticsControls;
struct Place;
class FileChooser;
class Journal;
class Panels;
class Places;
class Platform;
class ReadingParameters;
class ReadingStatistics;
class TextFieldPlacement;
class TextSource;

// The start/stop command, the chunk tick and the end of a text, and the pauses around dialogs.
class ReadingLoop {
public:
    // The loop and these call each other: a chunk moves the field, a pause opens the panels.
    struct Peers {
        FileChooser& chooser;
        Panels& panels;
        TextFieldPlacement& placement;
        ReadingParameters& parameters;
        ReadingStatistics& statistics;
        Journal& journal; // each run and chunk is recorded
        Places& places;
    };
    ReadingLoop(const ReadingControls& ui, const StatisticsControls& statisticsUi,
                const ParameterControls& parametersUi, AppState& st, Platform& platform,
                Peers peers);

    // The start/stop switch.
    void Label9Click();
    // Asks whether to go on from where the stored file was left.
    void ResumeOffer();
    // Asks whether to go on from the place kept of the text.
    void OfferPlace(const Place& place);
    // Checks typed values, starts the timers and sizes the field for the chunk.
    void StartReading();
    // The switch offers to stop, accidental mode hides every element, the timers start.
    void StartReadingText();
    // The chunk and time timers on; the placement switch locked meanwhile.
    void StartTimers();
    // The three reading timers off; the placement switch unlocked.
    void StopTimers();
    // A pause: the timers stop and the switch offers to start again.
    void StopTimer();
    // The chunk tick: shows the next chunk, or ends the text.
    void Timer1Timer();
    // The end of a text: the end notice, the file closed.
    void StopReading();
    // Pauses reading before a modal picker opens.
    void StartOfList();
    // Resumes reading after the picker, if it paused it.
    void EndOfList();

    // The amount of symbols of the current mode.
    int symbols() const;
    // The source the tick reads: the clipboard file or the chosen text file.
    TextSource& source();
    bool fieldShowsNotice() const;

private:
    // The amount read, in the view the statistics panel is in.
    void showAmountRead();
    // The offer to continue the selected file read to `percent`; true on Yes.
    bool askToContinue(double percent);

    const ReadingControls& ui;
    const StatisticsControls& statisticsUi; // the amount read
    const ParameterControls& parametersUi;  // the amount of symbols bar
    AppState& st;
    Platform& platform;
    FileChooser& chooser;
    Panels& panels;
    TextFieldPlacement& placement;
    ReadingParameters& parameters;
    ReadingStatistics& statistics;
    Journal& journal;
    Places& places;
};
