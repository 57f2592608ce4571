#include "reading/ChunkRule.h"

namespace {
// Index in UTF-16 units of the code point number `count`, clamped to the text.
qsizetype unitsOfFirst(const QString& text, qint64 count)
{
    qsizetype i = 0;
    for (qint64 c = 0; c < count && i < text.size(); ++c)
        i +=
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
    return i;
}

qsizetype unitsOfLast(const QString& text, qint64 count)
{
    qsizetype i = text.size();
    for (qint64 c = 0; c < count && i > 0; ++c)
        i -=
            (i >= 2 && text.at(i - 1).isLowSurrogate() && text.at(i - 2).isHighSurrogate()) ? 2 : 1;
    return text.size() - i;
}
} // namespace

QString ChunkRule::leftChars(const QString& text, qint64 count)
{
    return count <= 0 ? QString() : text.left(unitsOfFirst(text, count));
}

QString ChunkRule::rightChars(const QString& text, qint64 count)
{
    return count <= 0 ? QString() : text.right(unitsOfLast(text, count));
}

TrimmedChunk ChunkRule::trim(const QString& raw, int n, int symbolsBar)
{
    TrimmedChunk out;
    out.shown = raw;
    while (!out.shown.endsWith(QLatin1Char(' '))) {
        ++out.backoff;
        out.shown = leftChars(raw, n - out.backoff);
        if (out.backoff > 20 || out.backoff > symbolsBar / 2.0)
            out.shown += QLatin1Char(' ');
    }
    out.carry = rightChars(raw, out.backoff);
    return out;
}
