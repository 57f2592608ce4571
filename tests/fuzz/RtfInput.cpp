// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RtfInput.h"

#include "books/RtfText.h"

#include <QBuffer>

namespace RtfInput {

QString run(QByteArrayView input)
{
    if (input.isEmpty())
        return QString();
    // From 1 to 64 bytes a piece: byte 0x40 gives 1, 0x3F gives 64. Without the unsigned cast,
    // 0xFF could give 0.
    const qint64 piece = 1 + static_cast<unsigned char>(input[0]) % 64;
    const QByteArrayView rtf = input.sliced(1);
    // One reading takes the bytes from memory, the other through a device piece by piece; both
    // must end alike.
    const BookText::Result whole = RtfText::read(rtf);
    QBuffer buffer;
    buffer.setData(rtf.toByteArray());
    buffer.open(QIODevice::ReadOnly);
    const BookText::Result pieces = RtfText::read(buffer, piece);
    if (whole.problem != pieces.problem)
        return QStringLiteral("read in pieces of %1, problem %2 instead of %3")
            .arg(piece)
            .arg(int(pieces.problem))
            .arg(int(whole.problem));
    // Texts are compared for refused documents too. From here on the two results are equal, so
    // only `whole` is checked.
    if (whole.text != pieces.text)
        return QStringLiteral("read in pieces of %1, another text").arg(piece);
    if (!whole.ok())
        return whole.text.isEmpty() ? QString() : QStringLiteral("refused, but with text");
    if (whole.text.size() > BookText::maxTextChars)
        return QStringLiteral("more text than the bound");
    // This also catches a document read with an empty text, so the chopping below has a line feed
    // to remove.
    if (!whole.text.endsWith(u'\n'))
        return QStringLiteral("the last line has no end");
    bool anyText = false;
    for (const QStringView line : QStringView(whole.text).chopped(1).split(u'\n')) {
        if (line.isEmpty())
            return QStringLiteral("an empty line");
        if (line.startsWith(u' ') || line.endsWith(u' '))
            return QStringLiteral("a line starts or ends in a blank");
        if (line.contains(u"  ") || line.contains(u'\t') || line.contains(u'\r'))
            return QStringLiteral("blanks not run together");
        // Line feeds went with the split, and tabs and carriage returns are reported above, so
        // this finds the other control characters.
        for (const QChar c : line) {
            if (c.unicode() < 0x20)
                return QStringLiteral("a control character");
            // A no-break space passes the blank checks but is still a space here, so lines of
            // nothing else do not count as text.
            anyText = anyText || !c.isSpace();
        }
    }
    if (!anyText)
        return QStringLiteral("read, but no text");
    // Every surrogate in its pair: the reading source counts characters.
    if (!whole.text.isValidUtf16())
        return QStringLiteral("a lone surrogate");
    return QString();
}

} // namespace RtfInput
