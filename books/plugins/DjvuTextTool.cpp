// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The DjVu reader's own process: DjVuLibre dies on some damaged files (its text decoder reads
// through a null pointer), and that must end this process, not the program. Reads the book
// named, writes its text in UTF-8 to standard output and "pages done total" lines to standard
// error as it goes; exits 0, or firstProblem plus the problem's number.
#include "books/DjvuBook.h"

#include <cstdio>

namespace {
constexpr int firstProblem = 10;
}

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
    const BookText::Result book = DjvuBook::read(QString::fromLocal8Bit(argv[1]), hooks);
    if (!book.ok())
        return firstProblem + static_cast<int>(book.problem);
    const QByteArray utf8 = book.text.toUtf8();
    return std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout) == size_t(utf8.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
