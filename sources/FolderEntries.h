// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;

// One read of a folder for both lists: its subfolders and its texts, each in natural order.
// Hidden entries are left out.
struct FolderEntries {
    // Folders and links to folders.
    QStringList subfolders;
    // The "*.txt" files and the books ("*.fb2", "*.fb2.zip", "*.epub", "*.pdf"), whatever the case
    // of the extension, in one natural order. A link whose file is gone is still a name in the
    // folder (opening it simply fails); pipes and devices are no texts.
    QStringList texts;

    // Empty when the folder cannot be read.
    static FolderEntries read(const QString& folder);
    // Whether the entry is one of the texts its folder's read lists (hidden or not).
    static bool isText(const QFileInfo& entry);
};
