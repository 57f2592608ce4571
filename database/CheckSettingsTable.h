// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QSqlDatabase;

// The check_settings table: whether a user's runs are followed by a check of understanding.
// Each function is one step of a caller's transaction.
namespace CheckSettingsTable {
// Off when nothing is kept; nothing when the statement failed.
std::optional<bool> afterRuns(QSqlDatabase& db, const QString& user);
bool keep(QSqlDatabase& db, const QString& user, bool afterRuns);
} // namespace CheckSettingsTable
