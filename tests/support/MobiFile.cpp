// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MobiFile.h"

#include <QList>
#include <QtEndian>

#include <array>
#include <cstdint>

namespace BookFiles {

namespace {

constexpr qsizetype recordBytes = 4096;

void put16(QByteArray& out, quint16 v)
{
    const quint16 be = qToBigEndian(v);
    out.append(reinterpret_cast<const char*>(&be), 2);
}

void put32(QByteArray& out, quint32 v)
{
    const quint32 be = qToBigEndian(v);
    out.append(reinterpret_cast<const char*>(&be), 4);
}

// PalmDOC's LZ77: a byte 0x80-0xBF and the next tell a copy of 3 to 10 bytes from up to 2047
// back, 0xC0-0xFF a blank and a character, 1-8 that many literal bytes; the others are
// themselves.
QByteArray compressed(const char* in, qsizetype size)
{
    QByteArray out;
    out.reserve(size);
    std::array<qsizetype, 4096> last;
    last.fill(-1);
    const auto key = [in](qsizetype i) {
        return ((quint8(in[i]) << 4) ^ (quint8(in[i + 1]) << 2) ^ quint8(in[i + 2])) & 4095;
    };
    const auto plain = [](quint8 c) { return c == 0 || (c >= 0x09 && c <= 0x7F); };
    qsizetype i = 0;
    while (i < size) {
        if (i + 3 <= size) {
            const int k = key(i);
            const qsizetype from = last[k];
            last[k] = i;
            if (from >= 0 && i - from <= 2047) {
                qsizetype length = 0;
                while (length < 10 && i + length < size && in[from + length] == in[i + length])
                    ++length;
                if (length >= 3) {
                    put16(out, quint16(0x8000 | ((i - from) << 3) | (length - 3)));
                    i += length;
                    continue;
                }
            }
        }
        const quint8 c = quint8(in[i]);
        if (c == ' ' && i + 1 < size && quint8(in[i + 1]) >= 0x40 && quint8(in[i + 1]) <= 0x7F) {
            out.append(char(quint8(in[i + 1]) ^ 0x80));
            i += 2;
        } else if (plain(c)) {
            out.append(char(c));
            ++i;
        } else {
            qsizetype n = 1;
            while (n < 8 && i + n < size && !plain(quint8(in[i + n])))
                ++n;
            out.append(char(n));
            out.append(in + i, n);
            i += n;
        }
    }
    return out;
}

} // namespace

QByteArray mobi(const QByteArray& html, const QByteArray& title)
{
    QList<QByteArray> records;
    QByteArray record0;
    const auto textRecords = quint16((html.size() + recordBytes - 1) / recordBytes);
    // PalmDOC: compressed, the text's length, its records, their size, no encryption.
    put16(record0, 2);
    put16(record0, 0);
    put32(record0, quint32(html.size()));
    put16(record0, textRecords);
    put16(record0, quint16(recordBytes));
    put16(record0, 0);
    put16(record0, 0);
    // The MOBI header's first fields: a book, in UTF-8, format 6.
    record0.append("MOBI");
    put32(record0, 24);
    put32(record0, 2);
    put32(record0, 65001);
    put32(record0, 1);
    put32(record0, 6);
    records.append(record0);
    for (qsizetype at = 0; at < html.size(); at += recordBytes)
        records.append(compressed(html.constData() + at, qMin(recordBytes, html.size() - at)));

    QByteArray file = title.left(31).leftJustified(32, '\0');
    put16(file, 0);
    put16(file, 0);
    for (int i = 0; i < 6; ++i)
        put32(file, 0); // dates, backup, modification, the app info and sort info
    file.append("BOOKMOBI");
    put32(file, 0);
    put32(file, 0);
    put16(file, quint16(records.size()));
    quint32 offset = quint32(78 + 8 * records.size() + 2);
    for (qsizetype i = 0; i < records.size(); ++i) {
        put32(file, offset);
        put32(file, quint32(2 * i));
        offset += quint32(records[i].size());
    }
    put16(file, 0);
    for (const QByteArray& r : records)
        file.append(r);
    return file;
}

} // namespace BookFiles
