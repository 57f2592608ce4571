// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/PlacesTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

namespace PlacesTable {

// Turns a file's identity into a row id in books, then uses that id with the user name as the key
// of a row in places. A caller first gets the id, from findBook when an unknown book is to stay
// unknown or from book when it is to be added, and hands it to the functions that read or write
// the place and the encoding, which share that one row. Nothing is committed here, so undoing a
// half-done step is left to the caller's transaction.
std::optional<qint64> findBook(QSqlDatabase& db, const BookIdentity& identity, const QString& path)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id, path FROM books WHERE size = ? AND head_hash = ?"));
    q.addBindValue(identity.size);
    q.addBindValue(identity.headHash);
    if (!q.exec() || !q.next())
        return std::nullopt;
    const qint64 id = q.value(0).toLongLong();
    // Same size and head hash under another path: the row follows the file, so even a lookup may
    // write.
    if (q.value(1).toString() != path) {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE books SET path = ? WHERE id = ?"));
        update.addBindValue(path);
        update.addBindValue(id);
        if (!update.exec())
            return std::nullopt;
    }
    return id;
}

std::optional<qint64> book(QSqlDatabase& db, const BookIdentity& identity, const QString& path)
{
    // Nothing from findBook can also mean a failed statement; the insert is tried then too.
    if (const auto id = findBook(db, identity, path))
        return id;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO books(path, size, head_hash) VALUES (?, ?, ?)"));
    q.addBindValue(path);
    q.addBindValue(identity.size);
    q.addBindValue(identity.headHash);
    if (!q.exec())
        return std::nullopt;
    return q.lastInsertId().toLongLong();
}

std::optional<Place> find(QSqlDatabase& db, const QString& user, qint64 book)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT chars_read, percent, kept_on FROM places WHERE user = ? AND book = ?"));
    q.addBindValue(user);
    q.addBindValue(book);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Place{q.value(0).toLongLong(), q.value(1).toDouble(),
                 QDate::fromString(q.value(2).toString(), Qt::ISODate)};
}

bool keep(QSqlDatabase& db, const QString& user, qint64 book, const Place& place)
{
    QSqlQuery q(db);
    // The encoding is left out of the update, so keeping a new place does not lose the user's
    // choice.
    q.prepare(QStringLiteral("INSERT INTO places(user, book, chars_read, percent, kept_on) "
                             "VALUES (?, ?, ?, ?, ?) ON CONFLICT(user, book) DO UPDATE SET "
                             "chars_read = excluded.chars_read, percent = excluded.percent, "
                             "kept_on = excluded.kept_on"));
    q.addBindValue(user);
    q.addBindValue(book);
    q.addBindValue(place.charsRead);
    q.addBindValue(place.percent);
    q.addBindValue(place.keptOn.toString(Qt::ISODate));
    return q.exec();
}

std::optional<QString> chosenEncoding(QSqlDatabase& db, const QString& user, qint64 book)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT encoding FROM places WHERE user = ? AND book = ?"));
    q.addBindValue(user);
    q.addBindValue(book);
    if (!q.exec())
        return std::nullopt;
    // No row and a NULL encoding both come out as an empty string.
    return q.next() ? q.value(0).toString() : QString();
}

bool keepEncoding(QSqlDatabase& db, const QString& user, qint64 book, const QString& name,
                  const QDate& today)
{
    QSqlQuery q(db);
    // The zeros go only into a new row; an existing one keeps its place and day.
    q.prepare(QStringLiteral("INSERT INTO places(user, book, chars_read, percent, kept_on, "
                             "encoding) VALUES (?, ?, 0, 0, ?, ?) ON CONFLICT(user, book) DO "
                             "UPDATE SET encoding = excluded.encoding"));
    q.addBindValue(user);
    q.addBindValue(book);
    q.addBindValue(today.toString(Qt::ISODate));
    // An empty name is stored as NULL, never as empty text.
    q.addBindValue(name.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(name));
    return q.exec();
}

bool forget(QSqlDatabase& db, const QString& user)
{
    QSqlQuery q(db);
    // The places must go first, as the second statement looks at what is left: if this user has
    // books 1 and 2 and another user has 2, only book 1 is removed.
    q.prepare(QStringLiteral("DELETE FROM places WHERE user = ?"));
    q.addBindValue(user);
    // The books no one has a place in go too: their paths tell what was read.
    return q.exec() &&
           q.exec(QStringLiteral("DELETE FROM books WHERE id NOT IN (SELECT book FROM places)"));
}

} // namespace PlacesTable
