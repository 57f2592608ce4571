// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <optional>

struct AppState;
struct ChooserControls;
struct ReadingControls;
class Panels;
class Places;
class Platform;
class ReadingSession;
class TextOpening;
class QMimeData;
class QWidget;

// Choosing the text: the drive, folder and file lists, the caption naming the text, and what
// the window shows when reading is asked for without one.
class FileChooser : public QObject {
    Q_OBJECT
public:
    // Reading without a text opens the panels.
    struct Peers {
        TextOpening& opening;
        Panels& panels;
        Places& places;
    };
    FileChooser(const ChooserControls& controls, const ReadingControls& readingControls,
                QWidget& windowRef, AppState& state, ReadingSession& session, Platform& platformRef,
                Peers peerRefs);

    // Fills the three lists for the start: the drives, the home folder and its texts. Raises
    // none of their events.
    void setUpLists();
    // Opens the folder in the folder list, as a double click on it there does; the file list
    // follows (the folder shown already is read again). False when the folder cannot be read.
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
    // A file named from outside (the command line): its folder in the lists, it highlighted and
    // opened as if chosen there; one that cannot be, its error box and nothing else.
    void openGiven(const QString& path);
    // The one file or folder a drag from outside carries, as an absolute local path; empty for
    // anything else (several, a web address, text alone, a pipe or a device, a folder closed to
    // us).
    static QString droppedPath(const QMimeData& data);
    // What droppedPath gave, dropped on the window: a file is opened as one named from outside,
    // a folder opens in the lists as setFolder does (the run stops, as at any use of the lists;
    // the text open stays).
    void openDropped(const QString& path);
    // The watcher's news of a change in a folder: the folder shown is read again once the
    // folder timer runs out, however many changes come meanwhile.
    void folderContentChanged(const QString& path);
    // The folder timer ran out: both lists are read anew, the highlighted file, the selected
    // folder, the scroll and the open text kept (its file gone, the text stays: it was read).
    void rereadFolder();
    // How long changes are gathered before the folder is read again; a read that takes long
    // waits twice as long as it took, so a large folder copied into leaves the window free.
    static constexpr int rereadDelayMs = 250;

    // Drops the current text and its reading time.
    void DriveFolderFileDialogClick();
    // The window caption names the text and its size.
    void ShowTextInformation();
    // Reading asked for without a text: the notice and the panels.
    void IfNoFileWasChosen();

    // The file highlighted in the file list, without folder.
    QString selectedFileName() const;

Q_SIGNALS:
    // The text open is left for another: its reading time and amount go, before the session
    // drops it.
    void leavingText();
    // The session dropped the text: the field is sized anew, the typed values closed.
    void textDropped();

private:
    void showFolderAndFilePanels();
    void openBook(const QString& name);
    void showOpenTextInList();
    // The watcher on the folder shown now, nothing more due for the folder before.
    void watchFolder();
    // The beginning of a book's text kept for the speed tooltips.
    static constexpr qsizetype beginningLength = 64 * 1024;

    const ChooserControls& ui;
    const ReadingControls& readingUi; // the notice in the field, the start/stop switch
    QWidget& window;                  // its caption names the text
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
    bool m_chooseAgain = false; // a file was chosen while another was opened
};
