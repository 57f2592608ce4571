// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;

// How a user reads beside what the profile keeps: one word at a time or chunks, how many
// words a piece, and the focal letter's colour.
struct ReadingWay {
    bool wordsOn = false;
    int words = 1;
    std::optional<qint32> focalColour; // a colour reference; none for the default red

    bool operator==(const ReadingWay&) const = default;
};

// The reading_ways table. Each function is one step of a caller's transaction.
namespace ReadingWaysTable {
// The user's way; the default when none is kept, nothing when the statement failed. A stored
// count of words out of 1 to 3 reads as 1.
std::optional<ReadingWay> find(QSqlDatabase& db, const QString& user);
bool keep(QSqlDatabase& db, const QString& user, const ReadingWay& way);
bool forget(QSqlDatabase& db, const QString& user);
} // namespace ReadingWaysTable
