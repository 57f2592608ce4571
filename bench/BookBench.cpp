// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How soon a book is ready to read: its text gathered and the reading source opened over it.
// A 3 MB FB2, a 1 MB EPUB, one whose every part is read as HTML and a 3 MB Markdown file (median
// of 5 openings); the same text as an EPUB, an old MOBI and a saved web page at each size given
// (median of 3, and the peak memory); then a large FB2 and a large Markdown file read once for
// the speed and the memory they cost beyond their text.
//
//   bench_book [MiB [MB ...]]
//
// MiB: size of the large FB2 (default 100), a Russian text declared windows-1251; the large
// Markdown file is a fifth of it, at most 60 MB. MB: the sizes of the text as HTML for the EPUB,
// MOBI and page (default 2, 8 and 24, which calibre would pack into MOBIs of about 1, 4 and 12 MB).

#include "BookFiles.h"
#include "MobiFile.h"
#include "ProcessStatus.h"
#include "books/BookText.h"
#include "books/MobiBook.h"
#include "sources/TextSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Russian prose in paragraphs, now and then a stressed word, as a novel's FB2 reads.
struct Prose {
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const QStringList words =
        QStringLiteral("и в не на он что я с она как это по его к но у они мы за из "
                       "было сказал время человек дом глаза рука жизнь день дорога "
                       "ночь сердце город окно вдруг снова тихо посмотрел ответил "
                       "думал говорить знать стоял лицо земля голос слово дверь")
            .split(u' ');
    unsigned next(unsigned n)
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return unsigned(state % n);
    }
    QString paragraph(const QString& tag = QStringLiteral("p"),
                      const QString& emphasis = QStringLiteral("emphasis"))
    {
        QString p = u'<' + tag + u'>';
        const unsigned count = 30 + next(90);
        for (unsigned i = 0; i < count; ++i) {
            if (i)
                p += next(12) == 0 ? QStringLiteral(", ") : QStringLiteral(" ");
            const QString& w = words.at(next(unsigned(words.size())));
            p += next(40) == 0 ? u'<' + emphasis + u'>' + w + QStringLiteral("</") + emphasis + u'>'
                               : w;
        }
        return p + QStringLiteral(".</") + tag + QStringLiteral(">\n");
    }
};

// An FB2 of at least `bytes`, written in pieces so that making it costs little memory.
void writeFb2(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    QStringEncoder encode("windows-1251");
    file.write(encode(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\n<FictionBook xmlns="
        "\"http://www.gribuser.ru/xml/fictionbook/2.0\"><description><title-info><book-title>"
        "Книга</book-title></title-info></description><body><section><title><p>Глава</p>"
        "</title>\n")));
    Prose prose;
    while (file.size() < bytes) {
        QString block;
        for (int i = 0; i < 200; ++i)
            block += prose.paragraph();
        block += QStringLiteral("</section><section><title><p>Глава</p></title>\n");
        file.write(encode(block));
    }
    file.write(encode(QStringLiteral("</section></body></FictionBook>\n")));
}

// A Markdown file of at least `bytes`, as READMEs and notes are written: headings, paragraphs
// with emphasis, code and links, lists, a GitHub table now and then.
void writeMarkdown(const QString& path, qint64 bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    Prose prose;
    for (int chapter = 1; file.size() < bytes; ++chapter) {
        QString block = QStringLiteral("## Глава %1\n\n").arg(chapter);
        for (int i = 0; i < 100; ++i) {
            QString p = prose.paragraph(QStringLiteral("p"));
            p = p.mid(3, p.size() - 8).replace(QStringLiteral("<emphasis>"), QStringLiteral("*"));
            p.replace(QStringLiteral("</emphasis>"), QStringLiteral("*"));
            block += i % 10 == 9 ? QStringLiteral("- ") + p +
                                       QStringLiteral(" [далее](#c%1) и "
                                                      "`код`\n")
                                           .arg(chapter)
                                 : p + QStringLiteral("\n\n");
        }
        block += QStringLiteral("\n| слово | число |\n|---|--:|\n| дом | 1 |\n| окно | 2 |\n\n");
        file.write(block.toUtf8());
    }
}

