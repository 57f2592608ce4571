// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A web server on the loopback for tests: each path answers with its status and body, or, when
// told so, never answers at all, or sends its body a byte at a time.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    struct Page {
        int status = 200;
        QByteArray body = {};
        bool silent = false;      // accepts the request and never answers
        QByteArray location = {}; // a Location header, for a redirect
        int trickleMs = 0;        // when set, one byte of the body every so many milliseconds
    };

    LocalHttpServer();

    // http://127.0.0.1:<port>
    QUrl base() const;
    void serve(const QString& path, const Page& page) { m_pages.insert(path, page); }
    // Paths asked for, in order.
    QStringList requests;
    // Answers whose connection the client closed before the whole body was sent.
    int cutShort = 0;

private:
    void answer(QTcpSocket* socket);
    void trickle(QTcpSocket* socket, const QByteArray& body, int everyMs);

    QTcpServer m_server;
    QHash<QString, Page> m_pages;
};
