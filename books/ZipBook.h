// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QIODevice;
class QuaZip;

// A book's zip archive, its entries read with their unpacked size bounded: no entry may unpack
// to more than `ratio` times its packed size (past the first MB) nor the archive to more than
// `maxArchiveBytes`, so a zip bomb stops early as an error.
class ZipBook {
public:
    static constexpr qint64 ratio = 100;
    static constexpr qint64 ratioFloor = 1024 * 1024;
    static constexpr qint64 maxArchiveBytes = qint64(1) << 30;

    enum class Read { Ok, Missing, Damaged, TooLarge, PasswordProtected, Stopped };

    // What `packed` bytes may unpack to, for any size a file may claim (zip64's up to 2^64).
    static qint64 unpackBound(quint64 packed);

    explicit ZipBook(QIODevice& device);
    ~ZipBook();
    ZipBook(const ZipBook&) = delete;
    ZipBook& operator=(const ZipBook&) = delete;

    // False when the device holds no readable archive.
    bool open();
    // The files' names, folders left out.
    const QStringList& names() const { return m_names; }
    bool has(const QString& name) const { return m_index.contains(name); }
    // What the entry claims to unpack to, bounded as its reading is; 0 when unknown.
    qint64 sizeHint(const QString& name);

    // The entry's bytes in pieces to `take` (the last piece with `last` set); take returns
    // false to stop.
    using Take = std::function<bool(QByteArrayView piece, bool last)>;
    Read stream(const QString& name, const Take& take);
    // The whole entry, up to `max` bytes.
    Read readAll(const QString& name, QByteArray& out, qint64 max);

private:
    QIODevice& m_device;
    std::unique_ptr<QuaZip> m_zip;
    QStringList m_names;
    QSet<QString> m_index; // a book of many parts asks after each of them
    qint64 m_unpacked = 0; // over all entries read so far
};

namespace BookText {
// What a failed read of the archive makes of the book.
Problem problemOf(ZipBook::Read read);
} // namespace BookText
