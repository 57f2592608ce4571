// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/HtmlEncoding.h"

#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace {

// A declaration read in ASCII bytes cannot name an encoding in which those bytes are not
// themselves: the HTML standard reads UTF-16's names there as UTF-8, and any other such
// encoding (UTF-32, EBCDIC) as no declaration. UTF-7 it forbids, as it hides markup in letters.
QByteArray usable(const QString& label)
{
    const QString l = label.toLower();
    static constexpr std::array<const char*, 9> utf16{
        "utf-16",      "utf-16le",    "utf-16be",  "ucs-2",          "unicode",
        "unicodefeff", "unicodefffe", "csunicode", "iso-10646-ucs-2"};
    static constexpr std::array<const char*, 5> utf7{"utf-7", "utf7", "unicode-1-1-utf-7",
                                                     "csunicode11utf7", "x-utf-7"};
    for (const char* name : utf16)
        if (l == QLatin1String(name))
            return QByteArrayLiteral("UTF-8");
    for (const char* name : utf7)
        if (l == QLatin1String(name))
            return QByteArray();
    QStringDecoder decoder(label.toLatin1().constData());
    if (decoder.isValid()) {
        static constexpr QByteArrayView probe = "<meta charset=\"x-1_A\">";
        if (QString(decoder.decode(probe)) != QLatin1String(probe.data(), probe.size()))
            return QByteArray();
    }
    return label.toLatin1();
}

} // namespace

namespace HtmlEncoding {

QByteArray name(QByteArrayView bytes)
{
    const QByteArray head =
        bytes.first(std::min<qsizetype>(bytes.size(), declarationBytes)).toByteArray();
    static const QRegularExpression declared(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._:-]+))"));
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta[^>]*\bcharset\s*=\s*["']?([A-Za-z0-9._:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QString text = QString::fromLatin1(head);
    // As a browser does, a declaration it cannot use is passed over for the next.
    const QRegularExpressionMatch xml = declared.match(text);
    if (xml.hasMatch()) {
        const QByteArray name = usable(xml.captured(1));
        if (!name.isEmpty())
            return name;
    }
    for (QRegularExpressionMatchIterator it = meta.globalMatch(text); it.hasNext();) {
        const QByteArray name = usable(it.next().captured(1));
        if (!name.isEmpty())
            return name;
    }
    return QByteArray();
}

bool declares(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF") || !name(bytes).isEmpty();
}

} // namespace HtmlEncoding
