#include "LocalHttpServer.h"

#include <QTcpSocket>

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
    if (socket->property("asked").toBool() || !socket->canReadLine())
        return;
    const QList<QByteArray> requestLine = socket->readLine().trimmed().split(' ');
    socket->setProperty("asked", true);
    const QString path = requestLine.size() > 1 ? QString::fromLatin1(requestLine[1]) : QString();
    requests << path;
    const auto found = m_pages.constFind(path);
    const Page page = found != m_pages.constEnd() ? *found : Page{404, "not here", false};
    if (page.silent)
        return;
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(page.status) + " Status\r\n";
    reply += "Content-Type: application/octet-stream\r\n";
    reply += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += page.body;
    socket->write(reply);
    socket->disconnectFromHost();
}
