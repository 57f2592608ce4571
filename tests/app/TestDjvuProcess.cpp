// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"

#include "books/DjvuBounds.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The DjVu reader's own process as the program runs it, through `velorn --text`: a hostile book
// ends in its message and leaves nothing running; the process has its bounds and dies with the
// program. Some cases run an installed copy of the program whose helper is a script standing in
// for a DjVuLibre that loops, so that the bounds themselves are what ends it.
class TestDjvuProcess : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void hostileBooksEndInTheirMessage_data();
    void hostileBooksEndInTheirMessage();
    void aHelperThatNeverEndsTakesTooLong();
    void theHelperDiesWithTheProgram();
    void theHelperRunsWithinTheBoundsOfItsBook();
    void allTheBooksFilesWidenTheTime();
    void aFloodOfErrorOutputIsLeftBehind();

private:
    struct Run {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };
    Run velorn(const QString& program, const QString& book);
    void setHelper(const QByteArray& script);
    QString installedVelorn() const { return m_dir.filePath(QStringLiteral("bin/velorn")); }
    QString pidFile() const { return m_dir.filePath(QStringLiteral("helper.pid")); }
    qint64 helperPid() const;
    QString book() const { return m_dir.filePath(QStringLiteral("book.djvu")); }

    QTemporaryDir m_dir;
    QString m_helper;
};

namespace {

const QByteArray damaged = "The file is damaged and cannot be read.";
const QByteArray notAFile = "It is not a regular file";

// Gone, or a zombie nobody reaps (a container's first process may not): not running.
bool running(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype after = line.lastIndexOf(')');
    return after > 0 && line.size() > after + 2 && line.at(after + 2) != 'Z';
}

// The processes running with `text` on their command line.
QList<qint64> runningWith(const QString& text)
{
    QList<qint64> found;
    const QByteArray wanted = QFile::encodeName(text);
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(entry));
        if (number && cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(wanted) &&
            running(pid))
            found << pid;
    }
    return found;
}

// A soft limit from /proc/PID/limits, "unlimited" as -1.
qint64 softLimit(const QByteArray& limits, const char* name)
{
    for (const QByteArray& line : limits.split('\n'))
        if (line.startsWith(name)) {
            const QByteArray soft = line.mid(26).simplified().split(' ').value(0);
            return soft == "unlimited" ? -1 : soft.toLongLong();
        }
    return -2;
}

} // namespace

void TestDjvuProcess::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The program installed: the reader's plugin and the list of formats beside it where an
    // installed one looks, and never in the build tree.
    const QDir bin(m_dir.filePath(QStringLiteral("bin")));
    const QDir modules(bin.filePath(QStringLiteral(VELORN_MODULES_RELATIVE)));
    QVERIFY(modules.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::copy(QStringLiteral(VELORN_PROGRAM), installedVelorn()));
    QVERIFY(QFile::copy(QStringLiteral(VELORN_READER_DJVU),
                        modules.filePath(QStringLiteral("velorn_reader_djvu.so"))));
    QVERIFY(QFile::copy(QStringLiteral(VELORN_FORMATS),
                        modules.filePath(QStringLiteral("velorn-formats.json"))));
    m_helper = modules.filePath(QStringLiteral("velorn-djvu-text"));
    QFile::remove(book());
    QVERIFY(QFile::copy(BookFiles::fixture("djvu-text.djvu"), book()));
}

TestDjvuProcess::Run TestDjvuProcess::velorn(const QString& program, const QString& path)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_dir.path());
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(program, {QStringLiteral("--text"), path});
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

