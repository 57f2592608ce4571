// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LocalInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <unistd.h>

namespace {

// A message: the path's length in UTF-8 bytes (4 bytes, big-endian), then the path. The answer
// is one byte.
constexpr char taken = '1';
// A start that connects and says nothing is let go after this long.
constexpr int readTimeoutMs = 5000;

} // namespace

QString LocalInstance::socketPath()
{
    // Qt's runtime location checks that the folder is the user's own and private, and makes one
    // under the temporary folder when the session gives none.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/velorn-%1.socket").arg(::getuid());
}

LocalInstance::LocalInstance(QString socket, QObject* parent)
    : QObject(parent), m_socket(std::move(socket))
{
}

const QString& LocalInstance::socket()
{
    if (m_socket.isEmpty())
        m_socket = socketPath();
    return m_socket;
}

LocalInstance::~LocalInstance() = default;

LocalInstance::HandOver LocalInstance::handOver(const QString& path, int timeoutMs)
{
    m_lock = std::make_unique<QLockFile>(socket() + QStringLiteral(".lock"));
    m_lock->tryLock(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(this->socket());
    if (!socket.waitForConnected(timeoutMs)) {
        // No socket, or one nobody listens at: a crashed program's, which listen() replaces.
        const auto error = socket.error();
        return error == QLocalSocket::ServerNotFoundError ||
                       error == QLocalSocket::ConnectionRefusedError
                   ? HandOver::NoneRunning
                   : HandOver::NoAnswer;
    }
    const QByteArray bytes = path.toUtf8();
    if (bytes.size() > maxPathBytes)
        return HandOver::NoAnswer;
    QByteArray message(4, '\0');
    qToBigEndian(qint32(bytes.size()), message.data());
    message += bytes;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return HandOver::NoAnswer;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(timeoutMs))
            return HandOver::NoAnswer;
    char answer = 0;
    socket.getChar(&answer);
    return answer == taken ? HandOver::Taken : HandOver::NoAnswer;
}

bool LocalInstance::listen()
{
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Only the user may connect: the socket file is the user's alone.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection())
                take(socket);
        });
    }
    bool listening = m_server->listen(socket());
    if (!listening && m_server->serverError() == QAbstractSocket::AddressInUseError) {
        QLocalServer::removeServer(socket());
        listening = m_server->listen(socket());
    }
    m_lock.reset();
    return listening;
}

void LocalInstance::take(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QTimer::singleShot(readTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->bytesAvailable() < 4)
            return;
        char head[4];
        socket->peek(head, 4);
        const qint32 size = qFromBigEndian<qint32>(head);
        if (size < 0 || size > maxPathBytes) {
            socket->abort();
            return;
        }
        if (socket->bytesAvailable() < 4 + size)
            return;
        socket->skip(4);
        const QByteArray bytes = socket->read(size);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString path = utf8.decode(bytes);
        // Only a path of a file or folder, as a drop brings one: nothing else is taken.
        if (utf8.hasError() || path.contains(QChar(0)) ||
            (!path.isEmpty() && !QDir::isAbsolutePath(path))) {
            socket->abort();
            return;
        }
        socket->putChar(taken);
        socket->flush();
        socket->disconnectFromServer();
        Q_EMIT handed(path);
    });
}
