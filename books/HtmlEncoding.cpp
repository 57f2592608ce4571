// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/HtmlEncoding.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace HtmlEncoding {

// Finds the encoding a part declares by matching two patterns against its first 1024 bytes, the
// XML declaration before the meta element; the yes-or-no check also accepts a byte order mark,
// which the name lookup does not report.
QByteArray name(QByteArrayView bytes)
{
    const QByteArray head =
        bytes.first(std::min<qsizetype>(bytes.size(), declarationBytes)).toByteArray();
    static const QRegularExpression declared(
        QStringLiteral(R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._:-]+))"));
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta[^>]*\bcharset\s*=\s*["']?([A-Za-z0-9._:-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns each byte into one character, so decoding cannot fail before the encoding is
    // known.
    const QString text = QString::fromLatin1(head);
    for (const QRegularExpression* re : {&declared, &meta}) {
        const QRegularExpressionMatch m = re->match(text);
        if (m.hasMatch())
            return m.captured(1).toLatin1();
    }
    return QByteArray();
}

bool declares(QByteArrayView bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
           bytes.startsWith("\xFE\xFF") || !name(bytes).isEmpty();
}

} // namespace HtmlEncoding
