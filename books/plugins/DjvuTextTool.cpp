// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The DjVu reader's own process: DjVuLibre dies on some damaged files (its text decoder reads
// through a null pointer), and that must end this process, not the program. Reads the book
// named and writes its text in UTF-8 to standard output page by page, so that it holds no more
// than DjVuLibre does; to standard error "bytes N" once it knows the bytes of all the book's
// files, then "pages done total" lines as it goes, and at the end its outline's entries as
// "entry level offset title", the title in hex of its UTF-8. Exits 0, or firstProblem plus the
// problem's number. It starts under the bounds of the file named (DjvuBounds, set by the reader
// that runs it) and widens them to those of all the files.
#include "books/DjvuBook.h"
#include "books/DjvuBounds.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int firstProblem = 10;

// Raises the soft limit to `value` when it is lower, within the hard one.
void widen(int resource, qint64 value)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= rlim_t(value))
        return;
    limit.rlim_cur =
        limit.rlim_max == RLIM_INFINITY ? rlim_t(value) : std::min(limit.rlim_max, rlim_t(value));
    setrlimit(resource, &limit);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2)
        return 2;
    BookText::Hooks hooks;
    hooks.progress = [](qint64 done, qint64 total) {
        std::fprintf(stderr, "%lld %lld\n", static_cast<long long>(done),
                     static_cast<long long>(total));
        std::fflush(stderr);
    };
    DjvuBook::Sinks sinks;
    sinks.bookBytes = [](qint64 bytes) {
        widen(RLIMIT_CPU, DjvuBounds::cpuSeconds(bytes));
        widen(RLIMIT_AS, DjvuBounds::memoryBytes(bytes));
        std::fprintf(stderr, "bytes %lld\n", static_cast<long long>(bytes));
        std::fflush(stderr);
    };
    qint64 chars = 0;
    bool written = true;
    sinks.page = [&](const QString& text) {
        chars += text.size();
        if (chars > BookText::maxTextChars)
            return false;
        const QByteArray utf8 = text.toUtf8();
        written = written && std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout) ==
                                 size_t(utf8.size());
        return written;
    };
    sinks.contents = [](const BookText::Contents& contents) {
        for (const BookText::ContentsEntry& e : contents)
            std::fprintf(stderr, "entry %d %lld %s\n", e.level, static_cast<long long>(e.offset),
                         e.title.left(BookText::maxTitleChars + 1).toUtf8().toHex().constData());
        std::fflush(stderr);
    };
    const BookText::Problem problem =
        DjvuBook::readPages(QString::fromLocal8Bit(argv[1]), hooks, sinks);
    if (!written)
        return 1;
    if (problem != BookText::Problem::None)
        return firstProblem + static_cast<int>(problem);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
