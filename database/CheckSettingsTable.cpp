// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/CheckSettingsTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace CheckSettingsTable {
std::optional<bool> afterRuns(QSqlDatabase& db, const QString& user)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT after_runs FROM check_settings WHERE user = ?"));
    q.addBindValue(user);
    if (!q.exec())
        return std::nullopt;
    // A missing row short-circuits to an optional holding false, so callers must test the optional
    // before its value.
    return q.next() && q.value(0).toInt() != 0;
}

bool keep(QSqlDatabase& db, const QString& user, bool afterRuns)
{
    QSqlQuery q(db);
    // The upsert relies on user being the table's primary key. With no column list, the values
    // bind by position, so a column added to check_settings would make this statement fail.
    q.prepare(QStringLiteral("INSERT INTO check_settings VALUES(?, ?) ON CONFLICT(user) DO "
                             "UPDATE SET after_runs = excluded.after_runs"));
    q.addBindValue(user);
    q.addBindValue(afterRuns ? 1 : 0);
    return q.exec();
}
} // namespace CheckSettingsTable
