// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LocalInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using State = LocalInstance::Message::State;

// The running program's side of the hand-over, with a raw socket as the second start.
class TestLocalInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void readsAMessage_data();
    void readsAMessage();
    void listensOnlyInAPrivateFolder();
    void takesOverOnlyASocketNobodyAnswers();
    void takesAPathThatComesInPieces();
    void dropsWhatIsNoPathUnanswered_data();
    void dropsWhatIsNoPathUnanswered();
    void dropsASilentStart();

private:
    // Takes "private" or "shared", the two folders init() makes; only their permissions differ.
    QString socketIn(const QString& folder) const { return dir->filePath(folder + "/s.socket"); }
    // Returns a descriptor the caller must close, or -1 when nobody listens at the name.
    static int connectTo(const QString& socket);
    static QByteArray answerOf(int fd);
    // Replaced by init() before each test and each data row, so no socket file is carried from one
    // to the next.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestLocalInstance::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(::mkdir(QFile::encodeName(dir->filePath("private")).constData(), 0700) == 0);
    QVERIFY(::mkdir(QFile::encodeName(dir->filePath("shared")).constData(), 0700) == 0);
    // The umask can take bits from the mode given to mkdir but not from chmod, so the folder is
    // open to others whatever the umask.
    QVERIFY(::chmod(QFile::encodeName(dir->filePath("shared")).constData(), 0755) == 0);
}

int TestLocalInstance::connectTo(const QString& socket)
{
    const QByteArray name = QFile::encodeName(socket);
    // Zeroed, so that a NUL follows the name copied in below.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The kernel completes this once the socket listens, before the other side accepts. That lets
    // one thread play both sides.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Everything the program sends until it closes the connection, its events run meanwhile.
QByteArray TestLocalInstance::answerOf(int fd)
{
    QByteArray answer;
    // Each round reads at most one byte, and a quiet one waits 10 ms, so a connection that stays
    // open and silent is given up after about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        QCoreApplication::processEvents();
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 10) <= 0)
            continue;
        char c;
        const ssize_t n = ::recv(fd, &c, 1, 0);
        // End of stream or an error. An empty result therefore means closed without an answer,
        // which the marker returned below keeps apart from never closed.
        if (n <= 0)
            return answer;
        answer += c;
    }
    return "(still open)";
}

void TestLocalInstance::readsAMessage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("path");
    // Builds a message: four length bytes, highest first, then the path, so "/a" becomes 00 00 00
    // 02 2F 61. A given length replaces the true one to make a false claim.
    const auto of = [](QByteArray path, std::optional<qint32> given = {}) {
        const qint32 length = given.value_or(qint32(path.size()));
        // Starting from a QByteArray makes each + append; two chars would be added as numbers.
        return QByteArray(1, char(length >> 24)) + char(length >> 16) + char(length >> 8) +
               char(length) + path;
    };
    // The length counts UTF-8 bytes, not characters: these 26 characters take 36 bytes.
    const QString russian = QStringLiteral("/home/anna/Книги/Мороз.fb2");
    QTest::newRow("a path") << of(russian.toUtf8()) << int(State::Path) << russian;
    QTest::newRow("only the window") << of("") << int(State::Path) << QString();
    // Only the first six bytes belong to the message; readsAMessage() checks its size against
    // them.
    QTest::newRow("bytes past it") << of("/a") + of("/b") << int(State::Path) << "/a";
    // The slash counts towards the bound, hence one letter less.
    QTest::newRow("the longest") << of('/' + QByteArray(LocalInstance::maxPathBytes - 1, 'a'))
                                 << int(State::Path)
                                 << u'/' + QString(LocalInstance::maxPathBytes - 1, u'a');
    // The size is given because the text would otherwise end at its first NUL.
    QTest::newRow("no length yet") << QByteArray("\0\0\0", 3) << int(State::Incomplete) << "";
    // Announces 20 bytes and brings 10, so more could still complete it.
    QTest::newRow("a path cut short") << of("/home/anna", 20) << int(State::Incomplete) << "";
    // Refused as soon as the length is read, before any of the path comes.
    QTest::newRow("one byte too long")
        << of("", LocalInstance::maxPathBytes + 1) << int(State::Refused) << "";
    QTest::newRow("a negative length") << of("/a", -2) << int(State::Refused) << "";
    QTest::newRow("relative") << of("book.txt") << int(State::Refused) << "";
    // Qt opens names beginning with ":/" from the resources built into a program, not from the
    // disk.
    QTest::newRow("a resource") << of(":/book.txt") << int(State::Refused) << "";
    QTest::newRow("a NUL") << of(QByteArray("/a\0b", 4)) << int(State::Refused) << "";
    // C3 opens a two-byte character, but "(" cannot be its second byte.
    QTest::newRow("bad UTF-8") << of("/a\xC3(") << int(State::Refused) << "";
    // C0 AF spells "/" (2F) in two bytes where one is enough, which UTF-8 forbids.
    QTest::newRow("an overlong slash") << of("/a\xC0\xAF") << int(State::Refused) << "";
    // ED A0 80 would be U+D800, half of a surrogate pair and no character by itself.
    QTest::newRow("a surrogate") << of("/a\xED\xA0\x80") << int(State::Refused) << "";
    // The byte order mark comes first, so the bytes do not begin with a slash even if a decoder
    // drops the mark.
    QTest::newRow("a mark before it") << of("\xEF\xBB\xBF/a") << int(State::Refused) << "";
}

