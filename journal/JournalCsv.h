// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>

#include <variant>

#include <functional>

// The journal as CSV (RFC 4180, UTF-8 with a byte-order mark, so spreadsheets read Cyrillic): a
// header row, then one row per entry, ISO local times. A name beginning with =, +, - or @ is
// written after an apostrophe, so a spreadsheet does not run it as a formula.
namespace JournalCsv {
inline constexpr const char* header =
    "started_at,seconds,chars,words,symbols,interval_ms,mode,text_name";

// shownName gives the name a text is written under (the clipboard's in the user's language).
QByteArray write(const JournalEntries& entries,
                 const std::function<QString(const QString&)>& shownName = {});

// Reads what write() wrote, for the given user; a text naming the first fault otherwise.
std::variant<JournalEntries, QString> read(const QByteArray& csv, const QString& user);
} // namespace JournalCsv
