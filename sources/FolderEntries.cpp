// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/FolderEntries.h"

#include "books/BookText.h"
#include "sources/NaturalOrder.h"

#include <QDir>
#include <QFileInfo>

bool FolderEntries::isText(const QFileInfo& e)
{
    return (e.fileName().endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ||
            BookText::isBook(e.fileName())) &&
           (e.isFile() || (e.isSymLink() && !e.exists()));
}

FolderEntries FolderEntries::read(const QString& folder)
{
    FolderEntries entries;
    // Without the hidden flag no dot entry comes; System brings links whose target is gone.
    // Unsorted: the natural order below is the only one wanted.
    const QFileInfoList all = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& e : all) {
        if (e.isDir())
            entries.subfolders << e.fileName();
        else if (isText(e))
            entries.texts << e.fileName();
    }
    NaturalOrder::sort(entries.subfolders);
    NaturalOrder::sort(entries.texts);
    return entries;
}