// broken: each chapter ends in a bare '&', so that it is read twice, strictly up to there
// and then as HTML.
QByteArray makeEpub(qint64 packedBytes, bool broken = false)
{
    Prose prose;
    QList<BookFiles::Part> parts;
    QStringList spine;
    for (int chapter = 1;; ++chapter) {
        QString body = QStringLiteral("<h1>Глава</h1>\n");
        for (int i = 0; i < 150; ++i)
            body += prose.paragraph();
        if (broken)
            body += QStringLiteral("<p>Том & Джерри</p>\n");
        const QString id = QStringLiteral("c%1").arg(chapter);
        parts.append({id, id + QStringLiteral(".xhtml"), BookFiles::xhtml(body)});
        spine << id;
        if (chapter % 8 == 0) {
            const QByteArray book = BookFiles::epub(parts, spine);
            if (book.size() >= packedBytes)
                return book;
        }
    }
}

// One text three ways, chapters of `bytes` of HTML in all: an EPUB of a part for each, an old
// MOBI of them all parted by page breaks as calibre writes it, and a page of them all.
struct SameText {
    QByteArray epub;
    QByteArray mobi;
    QByteArray page;
};

SameText makeSameText(qint64 bytes)
{
    Prose prose;
    QList<BookFiles::Part> parts;
    QStringList spine;
    QByteArray kindle = "<html><head><guide></guide></head><body>";
    QByteArray page = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Книга</title>"
                      "</head><body>\n";
    for (int chapter = 1; page.size() < bytes; ++chapter) {
        QString body = QStringLiteral("<h1>Глава %1</h1>\n").arg(chapter);
        for (int i = 0; i < 150; ++i)
            body += prose.paragraph(QStringLiteral("p"), QStringLiteral("i"));
        const QString id = QStringLiteral("c%1").arg(chapter);
        parts.append({id, id + QStringLiteral(".xhtml"), BookFiles::xhtml(body)});
        spine << id;
        const QByteArray html = body.toUtf8();
        kindle += html + "<mbp:pagebreak/>";
        page += html;
    }
    return {BookFiles::epub(parts, spine), BookFiles::mobi(kindle + "</body></html>"),
            page + "</body></html>\n"};
}

struct Ready {
    double ms;
    qint64 chars;
};

Ready open(const QString& path)
{
    const auto start = Clock::now();
    BookText::Result book =
        path.endsWith(QLatin1String(".mobi")) ? MobiBook::read(path) : BookText::read(path);
    if (!book.ok()) {
        std::printf("MISMATCH: %s cannot be read (%d)\n", qPrintable(path), int(book.problem));
        std::exit(1);
    }
    TextSource source;
    source.openText(std::move(book.text));
    return {msSince(start), source.length()};
}

void row(const char* what, const QString& path)
{
    std::vector<double> ms;
    qint64 chars = 0;
    for (int i = 0; i < 5; ++i) {
        const Ready r = open(path);
        ms.push_back(r.ms);
        chars = r.chars;
    }
    std::sort(ms.begin(), ms.end());
    std::printf("| %-26s | %8.2f | %10lld | %8.1f |\n", what, double(QFile(path).size()) / 1e6,
                static_cast<long long>(chars), ms[2]);
}

