// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_open_file PATH [--plain]: opens the file as the program does when it is chosen, then
// reads it through in chunks of 1200 characters, as the reading loop would. One line: the
// seconds to open, the seconds to read, the characters counted, the encoding read. --plain forces
// the byte-by-byte code of the decoder.

#include "sources/TextSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first().startsWith('-')) {
        std::fprintf(stderr, "usage: bench_open_file PATH [--plain]\n");
        return 2;
    }
    if (args.contains(QStringLiteral("--plain")))
        TextDecoder::useCode(TextDecoder::Code::Plain);
    TextSource source;
    QElapsedTimer clock;
    clock.start();
    if (!source.open(args.first())) {
        std::fprintf(stderr, "cannot open %s\n", qPrintable(args.first()));
        return 1;
    }
    const double opening = double(clock.nsecsElapsed()) / 1e9;
    clock.restart();
    qint64 read = 0;
    while (!source.atEnd())
        read += source.read(1200).toUcs4().size();
    const double reading = double(clock.nsecsElapsed()) / 1e9;
    std::printf("open %.3f s, read %.3f s, %lld characters, %s\n", opening, reading,
                static_cast<long long>(source.length()), TextDecoder::name(source.encoding()));
    if (read != source.length())
        std::printf("MISMATCH: %lld characters read\n", static_cast<long long>(read));
    return 0;
}