void TestDjvuProcess::setHelper(const QByteArray& script)
{
    QFile::remove(pidFile());
    QFile helper(m_helper);
    QVERIFY(helper.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(helper.write("#!/bin/sh\necho $$ >'" + QFile::encodeName(pidFile()) + "'\n" + script) >
            0);
    helper.close();
    QVERIFY(helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

qint64 TestDjvuProcess::helperPid() const
{
    QFile file(pidFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

void TestDjvuProcess::hostileBooksEndInTheirMessage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("message");
    const auto copied = [this](const char* fixture, const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile::remove(path);
        QFile::copy(BookFiles::fixture(fixture), path);
        return path;
    };
    // DjVuLibre loops on them for ever, djvutxt too.
    QTest::newRow("an old index naming a URL above its root")
        << copied("djvu-ndir-climbs.djvu", QStringLiteral("ndir.djvu")) << damaged;
    QTest::newRow("an indirect directory naming a file above its root")
        << copied("djvu-dirm-climbs.djvu", QStringLiteral("dirm.djvu")) << damaged;
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.djvu"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("a pipe") << fifo << notAFile;
    const QDir indirect(m_dir.filePath(QStringLiteral("indirect")));
    QVERIFY(indirect.mkpath(QStringLiteral(".")));
    for (const char* name : {"index.djvu", "one.djvu", "three.djvu"})
        QVERIFY(QFile::copy(BookFiles::fixture("djvu-indirect/") + QLatin1String(name),
                            indirect.filePath(QLatin1String(name))));
    QVERIFY(mkfifo(QFile::encodeName(indirect.filePath(QStringLiteral("two.djvu"))).constData(),
                   0600) == 0);
    QTest::newRow("an indirect book whose page is a pipe")
        << indirect.filePath(QStringLiteral("index.djvu")) << notAFile;
}

// The program as built, with its own reader's process.
void TestDjvuProcess::hostileBooksEndInTheirMessage()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, message);
    const Run run = velorn(QStringLiteral(VELORN_PROGRAM), path);
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains(message), run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(runningWith(path), QList<qint64>());
}

void TestDjvuProcess::aHelperThatNeverEndsTakesTooLong()
{
    setHelper("while :; do :; done\n");
    const Run run = velorn(installedVelorn(), book());
    QCOMPARE(run.code, 1);
    QVERIFY2(run.err.contains("Reading it took too long"), run.err.constData());
    QVERIFY(helperPid() > 0);
    QTRY_VERIFY(!running(helperPid()));
}

// Killed at once, the program leaves no reader behind at work on its book.
void TestDjvuProcess::theHelperDiesWithTheProgram()
{
    setHelper("while :; do :; done\n");
    QProcess program;
    program.start(installedVelorn(), {QStringLiteral("--text"), book()});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY(helperPid() > 0 && running(helperPid()));
    program.kill();
    QVERIFY(program.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!running(helperPid()), 10000);
}

void TestDjvuProcess::theHelperRunsWithinTheBoundsOfItsBook()
{
    setHelper("cat /proc/$$/limits\n");
    const Run run = velorn(installedVelorn(), book());
    QCOMPARE(run.code, 0);
    const qint64 bytes = QFileInfo(book()).size();
    QCOMPARE(softLimit(run.out, "Max cpu time"), DjvuBounds::cpuSeconds(bytes));
    const qint64 memory = softLimit(run.out, "Max address space");
    QCOMPARE(memory, DjvuBounds::boundsAddressSpace ? DjvuBounds::memoryBytes(bytes) : -1);
}

// An indirect book's page files count as the index does: told of them, the program waits the
// longer.
void TestDjvuProcess::allTheBooksFilesWidenTheTime()
{
    const qint64 pages = 4 * DjvuBounds::mebibyte;
    const qint64 longer = DjvuBounds::timeMs(0) + 1500;
    QVERIFY(DjvuBounds::timeMs(pages) > longer + 1500);
    setHelper(QStringLiteral("echo 'bytes %1' >&2\nsleep %2\necho 'Page text'\n")
                  .arg(pages)
                  .arg(double(longer) / 1000)
                  .toUtf8());
    const Run run = velorn(installedVelorn(), book());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("Page text\n"));
}

// Standard error is for short lines: a flood without an end of line is read and let go.
void TestDjvuProcess::aFloodOfErrorOutputIsLeftBehind()
{
    setHelper("head -c 20000000 /dev/zero >&2\necho '3 3' >&2\necho 'Page text'\n");
    const Run run = velorn(installedVelorn(), book());
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, QByteArray("Page text\n"));
}

QTEST_GUILESS_MAIN(TestDjvuProcess)
#include "TestDjvuProcess.moc"
