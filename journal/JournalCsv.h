// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>

#include <variant>

// The journal as CSV (RFC 4180, UTF-8 with a byte-order mark, so spreadsheets read Cyrillic): a
// header row, then one row per entry, ISO local times. A name beginning with =, +, - or @ is
// written after an apostrophe, so a spreadsheet does not run it as a formula.
namespace JournalCsv {
inline constexpr const char* header =
    "started_at,seconds,chars,words,symbols,interval_ms,mode,questions,right,text_name";
// What was written before the checks of understanding, still read.
inline constexpr const char* headerWithoutChecks =
    "started_at,seconds,chars,words,symbols,interval_ms,mode,text_name";

// A text is written under its stored name: the clipboard's is one in every language, and read
// back, as the names it was written under before (in the language of the time), as the clipboard.
QByteArray write(const JournalEntries& entries);

// Reads what write() wrote, for the given user; a text naming the first fault otherwise.
std::variant<JournalEntries, QString> read(const QByteArray& csv, const QString& user);
} // namespace JournalCsv
