// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/DjvuBounds.h"
#include "books/RegularFile.h"
#include "platform/Modules.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QObject>
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace {

// As velorn-djvu-text exits.
constexpr int firstProblem = 10;
constexpr int stepMs = 50;

QString tool()
{
    for (const QString& folder : Modules::folders()) {
        const QString path = folder + QStringLiteral("/velorn-djvu-text");
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

// The soft limit at `value` unless it was lower, the hard one as it is, so that the process may
// widen the soft one when it finds the book is more files than the one named.
rlimit softLimit(int resource, qint64 value)
{
    rlimit limit{};
    getrlimit(resource, &limit);
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > rlim_t(value))
        limit.rlim_cur = rlim_t(value);
    return limit;
}

// The process ends with the thread that starts it (its reading waits for it there), is killed
// when the program is, and has the time and memory its book deserves.
void bound(QProcess& reader, qint64 bytes)
{
    const pid_t parent = getpid();
    const rlimit cpu = softLimit(RLIMIT_CPU, DjvuBounds::cpuSeconds(bytes));
    const rlimit memory = softLimit(RLIMIT_AS, DjvuBounds::memoryBytes(bytes));
    // Between the fork and the program: only calls safe there.
    reader.setChildProcessModifier([parent, cpu, memory] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The program may have ended before the line above: then nobody waits for this one.
        if (getppid() != parent)
            _exit(127);
        setrlimit(RLIMIT_CPU, &cpu);
        if (DjvuBounds::boundsAddressSpace)
            setrlimit(RLIMIT_AS, &memory);
    });
}

} // namespace

// DjVu text layers through DjVuLibre, in a process of their own (velorn-djvu-text): a book
// that crashes the library is only damaged, one that makes it loop has taken too long, and
// neither outlives the program.
class DjvuReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "DjvuReader.json")
    Q_INTERFACES(BookReader)

public:
    bool reads(BookText::Format format) const override { return format == BookText::Format::Djvu; }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        if (format != Format::Djvu)
            return failed(Problem::CannotOpen);
        if (const Problem problem = RegularFile::problemOf(path); problem != Problem::None)
            return failed(problem);
        const QString program = tool();
        if (program.isEmpty())
            return failed(Problem::NoReader);
        QProcess reader;
        bound(reader, QFileInfo(path).size());
        QElapsedTimer clock;
        qint64 allowedMs = DjvuBounds::timeMs(QFileInfo(path).size());
        reader.start(program, {path});
        if (!reader.waitForStarted())
            return failed(Problem::NoReader);
        clock.start();
        QByteArray text;
        QByteArray lines;
        Contents contents;
        const auto take = [&] {
            text += reader.readAllStandardOutput();
            lines += reader.readAllStandardError();
            for (qsizetype end; (end = lines.indexOf('\n')) >= 0; lines.remove(0, end + 1)) {
                const QList<QByteArray> words = lines.left(end).split(' ');
                if (words.size() == 2 && words[0] == "bytes")
                    allowedMs = std::max(allowedMs, DjvuBounds::timeMs(words[1].toLongLong()));
                else if (words.size() == 4 && words[0] == "entry" &&
                         contents.size() < maxContentsEntries)
                    contents.append({words[1].toInt(),
                                     QString::fromUtf8(QByteArray::fromHex(words[3])),
                                     words[2].toLongLong()});
                else if (hooks.progress && words.size() == 2)
                    hooks.progress(words[0].toLongLong(), words[1].toLongLong());
            }
            // Nothing the process says is worth more than a few lines.
            if (lines.size() > DjvuBounds::maxErrorBytes)
                lines.clear();
        };
        const auto end = [&reader](Problem problem) {
            reader.kill();
            reader.waitForFinished();
            return failed(problem);
        };
        while (!reader.waitForFinished(stepMs)) {
            take();
            // Past the bound in UTF-8 it can only be refused; a reading given up ends here.
            if (hooks.cancelled && hooks.cancelled())
                return end(Problem::Cancelled);
            if (text.size() > DjvuBounds::maxTextBytes)
                return end(Problem::TooLarge);
            if (clock.elapsed() > allowedMs)
                return end(Problem::TookTooLong);
            if (reader.state() == QProcess::NotRunning)
                break;
        }
        take();
        if (hooks.cancelled && hooks.cancelled())
            return failed(Problem::Cancelled);
        const int code = reader.exitCode();
        if (reader.exitStatus() == QProcess::NormalExit && code > firstProblem &&
            code < firstProblem + int(Problem::Cancelled))
            return failed(Problem(code - firstProblem));
        // Killed by a signal (its processor time or memory spent too), or ended by a
        // sanitizer's report: the library died on the file.
        if (reader.exitStatus() != QProcess::NormalExit || code != 0)
            return failed(Problem::Damaged);
        if (text.size() > DjvuBounds::maxTextBytes)
            return failed(Problem::TooLarge);
        Result r;
        r.text = QString::fromUtf8(text);
        if (r.text.size() > maxTextChars)
            return failed(Problem::TooLarge);
        r.contents = std::move(contents);
        return finished(std::move(r));
    }
};

#include "DjvuReader.moc"
