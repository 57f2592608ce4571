// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/ReadingWaysTable.h"

#include <QSqlQuery>
#include <QVariant>

namespace ReadingWaysTable {

// Keeps one row of reading settings for a user, read and written as a whole. A user without a row
// gets the defaults of ReadingWay, while an empty result means the statement failed.
std::optional<ReadingWay> find(QSqlDatabase& db, const QString& user)
{
    QSqlQuery q(db);
    q.prepare(
        QStringLiteral("SELECT words_on, words, focal_colour FROM reading_ways WHERE user = ?"));
    q.addBindValue(user);
    if (!q.exec())
        return std::nullopt;
    ReadingWay way;
    if (!q.next())
        return way;
    way.wordsOn = q.value(0).toInt() != 0;
    const int words = q.value(1).toInt();
    // A count out of range becomes 1, not the nearest limit: 5 gives 1, as 0 does.
    way.words = words >= 1 && words <= 3 ? words : 1;
    // NULL means no colour is set, which is not the same as a stored 0.
    if (!q.value(2).isNull())
        way.focalColour = static_cast<qint32>(q.value(2).toLongLong());
    return way;
}

bool keep(QSqlDatabase& db, const QString& user, const ReadingWay& way)
{
    QSqlQuery q(db);
    // No columns are named, so the bound values must follow the table's own column order and
    // number.
    q.prepare(QStringLiteral("INSERT INTO reading_ways VALUES(?, ?, ?, ?) ON CONFLICT(user) DO "
                             "UPDATE SET words_on = excluded.words_on, words = excluded.words, "
                             "focal_colour = excluded.focal_colour"));
    q.addBindValue(user);
    q.addBindValue(way.wordsOn ? 1 : 0);
    q.addBindValue(way.words);
    q.addBindValue(way.focalColour ? QVariant(qint64(*way.focalColour)) : QVariant());
    return q.exec();
}

bool forget(QSqlDatabase& db, const QString& user)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM reading_ways WHERE user = ?"));
    q.addBindValue(user);
    return q.exec();
}

} // namespace ReadingWaysTable
