// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/DotLeader.h"

#include <QRegularExpression>

#include <algorithm>

QString DotLeader::without(const QString& line)
{
    // Five dots or more (four end many a sentence), spaced or not, then page numbers ("12", "xii",
    // "12, 15-17") if any.
    static const QRegularExpression leader(
        QStringLiteral("\\s*(?:[.\u2026]\\s?){5,}\\s*(?:(?:\\d+|[ivxlcdm]+|[IVXLCDM]+)(?:\\s*[,"
                       "\u2013-]\\s*\\d+)*)?\\s*$"));
    // Most lines have no five dots at all: they are told without the expression.
    if (std::count_if(line.begin(), line.end(),
                      [](QChar c) { return c == u'.' || c == u'\u2026'; }) < 5)
        return line;
    const QRegularExpressionMatch match = leader.match(line);
    if (!match.hasMatch())
        return line;
    return line.left(match.capturedStart());
}
