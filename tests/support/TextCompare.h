// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QTest>

// QCOMPARE prints a QString's letters outside ASCII as \uXXXX escapes, which makes a Russian
// text unreadable in the log. COMPARE_TEXT compares a text or a list of texts the same way and
// prints both sides in UTF-8, as they read.
namespace TextCompare {

// A menu's text as it reads: the ampersand before its underlined letter left out.
inline QString plain(const QString& menuText)
{
    QString out;
    for (qsizetype i = 0; i < menuText.size(); ++i) {
        if (menuText[i] == u'&' && i + 1 < menuText.size())
            ++i;
        out += menuText[i];
    }
    return out;
}

inline QByteArray quoted(const QString& text)
{
    return '"' + text.toUtf8() + '"';
}

inline QByteArray quoted(const QStringList& texts)
{
    QByteArray out = "(";
    for (qsizetype i = 0; i < texts.size(); ++i)
        out += (i > 0 ? ", " : "") + quoted(texts[i]);
    return out + ')';
}

template <class Texts>
bool compare(const Texts& actual, const Texts& expected, const char* actualExpr,
             const char* expectedExpr, const char* file, int line)
{
    if (actual == expected)
        return true;
    const QByteArray message = "Compared texts are not the same\n   Actual   (" +
                               QByteArray(actualExpr) + "): " + quoted(actual) + "\n   Expected (" +
                               QByteArray(expectedExpr) + "): " + quoted(expected);
    QTest::qFail(message.constData(), file, line);
    return false;
}

inline bool compare(const QString& actual, const QString& expected, const char* actualExpr,
                    const char* expectedExpr, const char* file, int line)
{
    return compare<QString>(actual, expected, actualExpr, expectedExpr, file, line);
}

inline bool compare(const QStringList& actual, const QStringList& expected, const char* actualExpr,
                    const char* expectedExpr, const char* file, int line)
{
    return compare<QStringList>(actual, expected, actualExpr, expectedExpr, file, line);
}

} // namespace TextCompare

#define COMPARE_TEXT(actual, expected)                                                             \
    do {                                                                                           \
        if (!TextCompare::compare(actual, expected, #actual, #expected, __FILE__, __LINE__))       \
            return;                                                                                \
    } while (false)
