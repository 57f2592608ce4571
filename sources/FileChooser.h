// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>
#include <optional>

struct AppState;
struct ChooserControls;
struct ReadingControls;
class Panels;
class Places;
class Platform;
class ReadingLoop;
class ReadingParameters;
class ReadingStatistics;
class TextFieldPlacement;
class QWidget;

// Choosing the text: the drive, folder and file lists, the caption naming the text, and what
// the window shows when reading is asked for without one.
class FileChooser {
public:
    // A new text stops the loop and resets its time; reading without one asks for it here.
    struct Peers {
        Panels& panels;
        ReadingParameters& parameters;
        ReadingStatistics& statistics;
        ReadingLoop& reading;
        TextFieldPlacement& placement;
        Places& places;
    };
    FileChooser(const ChooserControls& controls, const ReadingControls& readingControls,
                QWidget& windowRef, AppState& state, Platform& platformRef, Peers peers);

    // Fills the three lists for the start: the drives, the home folder and its texts. Raises
    // none of their events.
    void setUpLists();
    // Opens the folder in the folder list, as a double click on it there does; the file list
    // follows. False when the folder cannot be read.
    bool setFolder(const QString& folder);
    // The folder whose texts the file list shows.
    QString folder() const;

    // A drive chosen: its root opens, or the error box when it cannot.
    void Drive1Change();
    // A person turns to the drive list: the text is dropped.
    void Drive1GotFocus();
    // A folder opened: the file list follows.
    void Dir1Change();
    // A folder selected: the text is dropped, the file panel opens.
    void Dir1Click();
    // A file chosen: it is opened as the text to read. Chosen again while the one before is
    // still counted (or a PDF still read), that one is given up first.
    void File1Click();
    // Opens the file as file 1, the text to read. Its characters are counted on another thread
    // while the window goes on painting and takes no input but the file list's; when that takes
    // a while a progress dialog offers Cancel. False, with file 1 closed, when the file cannot
    // be opened, changes while it is counted, or is given up (Cancel, another file chosen).
    bool openText(const QString& path);
    // Runs on the counting thread after each piece of a text counted; tests slow it down.
    std::function<void()> eachCountedPiece;
    // Runs on the opening thread after each page of a PDF read through Poppler (not for a text
    // found in the cache); tests slow it down and count the readings.
    std::function<void(int done, int pages)> eachPdfPage;
    // How long a count goes on before the progress dialog shows, and how long the window waits
    // for it without taking events at all (most texts are counted by then).
    static constexpr int progressAfterMs = 300;
    static constexpr int quietWaitMs = 30;
    // Drops the current text and its reading time.
    void DriveFolderFileDialogClick();
    // The window caption names the text and its size.
    void ShowTextInformation();
    // Reading asked for without a text: the notice and the panels.
    void IfNoFileWasChosen();

    // The file highlighted in the file list, without folder.
    QString selectedFileName() const;

private:
    struct Opening;
    void showFolderAndFilePanels();
    void openBook(const QString& name);
    // The PDF's text, from the cache or read on the opening thread; nothing, with the reason
    // to show (none when given up), when there is none.
    std::optional<QString> readPdf(const QString& path, QString& problem);
    void showOpenTextInList();
    void runOpening(Opening& opening, const std::function<void()>& work, const QString& what);
    void waitPainting(Opening& opening, const QString& what);

    const ChooserControls& ui;
    const ReadingControls& readingUi; // the notice in the field, the start/stop switch
    QWidget& window;                  // its caption names the text
    AppState& st;
    Platform& platform;
    Panels& panels;
    ReadingParameters& parameters;
    ReadingStatistics& statistics;
    ReadingLoop& reading;
    TextFieldPlacement& placement;
    Places& places;
    Opening* m_opening = nullptr; // the text counted or the PDF read now
    bool m_chooseAgain = false;   // a file was chosen while another was opened
};
