// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "database/BookIdentity.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

std::optional<BookIdentity> BookIdentity::of(const QString& path)
{
    // A pipe or a device would wait or never end: only a regular file is a book.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = file.read(headBytes);
    if (head.size() < std::min(headBytes, file.size()))
        return std::nullopt;
    return BookIdentity{file.size(), QCryptographicHash::hash(head, QCryptographicHash::Sha256)};
}
