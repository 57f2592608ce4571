// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

// Answers HTTP requests on the loopback from a table of pages keyed by path, one answer per
// connection. The constructor listens on a port the system picks and hands each new socket to
// answer(), which notes the path, looks up the page and either writes the whole reply or leaves
// the body to trickle(). All of it runs on signals, so nothing is answered until the event loop of
// the server's thread turns.
LocalHttpServer::LocalHttpServer()
{
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

QUrl LocalHttpServer::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

void LocalHttpServer::answer(QTcpSocket* socket)
{
    // readyRead can come several times for one request. Until a whole line is in, nothing is
    // consumed; after the first line the "asked" mark keeps header lines from being taken for new
    // requests.
    if (socket->property("asked").toBool() || !socket->canReadLine())
        return;
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->setProperty("asked", true);
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requests << path;
    const auto found = m_pages.constFind(path);
    const Page page = found != m_pages.constEnd() ? *found : Page{404, "not here", false};
    // The path is already in `requests` by now, and the socket stays open, so the client waits
    // until its own timeout.
    if (page.silent)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) + " Status\r\n";
    reply += "Content-Type: application/octet-stream\r\n";
    if (!page.location.isEmpty())
        reply += "Location: " + page.location + "\r\n";
    // The full length is announced even for a trickled body, so a client can tell a partial body
    // from a whole one.
    reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    if (page.trickleMs > 0) {
        socket->write(reply);
        trickle(socket, page.body, page.trickleMs);
        return;
    }
    reply += page.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

void LocalHttpServer::trickle(QTcpSocket* socket, const QByteArray& body, int everyMs)
{
    auto* timer = new QTimer(socket);
    // Shared by both lambdas: the timer advances it and the disconnect handler reads it. A body of
    // 3 bytes takes three ticks, and the fourth closes the connection.
    auto sent = std::make_shared<qsizetype>(0);
    connect(timer, &QTimer::timeout, socket, [socket, body, sent] {
        if (*sent < body.size())
            socket->write(body.mid((*sent)++, 1));
        else
            socket->disconnectFromHost();
    });
    // Runs whichever side closes. After a full send the count equals the size and nothing is
    // added; a client leaving after 2 of 3 bytes adds one.
    connect(socket, &QTcpSocket::disconnected, this, [this, timer, body, sent] {
        timer->stop();
        if (*sent < body.size())
            cutShort += 1;
    });
    timer->start(everyMs);
}