void TestLocalInstance::readsAMessage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, state);
    QFETCH(QString, path);
    const LocalInstance::Message message = LocalInstance::readMessage(bytes);
    QCOMPARE(int(message.state), state);
    QCOMPARE(message.path, path);
    // Writing the path again must give exactly the bytes that were consumed, so the writer and the
    // reader agree on the format.
    if (message.state == State::Path)
        QCOMPARE(LocalInstance::message(path), bytes.first(message.size));
}

// Elsewhere another user could listen at the name and be handed the paths, or read them.
void TestLocalInstance::listensOnlyInAPrivateFolder()
{
    {
        LocalInstance shared(socketIn("shared"));
        QCOMPARE(shared.handOver(QStringLiteral("/a"), 1000), LocalInstance::HandOver::NoneRunning);
        QVERIFY(!shared.listen());
        QVERIFY(!QFile::exists(socketIn("shared")));
    }
    {
        LocalInstance own(socketIn("private"));
        QVERIFY(own.listen());
        struct stat info {};
        QVERIFY(::lstat(QFile::encodeName(socketIn("private")).constData(), &info) == 0);
        QVERIFY(S_ISSOCK(info.st_mode));
        // The mask removes the file type bits, leaving the permissions: the owner alone may
        // connect.
        QCOMPARE(info.st_mode & 0777, 0600u);
    }
    // Gone with the program.
    QVERIFY(!QFile::exists(socketIn("private")));
}

void TestLocalInstance::takesOverOnlyASocketNobodyAnswers()
{
    const QByteArray name = QFile::encodeName(socketIn("private"));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::copy(name.begin(), name.end(), address.sun_path);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // bind creates the socket file and close leaves it behind, as a program that crashed would.
    // Nothing listens there, so a connection is refused.
    QVERIFY(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(stale);
    LocalInstance first(socketIn("private"));
    QCOMPARE(first.handOver(QString(), 1000), LocalInstance::HandOver::NoneRunning);
    QVERIFY(first.listen());
    // A program that listens keeps its socket.
    LocalInstance second(socketIn("private"));
    QVERIFY(!second.listen());
    // Connecting shows that the failed attempt left the first one's socket file in place.
    const int fd = connectTo(socketIn("private"));
    QVERIFY(fd >= 0);
    ::close(fd);
}

void TestLocalInstance::takesAPathThatComesInPieces()
{
    LocalInstance running(socketIn("private"));
    QVERIFY(running.listen());
    QSignalSpy handed(&running, &LocalInstance::handed);
    const int fd = connectTo(socketIn("private"));
    QVERIFY(fd >= 0);
    const QByteArray message = LocalInstance::message(QStringLiteral("/home/anna/Мороз.txt"));
    // The 29 bytes arrive as 2, 5 and 22: the first cut falls inside the length, the second after
    // three bytes of the path.
    for (const QByteArray& piece : {message.first(2), message.sliced(2, 5), message.sliced(7)}) {
        // With MSG_NOSIGNAL a connection already closed fails the comparison instead of ending the
        // test with SIGPIPE.
        QCOMPARE(::send(fd, piece.constData(), size_t(piece.size()), MSG_NOSIGNAL),
                 ssize_t(piece.size()));
        // Lets the program read this piece before the next is sent; otherwise the stream could
        // deliver them joined.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
    }
    QCOMPARE(answerOf(fd), QByteArray("1"));
    ::close(fd);
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed.front().front().toString(), QStringLiteral("/home/anna/Мороз.txt"));
}

void TestLocalInstance::dropsWhatIsNoPathUnanswered_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("relative") << QByteArray("\0\0\0\x08relative", 12);
    // Announces 65537 bytes (00 01 00 01) but sends only one.
    QTest::newRow("too long") << QByteArray("\0\x01\0\x01/", 5);
    QTest::newRow("cut short and closed") << QByteArray("\0\0\0\x08/a", 6);
}

void TestLocalInstance::dropsWhatIsNoPathUnanswered()
{
    QFETCH(QByteArray, bytes);
    LocalInstance running(socketIn("private"));
    QVERIFY(running.listen());
    QSignalSpy handed(&running, &LocalInstance::handed);
    const int fd = connectTo(socketIn("private"));
    QVERIFY(fd >= 0);
    QCOMPARE(::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL),
             ssize_t(bytes.size()));
    // Ends only the sending direction, so the program meets the end of the stream after 2 of 8
    // bytes while an answer could still be received.
    if (QByteArray(QTest::currentDataTag()).startsWith("cut short"))
        ::shutdown(fd, SHUT_WR);
    QCOMPARE(answerOf(fd), QByteArray());
    ::close(fd);
    QCOMPARE(handed.size(), 0);
}

void TestLocalInstance::dropsASilentStart()
{
    LocalInstance running(socketIn("private"));
    QVERIFY(running.listen());
    const int fd = connectTo(socketIn("private"));
    QVERIFY(fd >= 0);
    // Nothing was sent and this end stays open, so the program itself must close, within the time
    // answerOf() waits.
    QCOMPARE(answerOf(fd), QByteArray());
    ::close(fd);
}

QTEST_GUILESS_MAIN(TestLocalInstance)
#include "TestLocalInstance.moc"
