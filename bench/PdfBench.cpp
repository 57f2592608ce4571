// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a generated PDF book as its text: Poppler's layout of every page, then the text
// rules, for books of the given numbers of pages; then the opening as the file chooser does it,
// the first time (read, and kept in the cache) and again (the text from the cache), beside the
// opening of a text file of that text.
//
//   bench_pdf [pages ...]     (default: 50 500)
//   bench_pdf --read book.pdf [text.txt]
//
// The second form reads one real PDF as the first opening does, for comparing its time, memory
// and text with another program's (pdftotext); the text goes to text.txt if named.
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
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>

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

int readOne(const QString& path, const QString& textPath)
{
    const auto start = Clock::now();
    const PdfBook::Result read = PdfBook::read(path);
    const double seconds = secondsSince(start);
    std::printf("%s: %d pages, %.3f s, %lld characters, %s\n", qPrintable(path), read.pages,
                seconds, static_cast<long long>(read.text.size()), PdfBook::name(read.error));
    if (!textPath.isEmpty()) {
        QFile out(textPath);
        const QByteArray bytes = read.text.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench_pdf: cannot write %s\n", qPrintable(textPath));
            return 1;
        }
    }
    return read.error == PdfBook::Error::None ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 3 && QByteArray(argv[1]) == "--read")
        return readOne(QString::fromLocal8Bit(argv[2]),
                       argc >= 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toInt());
    if (sizes.isEmpty())
        sizes = {50, 500};

    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("cache"));
    std::printf("| pages | file | reading the PDF | pages a second | text rules | characters | "
                "first opening | opening from the cache | a text file of that text |\n"
                "|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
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
        const QString text = PdfText::bookText(read.pages);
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
        std::optional<QString> cached = again ? PdfCache::find(cache, *again) : std::nullopt;
        TextSource cachedSource;
        if (cached)
            cachedSource.openText(*cached);
        const double cachedOpening = secondsSince(againStart);
        const bool found = cached && *cached == expected;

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

        const bool same = read.error == PdfBook::Error::None && text == expected && kept && found &&
                          textOpened && cachedSource.length() == textSource.length();
        std::printf("| %d | %.2f MB | %.3f s | %.0f | %.1f ms | %lld | %.3f s | %.1f ms | %.1f "
                    "ms |%s\n",
                    pages, double(QFileInfo(path).size()) / 1e6, layout + rules,
                    pages / (layout + rules), rules * 1e3, static_cast<long long>(text.size()),
                    firstOpening, cachedOpening * 1e3, textOpening * 1e3, same ? "" : " MISMATCH");
        std::fflush(stdout);
    }
    return 0;
}
