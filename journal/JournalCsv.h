// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>

#include <variant>

// The journal as CSV (RFC 4180, UTF-8): a header row, then one row per entry, ISO local times.
namespace JournalCsv {
inline constexpr const char* header =
    "started_at,seconds,chars,words,symbols,interval_ms,mode,text_name";

QByteArray write(const JournalEntries& entries);

// Reads what write() wrote, for the given user; a text naming the first fault otherwise.
std::variant<JournalEntries, QString> read(const QByteArray& csv, const QString& user);
} // namespace JournalCsv
