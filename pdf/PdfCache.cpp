// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfCache.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace PdfCache {

namespace {

// Changes whenever the text rules would give another text for the same PDF, so texts kept by
// older rules are read as none.
constexpr char magic[] = "Velorn PDF text 2\n";
constexpr qint64 magicBytes = sizeof magic - 1;
constexpr qint64 hashBytes = 32;
// The magic, the book's size and head hash, the text's bytes and their hash.
constexpr qint64 headerBytes = magicBytes + 8 + hashBytes + 8 + hashBytes;

// Against damage, not against anyone: a fast hash of the text's bytes.
QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

} // namespace

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/velorn");
}

QString fileFor(const QString& folder, const BookIdentity& book)
{
    return QDir(folder).filePath(QString::fromLatin1(book.headHash.toHex()) + u'-' +
                                 QString::number(book.size) + QStringLiteral(".pdftext"));
}

std::optional<QString> find(const QString& folder, const BookIdentity& book)
{
    QFile file(fileFor(folder, book));
    if (!file.open(QIODevice::ReadOnly) || file.size() < headerBytes)
        return std::nullopt;
    const QByteArray header = file.read(headerBytes);
    if (header.size() != headerBytes || !header.startsWith(magic))
        return std::nullopt;
    QDataStream in(header.sliced(magicBytes));
    qint64 size = 0;
    qint64 textBytes = 0;
    QByteArray headHash(hashBytes, Qt::Uninitialized);
    QByteArray textHash(hashBytes, Qt::Uninitialized);
    in >> size;
    in.readRawData(headHash.data(), int(hashBytes));
    in >> textBytes;
    in.readRawData(textHash.data(), int(hashBytes));
    if (in.status() != QDataStream::Ok || size != book.size || headHash != book.headHash ||
        textBytes != file.size() - headerBytes)
        return std::nullopt;
    const QByteArray text = file.read(textBytes);
    if (text.size() != textBytes || hashOf(text) != textHash)
        return std::nullopt;
    return QString::fromUtf8(text);
}

bool keep(const QString& folder, const BookIdentity& book, const QString& text)
{
    if (book.headHash.size() != hashBytes || !QDir().mkpath(folder))
        return false;
    const QByteArray bytes = text.toUtf8();
    QByteArray header(magic, magicBytes);
    {
        QDataStream out(&header, QIODevice::Append);
        out << book.size;
        out.writeRawData(book.headHash.constData(), int(hashBytes));
        out << qint64(bytes.size());
        out.writeRawData(hashOf(bytes).constData(), int(hashBytes));
    }
    // Written beside and renamed over: a reader never finds half a text.
    QSaveFile file(fileFor(folder, book));
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace PdfCache
