// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/ZipBook.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <quacrc32.h>

#include <QElapsedTimer>

#include <algorithm>
#include <limits>

namespace {
// Also the most that can be unpacked between two checks of the limits in stream.
constexpr qint64 pieceSize = 256 * 1024;

qint64 boundFor(quint64 packed)
{
    // Divided beforehand because the product could overflow: above this packed size the result is
    // the largest qint64 instead.
    constexpr quint64 most = quint64(std::numeric_limits<qint64>::max()) / ZipBook::ratio;
    const qint64 times =
        packed > most ? std::numeric_limits<qint64>::max() : qint64(packed) * ZipBook::ratio;
    return std::max(ZipBook::ratioFloor, times);
}
} // namespace

qint64 ZipBook::unpackBound(quint64 packed)
{
    return boundFor(packed);
}

ZipBook::ZipBook(QIODevice& device) : ZipBook(device, Bounds()) {}

ZipBook::ZipBook(QIODevice& device, Bounds bounds) : m_device(device), m_bounds(bounds) {}

ZipBook::~ZipBook() = default;

bool ZipBook::open()
{
    m_zip = std::make_unique<QuaZip>(&m_device);
    if (!m_zip->open(QuaZip::mdUnzip))
        return false;
    // Names ending in a slash are folders and are left out. The list is added to, never cleared,
    // so open is meant to be called once for each object.
    for (const QString& name : m_zip->getFileNameList())
        if (!name.endsWith(u'/'))
            m_names << name;
    m_index = QSet<QString>(m_names.cbegin(), m_names.cend());
    // Reading the list can fail without a sign in the list itself, so the error is asked for
    // afterwards.
    return m_zip->getZipError() == UNZ_OK;
}

qint64 ZipBook::sizeHint(const QString& name)
{
    QuaZipFileInfo64 info;
    if (!m_zip->setCurrentFile(name, QuaZip::csSensitive) || !m_zip->getCurrentFileInfo(&info))
        return 0;
    const qint64 claimed = info.uncompressedSize > quint64(std::numeric_limits<qint64>::max())
                               ? std::numeric_limits<qint64>::max()
                               : qint64(info.uncompressedSize);
    // The header's claim is only a hint. Cutting it to what the packed size could plausibly give
    // keeps a false one from making a caller reserve too much.
    return std::clamp<qint64>(claimed, 0, std::min(boundFor(info.compressedSize), m_bounds.bytes));
}

ZipBook::Read ZipBook::stream(const QString& name, const Take& take)
{
    QuaZipFileInfo64 info;
    if (!m_zip->setCurrentFile(name, QuaZip::csSensitive))
        return Read::Missing;
    if (!m_zip->getCurrentFileInfo(&info))
        return Read::Damaged;
    if (info.flags & 1) // the archive's own password protection
        return Read::PasswordProtected;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return Read::Damaged;
    // The bytes packed are those taken from the archive so far, not what its header claims.
    const qint64 start = m_device.pos();
    // Counts this entry alone, for the ratio. m_unpacked and m_unpackNs add up over all entries
    // read through this object, so many small ones reach the limits too.
    qint64 entryBytes = 0;
    QuaCrc32 crc;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    QElapsedTimer clock;
    for (;;) {
        // Times the unpacking only; what take does with a piece is not counted.
        clock.start();
        const qint64 got = file.read(piece.data(), pieceSize);
        m_unpackNs += clock.nsecsElapsed();
        if (got < 0)
            return Read::Damaged;
        m_unpacked += got;
        entryBytes += got;
        // At least 1, as the device may not have moved yet and this is a divisor.
        const qint64 packed = std::max<qint64>(1, m_device.pos() - start);
        if (m_unpacked > m_bounds.bytes || m_unpackNs > m_bounds.milliseconds * 1'000'000 ||
            (entryBytes > bombFloor && entryBytes / packed > bombRatio))
            return Read::TooLarge;
        if (got == 0) {
            file.close();
            // The check sum of what was unpacked: the library checks it only when the size
            // the header claims came out.
            if (file.getZipError() != UNZ_OK || crc.value() != info.crc)
                return Read::Damaged;
            // The empty last call comes only after the check sum matched. Pieces are handed over
            // before that, so a caller must not rely on them until this call, or until Ok is
            // returned.
            return take(QByteArrayView(), true) ? Read::Ok : Read::Stopped;
        }
        crc.update(QByteArray::fromRawData(piece.constData(), qsizetype(got)));
        if (!take(QByteArrayView(piece.constData(), got), false))
            return Read::Stopped;
    }
}

ZipBook::Read ZipBook::readAll(const QString& name, QByteArray& out, qint64 max)
{
    out.clear();
    bool over = false;
    // stream can only say Stopped when the piece is refused, so `over` remembers why. On any
    // result but Ok, `out` may hold the beginning of the entry.
    const Read r = stream(name, [&](QByteArrayView piece, bool) {
        if (out.size() + piece.size() > max) {
            over = true;
            return false;
        }
        out.append(piece);
        return true;
    });
    return over ? Read::TooLarge : r;
}

namespace BookText {

Problem problemOf(ZipBook::Read read)
{
    switch (read) {
    case ZipBook::Read::Missing: return Problem::MissingPart;
    case ZipBook::Read::TooLarge: return Problem::UnpacksTooLarge;
    case ZipBook::Read::PasswordProtected: return Problem::PasswordProtected;
    // Takes in Ok and Stopped as well, so this is to be asked only about a read that failed.
    default: return Problem::DamagedArchive;
    }
}

} // namespace BookText
