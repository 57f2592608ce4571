// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One PDF read as the reader plugin reads it at a book's first opening (the whole of
// PdfBook::read), in a process that links what the plugin links and no more, so that its time
// and peak memory compare with another program's (pdftotext) run the same way. bench_pdf runs it.
//
//   bench_pdf_read book.pdf [text.txt]
//
// The text goes to text.txt if named; the line printed gives the pages, the time and the
// characters.

#include "pdf/PdfBook.h"

#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_pdf_read book.pdf [text.txt]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const auto start = std::chrono::steady_clock::now();
    const PdfBook::Result read = PdfBook::read(path);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s: %d pages, %.3f s, %lld characters, %s\n", qPrintable(path), read.pages,
                seconds, static_cast<long long>(read.text.size()), PdfBook::name(read.error));
    if (argc >= 3) {
        QFile out(QString::fromLocal8Bit(argv[2]));
        const QByteArray bytes = read.text.toUtf8();
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "bench_pdf_read: cannot write %s\n", argv[2]);
            return 1;
        }
    }
    return read.error == PdfBook::Error::None ? 0 : 1;
}
