// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a generated PDF book as its text: Poppler's layout of every page, then the text
// rules, for books of the given numbers of pages; then the opening as the file chooser does it,
// the first time (read, and kept in the cache) and again (the text from the cache), beside the
// opening of a text file of that text.
//
//   bench_pdf [pages ...]     (default: 50 500)
//   bench_pdf --read book.pdf [text.txt] [runs]
//
// Beside each book, its reading in a process of its own as the plugin reads it (bench_pdf_read,
// beside this program) and pdftotext's of the same file, when poppler-utils is installed: wall
// time and peak resident memory of each process. The second form does that for one real PDF,
// runs times each (3 unless given), ours and pdftotext's in turn; our text goes to text.txt if
// named, for comparing it with pdftotext's.
//
// Every page has a running head, a numbered foot, a bare page number and 44 lines of prose, one
// line in eleven broken with a hyphen; the text read must be exactly the prose, joined, or the
// row says MISMATCH, as it does when the cache gives back anything else.

#include "PdfFixture.h"
#include "database/BookIdentity.h"
#include "pdf/PdfBook.h"
#include "pdf/PdfCache.h"
#include "sources/TextSource.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int linesPerPage = 44;

QList<PdfFixture::Page> book(int pages, QString* text)
{
    const int count = pages * linesPerPage;
    QStringList lines;
    for (int n = 0; n < count; ++n) {
        QString line = PdfFixture::sentence(n);
        if (n > 0 && lines.back().endsWith(u'-'))
            line.prepend(QStringLiteral("bered it all. "));
        if (n % 11 == 5 && n + 1 < count) {
            line.chop(1); // the full stop
            line += QStringLiteral(" and remem-");
        }
        lines.append(line);
    }
    for (const QString& line : lines) {
        if (text->endsWith(u'-'))
            text->chop(1);
        else if (!text->isEmpty())
            *text += u'\n';
        *text += line;
    }

    QList<PdfFixture::Page> out;
    for (int p = 1; p <= pages; ++p) {
        PdfFixture::Page page;
        page.texts.append({"A Generated Book", QPointF(240, 40), 9});
        page.texts.append({QStringLiteral("Part one, page %1").arg(p), QPointF(240, 800), 9});
        page.texts.append({QString::number(p), QPointF(p % 2 ? 530 : 60, 820), 9});
        for (int l = 0; l < linesPerPage; ++l)
            page.texts.append({lines.at((p - 1) * linesPerPage + l), QPointF(60, 80 + 16 * l), 10});
        out.append(page);
    }
    return out;
}

struct Run {
    bool ok = false;
    double seconds = 0;
    double peakMB = 0;
};

