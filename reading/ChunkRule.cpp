// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ChunkRule.h"

#include "sources/TextSource.h"

#include <algorithm>
#include <utility>

namespace {
// UTF-16 units of the last `count` code points, clamped to the text.
qsizetype unitsOfLast(const QString& text, qint64 count)
{
    qsizetype i = text.size();
    for (qint64 c = 0; c < count && i > 0; ++c)
        i -=
            (i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate()) ? 2 : 1;
    return text.size() - i;
}
} // namespace

QString ChunkRule::rightChars(const QString& text, qint64 count)
{
    return count <= 0 ? QString() : text.right(unitsOfLast(text, count));
}

bool ChunkRule::isBlank(QChar c)
{
    switch (c.unicode()) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case 0x0085:
    case 0x2028:
    case 0x2029: return true;
    default: return false;
    }
}

QString ChunkRule::forField(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inBlanks = false;
    for (const QChar c : text) {
        const bool blank = isBlank(c);
        if (!(blank && inBlanks))
            out += blank ? QChar(' ') : c;
        inBlanks = blank;
    }
    return out;
}

TrimmedChunk ChunkRule::trim(const QString& raw, int n, int symbolsBar)
{
    // The chunk only ever loses characters at its end, so the cut is walked back from there
    // one code point at a time instead of counting from the start at every step.
    qint64 count = 0;
    for (qsizetype i = 0; i < raw.size(); ++i)
        if (!(raw.at(i).isLowSurrogate() && i > 0 && raw.at(i - 1).isHighSurrogate()))
            ++count;
    qsizetype end = raw.size(); // UTF-16 end of the kept part
    qint64 kept = count;
    auto keepFirst = [&](qint64 want) {
        want = std::max<qint64>(want, 0);
        while (kept > want && end > 0) {
            end -=
                (end >= 2 && raw.at(end - 1).isLowSurrogate() && raw.at(end - 2).isHighSurrogate())
                    ? 2
                    : 1;
            --kept;
        }
    };

    TrimmedChunk out;
    bool breakAdded = false;
    while (!(breakAdded || (end > 0 && isBlank(raw.at(end - 1))))) {
        ++out.backoff;
        keepFirst(n - out.backoff);
        if (out.backoff > 20 || out.backoff > symbolsBar / 2.0)
            breakAdded = true;
    }
    out.shown = raw.left(end);
    if (breakAdded)
        out.shown += QLatin1Char(' ');
    out.blankAdded = breakAdded;
    out.carry = rightChars(raw, out.backoff);
    return out;
}

DisplayRule::Piece ChunkRule::next(TextSource& source, int n)
{
    Piece piece;
    if (!m_leading.isEmpty()) {
        const qsizetype units =
            m_leading.size() - unitsOfLast(m_leading, m_leading.toUcs4().size() - n);
        piece.own = m_leading.left(units);
        m_leading.remove(0, units);
        const qint64 more = n - piece.own.toUcs4().size();
        if (more > 0 && source.isOpen())
            piece.own += source.read(more);
    } else {
        piece.own = source.isOpen() ? source.read(n) : QString();
    }
    piece.counted = n;
    // Nothing follows the end to carry into: the rest of the text is shown as it stands.
    if (atEnd(source))
        return piece;
    TrimmedChunk chunk = trim(piece.own, n, n);
    piece.own = std::move(chunk.shown);
    piece.carry = std::move(chunk.carry);
    piece.blankAdded = chunk.blankAdded;
    return piece;
}

bool ChunkRule::atEnd(const TextSource& source) const
{
    return m_leading.isEmpty() && source.atEnd();
}

QString ChunkRule::handOver()
{
    return std::exchange(m_leading, QString());
}

void ChunkRule::takeOver(const QString& readAhead)
{
    m_leading = readAhead + m_leading;
}

void ChunkRule::restart()
{
    m_leading.clear();
}
