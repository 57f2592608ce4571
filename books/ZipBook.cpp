// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/ZipBook.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <algorithm>

namespace {
constexpr qint64 pieceSize = 256 * 1024;
}

ZipBook::ZipBook(QIODevice& device) : m_device(device) {}

ZipBook::~ZipBook() = default;

bool ZipBook::open()
{
    m_zip = std::make_unique<QuaZip>(&m_device);
    if (!m_zip->open(QuaZip::mdUnzip))
        return false;
    for (const QString& name : m_zip->getFileNameList())
        if (!name.endsWith(u'/'))
            m_names << name;
    return m_zip->getZipError() == UNZ_OK;
}

qint64 ZipBook::sizeHint(const QString& name)
{
    QuaZipFileInfo64 info;
    if (!m_zip->setCurrentFile(name, QuaZip::csSensitive) || !m_zip->getCurrentFileInfo(&info))
        return 0;
    const qint64 bound = std::max(ratioFloor, qint64(info.compressedSize) * ratio);
    return std::clamp<qint64>(qint64(info.uncompressedSize), 0, bound);
}

ZipBook::Read ZipBook::stream(const QString& name, const Take& take)
{
    QuaZipFileInfo64 info;
    if (!m_zip->setCurrentFile(name, QuaZip::csSensitive))
        return Read::Missing;
    if (!m_zip->getCurrentFileInfo(&info))
        return Read::Damaged;
    if (info.flags & 1) // the archive's own password protection
        return Read::Encrypted;
    QuaZipFile file(m_zip.get());
    if (!file.open(QIODevice::ReadOnly))
        return Read::Damaged;
    // What a packed byte may unpack to: text packs to a fifth or a tenth, seldom less.
    const qint64 bound = std::max(ratioFloor, qint64(info.compressedSize) * ratio);
    qint64 entryBytes = 0;
    QByteArray piece(pieceSize, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(piece.data(), pieceSize);
        if (got < 0)
            return Read::Damaged;
        entryBytes += got;
        m_unpacked += got;
        if (entryBytes > bound || m_unpacked > maxArchiveBytes)
            return Read::TooLarge;
        if (got == 0) {
            file.close();
            if (file.getZipError() != UNZ_OK)
                return Read::Damaged;
            return take(QByteArrayView(), true) ? Read::Ok : Read::Stopped;
        }
        if (!take(QByteArrayView(piece.constData(), got), false))
            return Read::Stopped;
    }
}

ZipBook::Read ZipBook::readAll(const QString& name, QByteArray& out, qint64 max)
{
    out.clear();
    bool over = false;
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
