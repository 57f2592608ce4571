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

// A book's zip archive, its entries read with what they unpack bounded by bytes and by time:
// the archive may not unpack to more than `Bounds::bytes` nor take longer than
// `Bounds::milliseconds` unpacking, and an entry past `bombFloor` may not have unpacked to more
// than `bombRatio` times the bytes it packed to so far. How far its start packs is no bound:
// generated markup (an office document's list styles, near-identical by the thousand) packs
// over a hundred times for MBs before its text comes.
class ZipBook {
public:
    // The size hints trust a claim up to `ratio` times the bytes packed, past `ratioFloor`.
    static constexpr qint64 ratio = 100;
    static constexpr qint64 ratioFloor = 1024 * 1024;
    // A book's text parts together: its text at most, with their markup.
    static constexpr qint64 maxArchiveBytes = qint64(1) << 30;
    // Inflating runs at some hundreds of MB a second: the bytes' bound comes far sooner.
    static constexpr qint64 maxUnpackMs = 30'000;
    // Text packs ten times at most, generated markup some hundred; a bomb a thousand.
    static constexpr qint64 bombFloor = 64 * 1024 * 1024;
    static constexpr qint64 bombRatio = 200;

    struct Bounds {
        qint64 bytes = maxArchiveBytes;
        qint64 milliseconds = maxUnpackMs;
    };

    enum class Read { Ok, Missing, Damaged, TooLarge, PasswordProtected, Stopped };

    // What `packed` bytes are taken to unpack to for a size hint, for any size a file may claim
    // (zip64's up to 2^64).
    static qint64 unpackBound(quint64 packed);

    explicit ZipBook(QIODevice& device);
    ZipBook(QIODevice& device, Bounds bounds);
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
    // false to stop. TooLarge once the archive's bounds are passed.
    using Take = std::function<bool(QByteArrayView piece, bool last)>;
    Read stream(const QString& name, const Take& take);
    // The whole entry, up to `max` bytes.
    Read readAll(const QString& name, QByteArray& out, qint64 max);

private:
    QIODevice& m_device;
    std::unique_ptr<QuaZip> m_zip;
    QStringList m_names;
    QSet<QString> m_index; // a book of many parts asks after each of them
    Bounds m_bounds;
    qint64 m_unpacked = 0; // over all entries read so far
    qint64 m_unpackNs = 0; // the time spent unpacking them
};

namespace BookText {
// What a failed read of the archive makes of the book.
Problem problemOf(ZipBook::Read read);
} // namespace BookText
