// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "platform/Modules.h"

#include <QFileInfo>
#include <QObject>
#include <QProcess>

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

} // namespace

// DjVu text layers through DjVuLibre, in a process of their own (velorn-djvu-text): a book
// that crashes the library is only damaged.
class DjvuReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid)
    Q_INTERFACES(BookReader)

public:
    bool reads(BookText::Format format) const override { return format == BookText::Format::Djvu; }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        const QString program = tool();
        if (format != Format::Djvu || !QFileInfo(path).isReadable())
            return failed(Problem::CannotOpen);
        if (program.isEmpty())
            return failed(Problem::NoReader);
        QProcess reader;
        reader.start(program, {path});
        if (!reader.waitForStarted())
            return failed(Problem::NoReader);
        QByteArray text;
        QByteArray progress;
        const auto take = [&] {
            text += reader.readAllStandardOutput();
            progress += reader.readAllStandardError();
            for (qsizetype end; (end = progress.indexOf('\n')) >= 0; progress.remove(0, end + 1)) {
                const QList<QByteArray> counts = progress.left(end).split(' ');
                if (hooks.progress && counts.size() == 2)
                    hooks.progress(counts[0].toLongLong(), counts[1].toLongLong());
            }
        };
        while (!reader.waitForFinished(stepMs)) {
            take();
            // Past the bound in UTF-8 it can only be refused; a reading given up ends here.
            const bool cancelled = hooks.cancelled && hooks.cancelled();
            if (cancelled || text.size() > 4 * maxTextChars) {
                reader.kill();
                reader.waitForFinished();
                return failed(cancelled ? Problem::Cancelled : Problem::TooLarge);
            }
            if (reader.state() == QProcess::NotRunning)
                break;
        }
        take();
        if (hooks.cancelled && hooks.cancelled())
            return failed(Problem::Cancelled);
        const int code = reader.exitCode();
        if (reader.exitStatus() == QProcess::NormalExit && code >= firstProblem &&
            code <= firstProblem + int(Problem::NoReader))
            return failed(Problem(code - firstProblem));
        // Killed by a signal, or ended by a sanitizer's report: the library died on the file.
        if (reader.exitStatus() != QProcess::NormalExit || code != 0)
            return failed(Problem::Damaged);
        Result r;
        r.text = QString::fromUtf8(text);
        return finished(std::move(r));
    }
};

#include "DjvuReader.moc"
