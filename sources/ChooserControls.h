// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Panel;
class DriveList;
class FolderList;
class FileList;
class ClickLabel;
class QFileSystemWatcher;
class QTimer;

// The three panels where a text is chosen: drive, folder, file, and the clipboard command.
struct ChooserControls {
    Panel* Frame1 = nullptr;       // drive panel
    Panel* Frame2 = nullptr;       // folder panel
    Panel* Frame3 = nullptr;       // file panel
    DriveList* Drive1 = nullptr;   // drive list
    FolderList* Dir1 = nullptr;    // folder list
    FileList* File1 = nullptr;     // file list of the texts
    ClickLabel* Label14 = nullptr; // takes the clipboard text
    // The lists follow their folder: the watcher tells of a change in it, and the folder is read
    // again once the single-shot timer runs out, so that a burst of changes is one read.
    QFileSystemWatcher* folderWatcher = nullptr;
    QTimer* folderTimer = nullptr;
};
