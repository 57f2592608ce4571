// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

class QFile;

// Only a regular file (or a link to one) is read as a book: a pipe waits in open() for a
// writer that may never come, and a device or a socket never ends.
namespace RegularFile {

// None for a regular file that can be read; NotAFile for a pipe, a device or a socket;
// CannotOpen for a name with nothing behind it, a folder, or a file that cannot be read.
BookText::Problem problemOf(const QString& path);
// Opens the file for reading without ever waiting: what open() finds is looked at before
// anything is read (a name changed to a pipe after problemOf still fails here).
BookText::Problem open(QFile& file, const QString& path);
// The same, and TooLarge for a file of more than maxBytes, which a reader refuses unread.
BookText::Problem open(QFile& file, const QString& path, qint64 maxBytes);

} // namespace RegularFile
