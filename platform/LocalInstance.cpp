// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LocalInstance.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The answer to a message: one byte.
constexpr char taken = '1';
// A start that connects and says nothing is let go after this long.
constexpr int readTimeoutMs = 5000;

// Closes its descriptor when it goes.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int descriptor) : fd(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    int release() { return std::exchange(fd, -1); }
};

std::optional<sockaddr_un> addressOf(const QByteArray& name)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || size_t(name.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

int connectTo(int fd, const sockaddr_un& address)
{
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
}

// Only a folder of the user's own that nobody else may enter holds the socket, as Qt asks of
// the runtime folder: elsewhere another user could listen at its name and be handed the paths.
bool inPrivateFolder(const QByteArray& name)
{
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = slash <= 0 ? QByteArray(slash == 0 ? "/" : ".") : name.first(slash);
    struct stat info {};
    return ::stat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// A socket file that nothing listens at: a crashed program's.
bool isStale(const QByteArray& name, const sockaddr_un& address)
{
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return false;
    const Descriptor probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    return probe.fd >= 0 && connectTo(probe.fd, address) != 0 && errno == ECONNREFUSED;
}

// Waits for `events` on `fd` until the deadline; false when it passed or the wait failed.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int ready = ::poll(&p, 1, int(deadline.remainingTime()));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

} // namespace

// One start talking to the running program: its message read as it comes, never more of it
// than the longest message, answered once and closed.
class LocalInstance::Connection : public QObject {
public:
    Connection(int fd, LocalInstance* owner)
        : QObject(owner), m_owner(owner), m_fd(fd), m_reads(fd, QSocketNotifier::Read, this)
    {
        connect(&m_reads, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(readTimeoutMs, this, &Connection::end);
    }
    ~Connection() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }

private:
    void read()
    {
        bool closed = false;
        char chunk[4096];
        while (m_bytes.size() < 4 + maxPathBytes) {
            const size_t room = size_t(4 + maxPathBytes - m_bytes.size());
            const ssize_t got = ::recv(m_fd, chunk, std::min(sizeof chunk, room), 0);
            if (got > 0)
                m_bytes.append(chunk, got);
            else if (got < 0 && errno == EINTR)
                continue;
            else {
                closed = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
        }
        const Message message = readMessage(m_bytes);
        if (message.state == Message::State::Incomplete && !closed)
            return;
        if (message.state == Message::State::Path)
            ::send(m_fd, &taken, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        end();
        if (message.state == Message::State::Path)
            Q_EMIT m_owner->handed(message.path);
    }

    void end()
    {
        if (m_fd < 0)
            return;
        m_reads.setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
        deleteLater();
    }

    LocalInstance* m_owner;
    int m_fd;
    QSocketNotifier m_reads;
    QByteArray m_bytes;
};

QString LocalInstance::socketPath()
{
    // Qt's runtime location checks that the folder is the user's own and private, and makes one
    // under the temporary folder when the session gives none. Without it there is no socket.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return folder.isEmpty() ? QString()
                            : folder + QStringLiteral("/velorn-%1.socket").arg(::getuid());
}

LocalInstance::Message LocalInstance::readMessage(QByteArrayView bytes)
{
    if (bytes.size() < 4)
        return {};
    const qint32 size = qFromBigEndian<qint32>(bytes.data());
    if (size < 0 || size > maxPathBytes)
        return {Message::State::Refused, {}, 0};
    if (bytes.size() - 4 < size)
        return {};
    // A mark at the start stays a character, so that the path taken is the one sent.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString path = utf8.decode(bytes.sliced(4, size));
    // Only a path of a file or folder, as a drop brings one: nothing else is taken.
    if (utf8.hasError() || path.contains(QChar(0)) || (!path.isEmpty() && !path.startsWith(u'/')))
        return {Message::State::Refused, {}, 0};
    return {Message::State::Path, std::move(path), 4 + qsizetype(size)};
}

QByteArray LocalInstance::message(const QString& path)
{
    const QByteArray bytes = path.toUtf8();
    QByteArray message(4, '\0');
    qToBigEndian(qint32(bytes.size()), message.data());
    return message + bytes;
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

LocalInstance::~LocalInstance()
{
    if (m_listener < 0)
        return;
    delete m_accepts;
    ::close(m_listener);
    // Gone with the program, unless another took its name meanwhile.
    const QByteArray name = QFile::encodeName(m_socket);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && quint64(info.st_dev) == m_device &&
        quint64(info.st_ino) == m_inode)
        ::unlink(name.constData());
}

LocalInstance::HandOver LocalInstance::handOver(const QString& path, int timeoutMs)
{
    const QByteArray name = QFile::encodeName(socket());
    const std::optional<sockaddr_un> address = addressOf(name);
    // No private place for a socket: this start runs on its own, and listen() refuses too.
    if (!address || !inPrivateFolder(name))
        return HandOver::NoneRunning;
    m_lock = std::make_unique<QLockFile>(socket() + QStringLiteral(".lock"));
    m_lock->tryLock(timeoutMs);
    const Descriptor connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (connection.fd < 0)
        return HandOver::NoAnswer;
    // A connect waits while the program's queue of starts is full, for this long at most.
    const timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    ::setsockopt(connection.fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    if (connectTo(connection.fd, *address) != 0) {
        // No socket, or one nobody listens at: a crashed program's, which listen() replaces.
        return errno == ENOENT || errno == ECONNREFUSED ? HandOver::NoneRunning
                                                        : HandOver::NoAnswer;
    }
    if (path.toUtf8().size() > maxPathBytes)
        return HandOver::NoAnswer;
    const QByteArray bytes = message(path);
    const QDeadlineTimer writing(timeoutMs);
    for (qsizetype sent = 0; sent < bytes.size();) {
        if (!waitFor(connection.fd, POLLOUT, writing))
            return HandOver::NoAnswer;
        const ssize_t n = ::send(connection.fd, bytes.constData() + sent,
                                 size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0)
            sent += n;
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return HandOver::NoAnswer;
    }
    const QDeadlineTimer reading(timeoutMs);
    for (;;) {
        if (!waitFor(connection.fd, POLLIN, reading))
            return HandOver::NoAnswer;
        char answer = 0;
        const ssize_t n = ::recv(connection.fd, &answer, 1, MSG_DONTWAIT);
        if (n == 1)
            return answer == taken ? HandOver::Taken : HandOver::NoAnswer;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return HandOver::NoAnswer;
    }
}

bool LocalInstance::listen()
{
    if (m_listener >= 0)
        return true;
    const QByteArray name = QFile::encodeName(socket());
    const std::optional<sockaddr_un> address = addressOf(name);
    bool listening = false;
    if (address && inPrivateFolder(name)) {
        Descriptor listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        const auto bind = [&] {
            return ::bind(listener.fd, reinterpret_cast<const sockaddr*>(&*address),
                          sizeof *address) == 0;
        };
        bool bound = listener.fd >= 0 && bind();
        if (!bound && errno == EADDRINUSE && isStale(name, *address)) {
            ::unlink(name.constData());
            bound = bind();
        }
        // Only the user may connect, the socket file the user's alone before anyone can.
        struct stat info {};
        listening = bound && ::chmod(name.constData(), 0600) == 0 &&
                    ::lstat(name.constData(), &info) == 0 && ::listen(listener.fd, SOMAXCONN) == 0;
        if (listening) {
            m_device = quint64(info.st_dev);
            m_inode = quint64(info.st_ino);
            m_listener = listener.release();
            m_accepts = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
            connect(m_accepts, &QSocketNotifier::activated, this, &LocalInstance::accept);
        } else if (bound) {
            ::unlink(name.constData());
        }
    }
    m_lock.reset();
    return listening;
}

void LocalInstance::accept()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return;
        }
        // The folder keeps others out already; a start of another user is not listened to.
        ucred peer{};
        socklen_t size = sizeof peer;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
            peer.uid != ::geteuid()) {
            ::close(fd);
            continue;
        }
        new Connection(fd, this);
    }
}
