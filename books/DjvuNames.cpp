// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/DjvuNames.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <vector>

namespace {

// An IFF chunk's head: its id and the size of its data.
constexpr qint64 headBytes = 8;
constexpr qint64 pieceBytes = 64 * 1024;

// Chunks start at even places.
qint64 even(qint64 at)
{
    return at + (at & 1);
}

bool isComposite(QByteArrayView id)
{
    return id == "FORM" || id == "LIST" || id == "PROP" || id == "CAT ";
}

// Any slash in the data: an NDIR chunk lists names a line each.
bool holdsPath(QIODevice& file, qint64 from, qint64 size)
{
    if (!file.seek(from))
        return false;
    for (qint64 left = size; left > 0;) {
        const QByteArray piece = file.read(std::min(left, pieceBytes));
        if (piece.isEmpty())
            return false;
        if (piece.contains('/') || piece.contains('\\'))
            return true;
        left -= piece.size();
    }
    return false;
}

} // namespace

namespace DjvuNames {

bool isPlain(QByteArrayView name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != "." &&
           name != "..";
}

bool namesArePlain(QIODevice& file)
{
    const qint64 size = file.size();
    qint64 at = 0;
    if (file.seek(0) && file.peek(4) == "AT&T")
        at = 4;
    // The end of each composite chunk the walk is in, the file's own end first.
    std::vector<qint64> ends{size};
    while (!ends.empty()) {
        if (at + headBytes > ends.back()) {
            at = even(ends.back());
            ends.pop_back();
            continue;
        }
        if (!file.seek(at))
            return true;
        const QByteArray head = file.read(headBytes);
        if (head.size() != headBytes)
            return true;
        const QByteArrayView id(head.constData(), 4);
        const qint64 length = qFromBigEndian<quint32>(head.constData() + 4);
        const qint64 data = at + headBytes;
        if (length > ends.back() - data)
            return true;
        if (isComposite(id)) {
            // Its children follow the four letters of its type.
            ends.push_back(data + length);
            at = data + 4;
            continue;
        }
        if (id == "NDIR" && holdsPath(file, data, length))
            return false;
        at = even(data + length);
    }
    return true;
}

} // namespace DjvuNames
