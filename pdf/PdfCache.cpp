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
// The contents are kept since 3.
constexpr char magic[] = "Velorn PDF text 3\n";
// Leaves out the string's terminating null: 18 bytes, which makes the whole header 18 + 8 + 32 + 8
// + 8 + 32 = 106.
constexpr qint64 magicBytes = sizeof magic - 1;
constexpr qint64 hashBytes = 32;
// The magic, the book's size and head hash, the text's bytes, the contents' bytes and the hash
// of both.
constexpr qint64 headerBytes = magicBytes + 8 + hashBytes + 8 + 8 + hashBytes;

// Against damage, not against anyone: a fast hash of the text's bytes.
QByteArray hashOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
}

// Writes the count, then level, title and offset of each entry. contentsOf must read the same
// types in the same order, so a change here needs one there and a new magic.
QByteArray bytesOf(const BookText::Contents& contents)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qint32(contents.size());
    for (const BookText::ContentsEntry& e : contents)
        out << qint32(e.level) << e.title << e.offset;
    return bytes;
}

std::optional<BookText::Contents> contentsOf(const QByteArray& bytes)
{
    QDataStream in(bytes);
    qint32 count = 0;
    in >> count;
    // The count comes from the file, so it is bounded before it drives the loop.
    if (count < 0 || count > BookText::maxContentsEntries)
        return std::nullopt;
    BookText::Contents contents;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 level = 0;
        BookText::ContentsEntry e;
        in >> level >> e.title >> e.offset;
        e.level = level;
        contents.append(std::move(e));
    }
    // Bytes left over are refused just as missing ones are. Even an empty contents list takes the
    // four bytes of its count, so no bytes at all read as nothing.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return std::nullopt;
    return contents;
}

} // namespace

QString folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/velorn");
}

// The size is part of the name, so books with the same head hash but different sizes get separate
// files.
QString fileFor(const QString& folder, const BookIdentity& book)
{
    return QDir(folder).filePath(QString::fromLatin1(book.headHash.toHex()) + u'-' +
                                 QString::number(book.size) + QStringLiteral(".pdftext"));
}

std::optional<Kept> find(const QString& folder, const BookIdentity& book)
{
    QFile file(fileFor(folder, book));
    if (!file.open(QIODevice::ReadOnly) || file.size() < headerBytes)
        return std::nullopt;
    const QByteArray header = file.read(headerBytes);
    if (header.size() != headerBytes || !header.startsWith(magic))
        return std::nullopt;
    // The fields are read in the order keep writes them.
    QDataStream in(header.sliced(magicBytes));
    qint64 size = 0;
    qint64 textBytes = 0;
    qint64 contentsBytes = 0;
    QByteArray headHash(hashBytes, Qt::Uninitialized);
    QByteArray hash(hashBytes, Qt::Uninitialized);
    in >> size;
    // Raw, since streaming a QByteArray would expect a length in front of the bytes.
    in.readRawData(headHash.data(), int(hashBytes));
    in >> textBytes >> contentsBytes;
    in.readRawData(hash.data(), int(hashBytes));
    // The two lengths must fill the file exactly: with 1106 bytes in all and 4 of contents, the
    // text must be 996. Subtracting from the file size avoids adding two unchecked numbers, which
    // could overflow.
    if (in.status() != QDataStream::Ok || size != book.size || headHash != book.headHash ||
        textBytes < 0 || contentsBytes < 0 ||
        textBytes != file.size() - headerBytes - contentsBytes)
        return std::nullopt;
    const QByteArray payload = file.read(textBytes + contentsBytes);
    if (payload.size() != textBytes + contentsBytes || hashOf(payload) != hash)
        return std::nullopt;
    std::optional<BookText::Contents> contents = contentsOf(payload.sliced(textBytes));
    if (!contents)
        return std::nullopt;
    Kept kept{QString::fromUtf8(payload.first(textBytes)), std::move(*contents)};
    // Takes the length in QString's UTF-16 units, not textBytes, which counts UTF-8 bytes.
    BookText::tidy(kept.contents, kept.text.size());
    return kept;
}

bool keep(const QString& folder, const BookIdentity& book, const QString& text,
          const BookText::Contents& contents)
{
    // The header has fixed places, so a head hash of another length cannot be stored.
    if (book.headHash.size() != hashBytes || !QDir().mkpath(folder))
        return false;
    QByteArray bytes = text.toUtf8();
    // Taken before the contents are appended; the header's contents length is the difference.
    const qint64 textBytes = bytes.size();
    // Cut to the limit, because contentsOf refuses a longer list and the whole file would then
    // read as none.
    bytes += bytesOf(contents.first(std::min(contents.size(), BookText::maxContentsEntries)));
    QByteArray header(magic, magicBytes);
    {
        // Append keeps the magic already in the header in front of the fields.
        QDataStream out(&header, QIODevice::Append);
        out << book.size;
        out.writeRawData(book.headHash.constData(), int(hashBytes));
        out << textBytes << qint64(bytes.size() - textBytes);
        out.writeRawData(hashOf(bytes).constData(), int(hashBytes));
    }
    // Written beside and renamed over: a reader never finds half a text.
    QSaveFile file(fileFor(folder, book));
    // A failed or short write ends the chain before commit, so a file kept earlier stays as it
    // was.
    return file.open(QIODevice::WriteOnly) && file.write(header) == header.size() &&
           file.write(bytes) == bytes.size() && file.commit();
}

} // namespace PdfCache
