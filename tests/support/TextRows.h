// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTest>

// Rows of texts as bytes, their encoding and the text they hold, added once for every chunk
// size a test reads them in, so that a failure names both the text and the size:
//     TextRows::columns();
//     TextRows::Row("utf-8", {1, 7}) << bytes << encoding << text;
namespace TextRows {

inline void columns()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("n");
}

class Row {
public:
    Row(const char* name, QList<int> sizes) : m_name(name), m_sizes(std::move(sizes)) {}
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
    ~Row()
    {
        for (int n : m_sizes) {
            const QString name =
                m_sizes.size() > 1
                    ? QStringLiteral("%1, n = %2").arg(QString::fromUtf8(m_name)).arg(n)
                    : QString::fromUtf8(m_name);
            QTest::newRow(qPrintable(name)) << m_bytes << m_encoding << m_text << n;
        }
    }
    Row& operator<<(const QByteArray& bytes)
    {
        m_bytes = bytes;
        return *this;
    }
    Row& operator<<(int encoding)
    {
        m_encoding = encoding;
        return *this;
    }
    Row& operator<<(const QString& text)
    {
        m_text = text;
        return *this;
    }

private:
    const char* m_name;
    QList<int> m_sizes;
    QByteArray m_bytes;
    int m_encoding = 0;
    QString m_text;
};

} // namespace TextRows
