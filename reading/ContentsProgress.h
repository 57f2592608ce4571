// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QList>

// How far the reading has come in each entry of a text's contents. An entry runs from its start
// to the next entry of its level or above (a part holds its chapters), the last to the end.
namespace ContentsProgress {

struct Entry {
    qint64 start = 0;
    qint64 end = 0;
    double read = 0;      // its share read, 0 to 1
    qint64 charsLeft = 0; // of it, from the place on
    bool operator==(const Entry&) const = default;
};

// For a text of `length` characters read up to `place`.
QList<Entry> entries(const BookText::Contents& contents, qint64 length, qint64 place);
// The entry being read: the last that starts at or before the place (-1 before the first).
int current(const BookText::Contents& contents, qint64 place);

} // namespace ContentsProgress