// What the readings before gave back to the allocator goes back to the system, so that only the
// next one's own rise counts as its peak.
void forgetPeak()
{
    malloc_trim(0);
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

struct Figures {
    double ms;
    qint64 chars;
};

// The median of 3 openings, and the highest the resident memory rose above where it was.
Figures kindleRow(const char* what, const QString& path, double epubMs)
{
    std::vector<double> ms;
    long peak = 0;
    qint64 chars = 0;
    for (int i = 0; i < 3; ++i) {
        forgetPeak();
        const long before = statusKiB("VmRSS:");
        const Ready r = open(path);
        peak = std::max(peak, statusKiB("VmHWM:") - before);
        ms.push_back(r.ms);
        chars = r.chars;
    }
    std::sort(ms.begin(), ms.end());
    const double mib = double(peak) / 1024;
    std::printf("| %-5s | %6.2f | %10lld | %8.1f | %8.1f | %5.2f |\n", what,
                double(QFile(path).size()) / 1e6, static_cast<long long>(chars), ms[1], mib,
                epubMs > 0 ? ms[1] / epubMs : 1.0);
    return {ms[1], chars};
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
}

// A large book read once, for the speed and the memory it costs beyond its text.
void once(const char* what, const QString& path)
{
    forgetPeak(); // only this book's own rise counts
    const long before = statusKiB("VmRSS:");
    const Ready r = open(path);
    const long peak = statusKiB("VmHWM:");
    const double mb = double(QFile(path).size()) / 1e6;
    const double textMiB = double(r.chars) * 2 / (1024 * 1024);
    std::printf("large %s: %.1f MB in %.1f ms, %.1f MB/s; text %lld characters (%.1f MiB); "
                "memory peak %.1f MiB above the start, %.1f MiB beyond the text\n",
                what, mb, r.ms, mb / (r.ms / 1000), static_cast<long long>(r.chars), textMiB,
                double(peak - before) / 1024, double(peak - before) / 1024 - textMiB);
}

} // namespace

int main(int argc, char** argv)
{
    // The formats are the ones the plugins beside the program declare.
    const QCoreApplication app(argc, argv);
    const qint64 largeMiB = argc > 1 ? std::atoll(argv[1]) : 100;
    QTemporaryDir dir;
    const QString fb2 = dir.filePath("book.fb2");
    const QString epub = dir.filePath("book.epub");
    const QString broken = dir.filePath("broken.epub");
    const QString large = dir.filePath("large.fb2");
    writeFb2(fb2, 3'000'000);
    {
        QFile f(epub);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        f.write(makeEpub(1'000'000));
        QFile b(broken);
        if (!b.open(QIODevice::WriteOnly))
            return 1;
        b.write(makeEpub(1'000'000, true));
    }
    std::printf("| book                       | MB       | characters | ready ms |\n");
    std::printf("|----------------------------|----------|------------|----------|\n");
    row("FB2, windows-1251", fb2);
    row("EPUB 3, deflated", epub);
    row("EPUB 3, parts not XML", broken);
    const QString markdown = dir.filePath("notes.md");
    writeMarkdown(markdown, 3'000'000);
    row("Markdown, with tables", markdown);

    std::vector<double> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atof(argv[i]));
    if (sizes.empty())
        sizes = {2, 8, 24};
    std::printf(
        "\n| HTML MB | book  | MB     | characters | ready ms | peak MiB | to the EPUB |\n");
    std::printf("|---------|-------|--------|------------|----------|----------|-------------|\n");
    for (const double mb : sizes) {
        const SameText same = makeSameText(qint64(mb * 1e6));
        const QString paths[] = {dir.filePath("same.epub"), dir.filePath("same.mobi"),
                                 dir.filePath("same.html")};
        write(paths[0], same.epub);
        write(paths[1], same.mobi);
        write(paths[2], same.page);
        std::printf("| %7.1f ", mb);
        const Figures asEpub = kindleRow("EPUB", paths[0], 0);
        for (int i : {1, 2}) {
            std::printf("| %7.1f ", mb);
            if (kindleRow(i == 1 ? "MOBI" : "HTML", paths[i], asEpub.ms).chars != asEpub.chars)
                std::printf("MISMATCH: the text differs from the EPUB's\n");
        }
    }
    std::printf("\n");

    writeFb2(large, largeMiB * 1024 * 1024);
    once("FB2", large);
    // Markdown is read whole from memory: a file of a fifth the size, up to the 64 MB a
    // Markdown file may have.
    const QString largeMarkdown = dir.filePath("large.md");
    writeMarkdown(largeMarkdown, std::min<qint64>(largeMiB * 1024 * 1024 / 5, 60'000'000));
    once("Markdown", largeMarkdown);
    return 0;
}