// A program run to its end, its output to `out`.
bool runProcess(const QString& program, const QStringList& arguments, const QString& out)
{
    QList<QByteArray> args{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        args.append(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QByteArray outPath = QFile::encodeName(out);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

QString besideUs(const char* name)
{
    return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(name);
}

// A program's wall time and peak resident memory, measured by bench_peak_memory: a process
// forked from this one would count this one's memory as its own.
Run measured(const QString& program, const QStringList& arguments, const QString& scratch)
{
    Run run;
    if (!runProcess(besideUs("bench_peak_memory"), QStringList{program} + arguments, scratch))
        return run;
    QFile told(scratch);
    if (!told.open(QIODevice::ReadOnly))
        return run;
    const QList<QByteArray> parts = told.readAll().trimmed().split(' ');
    if (parts.size() != 2)
        return run;
    run.seconds = parts.at(0).toDouble(&run.ok);
    bool ok = false;
    run.peakMB = parts.at(1).toDouble(&ok) / 1024.0;
    run.ok = run.ok && ok;
    return run;
}

QString ourReader()
{
    return besideUs("bench_pdf_read");
}

QString pdftotext()
{
    return QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

// "0.12 s | 17.0 MB" of one run, or dashes for none.
QString figures(const std::optional<Run>& run)
{
    if (!run)
        return QStringLiteral("– | –");
    if (!run->ok)
        return QStringLiteral("failed | failed");
    return QStringLiteral("%1 s | %2 MB").arg(run->seconds, 0, 'f', 3).arg(run->peakMB, 0, 'f', 1);
}

int readOne(const QString& path, const QString& textPath, int runs)
{
    QTemporaryDir dir;
    const QString told = dir.filePath(QStringLiteral("told.txt"));
    const bool first = runProcess(
        ourReader(), {path, textPath.isEmpty() ? dir.filePath("ours.txt") : textPath}, told);
    QFile line(told);
    const QString said =
        line.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(line.readAll()).trimmed() : "";
    std::printf("%s\n", qPrintable(said));
    if (!first) {
        std::fprintf(stderr, "bench_pdf: %s was not read\n", qPrintable(path));
        return 1;
    }
    const QString other = pdftotext();
    std::vector<Run> ours;
    std::vector<Run> theirs;
    for (int r = 0; r < runs; ++r) {
        ours.push_back(measured(ourReader(), {path}, told));
        if (!other.isEmpty())
            theirs.push_back(
                measured(other, {path, dir.filePath(QStringLiteral("ref.txt"))}, told));
    }
    auto range = [](const std::vector<Run>& all) {
        if (all.empty())
            return QStringLiteral("– | –");
        double least = all.front().seconds;
        double most = least;
        double peak = 0;
        for (const Run& run : all) {
            if (!run.ok)
                return QStringLiteral("failed | failed");
            least = std::min(least, run.seconds);
            most = std::max(most, run.seconds);
            peak = std::max(peak, run.peakMB);
        }
        return QStringLiteral("%1 – %2 s | %3 MB")
            .arg(least, 0, 'f', 2)
            .arg(most, 0, 'f', 2)
            .arg(peak, 0, 'f', 1);
    };
    std::printf(
        "| PDF | file | Velorn | Velorn's peak memory | pdftotext | pdftotext's peak memory "
        "|\n|---|---:|---:|---:|---:|---:|\n| %s | %.2f MB | %s | %s |\n",
        qPrintable(QFileInfo(path).fileName()), double(QFileInfo(path).size()) / 1e6,
        qPrintable(range(ours)), qPrintable(range(theirs)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && QByteArray(argv[1]) == "--read") {
        // As the plugin reads, with nothing of Qt Gui, which only the fixture's writer needs.
        QCoreApplication app(argc, argv);
        return readOne(QString::fromLocal8Bit(argv[2]),
                       argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString(),
                       argc >= 5 ? std::max(1, QByteArray(argv[4]).toInt()) : 3);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {50, 500};

    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("cache"));
    std::printf(
        "| pages | file | reading the PDF | pages a second | text rules | characters | "
        "first opening | opening from the cache | a text file of that text | read in a process of "
        "its own | its peak memory | pdftotext | pdftotext's peak memory |\n"
        "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    const QString other = pdftotext();
    for (const int pages : sizes) {
        if (pages <= 0) {
            std::fprintf(stderr, "bench_pdf: %d pages?\n", pages);
            return 2;
        }
        QString expected;
        const QString path = dir.filePath(QStringLiteral("book-%1.pdf").arg(pages));
        const QString problem = PdfFixture::write(path, book(pages, &expected));
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "bench_pdf: %s\n", qPrintable(problem));
            return 1;
        }

        const auto start = Clock::now();
        const PdfBook::Pages read = PdfBook::readPages(path);
        const double layout = secondsSince(start);
        const auto rulesStart = Clock::now();
        const QString text = PdfText::bookText(read.pages, PdfText::runningLines(read.pages));
        const double rules = secondsSince(rulesStart);

        // The file chooser's first opening: the book's identity, its reading, its text kept.
        const auto firstStart = Clock::now();
        const std::optional<BookIdentity> identity = BookIdentity::of(path);
        const PdfBook::Result first = PdfBook::read(path);
        const bool kept = identity && PdfCache::keep(cache, *identity, first.text);
        TextSource firstSource;
        firstSource.openText(first.text);
        const double firstOpening = secondsSince(firstStart);

        // Every opening after it: the text from the cache.
        const auto againStart = Clock::now();
        const std::optional<BookIdentity> again = BookIdentity::of(path);
        std::optional<PdfCache::Kept> cached = again ? PdfCache::find(cache, *again) : std::nullopt;
        TextSource cachedSource;
        if (cached)
            cachedSource.openText(cached->text);
        const double cachedOpening = secondsSince(againStart);
        const bool found = cached && cached->text == expected;

        // A text file of the same text, counted as any text file is.
        const QString textPath = dir.filePath(QStringLiteral("book-%1.txt").arg(pages));
        {
            QFile out(textPath);
            const QByteArray bytes = expected.toUtf8();
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
                std::fprintf(stderr, "bench_pdf: cannot write %s\n", qPrintable(textPath));
                return 1;
            }
        }
        const auto textStart = Clock::now();
        TextSource textSource;
        const bool textOpened = textSource.open(textPath);
        const double textOpening = secondsSince(textStart);

        // The same book read as the plugin reads it, and by pdftotext, each in a process of its
        // own.
        const QString scratch = dir.filePath(QStringLiteral("measured"));
        const Run alone = measured(ourReader(), {path}, scratch);
        std::optional<Run> theirs;
        if (!other.isEmpty())
            theirs = measured(other, {path, dir.filePath(QStringLiteral("book-%1.ref").arg(pages))},
                              scratch);

        const bool same = alone.ok && read.error == PdfBook::Error::None && text == expected &&
                          kept && found && textOpened &&
                          cachedSource.length() == textSource.length();
        std::printf("| %d | %.2f MB | %.3f s | %.0f | %.1f ms | %lld | %.3f s | %.1f ms | %.1f "
                    "ms | %s | %s |%s\n",
                    pages, double(QFileInfo(path).size()) / 1e6, layout + rules,
                    pages / (layout + rules), rules * 1e3, static_cast<long long>(text.size()),
                    firstOpening, cachedOpening * 1e3, textOpening * 1e3,
                    qPrintable(figures(alone)), qPrintable(figures(theirs)),
                    same ? "" : " MISMATCH");
        std::fflush(stdout);
    }
    return 0;
}
