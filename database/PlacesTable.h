// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database/BookIdentity.h"

#include <QDate>
#include <QString>

#include <optional>

class QSqlDatabase;

// Where a user left a book: the characters of its text read and the share read, and the day.
struct Place {
    qint64 charsRead = 0;
    double percent = 0;
    QDate keptOn;

    bool operator==(const Place&) const = default;
};

// The books and places tables. Each function is one step of a caller's transaction and tells
// whether its statements ran.
namespace PlacesTable {
// The book's row, by identity; its path brought up to date. Nothing when it is unknown.
std::optional<qint64> findBook(QSqlDatabase& db, const BookIdentity& identity, const QString& path);
// The book's row, added when it is unknown.
std::optional<qint64> book(QSqlDatabase& db, const BookIdentity& identity, const QString& path);
// The user's place in the book, if one is kept.
std::optional<Place> find(QSqlDatabase& db, const QString& user, qint64 book);
bool keep(QSqlDatabase& db, const QString& user, qint64 book, const Place& place);
// The name of the encoding the user chose for the book by hand; empty when none is chosen.
// Nothing when the statement failed.
std::optional<QString> chosenEncoding(QSqlDatabase& db, const QString& user, qint64 book);
// Keeps the choice (empty: the guess again) with the user's place in the book, which starts at
// the beginning, kept on `today`, when there is none yet.
bool keepEncoding(QSqlDatabase& db, const QString& user, qint64 book, const QString& name,
                  const QDate& today);
// Every place of the user, and the books left without a place.
bool forget(QSqlDatabase& db, const QString& user);
} // namespace PlacesTable
