// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What a text or book file is known by, wherever it lies and whatever its name: its size and
// the SHA-256 of its first 64 KB. A renamed or moved file keeps it; a different file under an
// old name has another.
struct BookIdentity {
    static constexpr qint64 headBytes = 64 * 1024;

    qint64 size = 0;
    QByteArray headHash;

    // Nothing when the file cannot be read.
    static std::optional<BookIdentity> of(const QString& path);

    bool operator==(const BookIdentity&) const = default;
};
