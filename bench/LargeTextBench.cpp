// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Opening and reading a large text: the one pass that finds the encoding and counts the
// characters, read(1200) latency and the memory held while reading.
//
//   bench_large_text [MiB] [--cold]
//                    [--encoding utf-8|utf-16le|utf-16be|windows-1251|koi8-r|ibm866]
//                    [--english-first bytes]
//
// MiB: size of the generated file (default 1024). --cold also times an opening after asking the
// kernel to drop the file from the page cache, so the disk is in the figure. A code page gets a
// Russian text (a UTF-8 one is mostly English with Russian words), which the opening must
// recognise without a mark. UTF-16 has the UTF-8 text, also without a mark. --english-first
// begins the file with so many bytes of plain English, as a preface before a translation.

#include "ProcessStatus.h"
#include "reading/ChunkRule.h"
#include "sources/ChapterLines.h"
#include "sources/TextSource.h"

#include <QByteArray>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Mostly English prose with Russian words, guillemets and dashes mixed in, as a translated
// book or a textbook reads.
struct Generator {
    int russianEvery = 7;  // one word in so many is Russian, the others English
    bool codePage = false; // no dash and guillemets, which not every code page has
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    int column = 0;
    qint64 codePoints = 0;
    qint64 englishFirst = 0; // bytes of plain English the text begins with
    qint64 produced = 0;

    std::uint64_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }

    void append(QByteArray& out, const char* text)
    {
        // A UTF-8 continuation byte has 10 as its top two bits, so counting the other bytes counts
        // characters. The em dash E2 80 94 adds one: E2 passes, 80 and 94 do not.
        for (const char* p = text; *p; ++p)
            codePoints += (*p & 0xC0) != 0x80;
        out.append(text);
    }

    void fill(QByteArray& out, qsizetype bytes)
    {
        static const char* const english[] = {
            "the",   "reader", "eyes",   "move",  "across", "a",       "line",  "of",
            "text",  "and",    "stop",   "on",    "words",  "speed",   "grows", "with",
            "daily", "work",   "while",  "sense", "stays",  "clear",   "when",  "you",
            "read",  "fast",   "enough", "to",    "keep",   "meaning", "whole", "field"};
        static const char* const russian[] = {"\xD1\x87\xD1\x82\xD0\xB5\xD0\xBD\xD0\xB8\xD0\xB5",
                                              "\xD0\xB1\xD1\x8B\xD1\x81\xD1\x82\xD1\x80\xD0\xBE",
                                              "\xD1\x82\xD0\xB5\xD0\xBA\xD1\x81\xD1\x82",
                                              "\xD0\xB3\xD0\xBB\xD0\xB0\xD0\xB7",
                                              "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE",
                                              "\xD1\x91\xD0\xB6"};
        static const char* const prose[] = {
            "и",     "в",     "не",     "он",      "на",     "что",    "с",         "как",
            "она",   "был",   "его",    "когда",   "дом",    "день",   "жена",      "муж",
            "семья", "глаза", "слово",  "читать",  "быстро", "строка", "человек",   "жизнь",
            "время", "рука",  "сказал", "говорил", "теперь", "Степан", "Облонский", "Москва"};
        out.clear();
        while (out.size() < bytes) {
            const std::uint64_t r = next();
            if (produced + out.size() < englishFirst)
                append(out, english[(r >> 8) % std::size(english)]);
            else if (codePage)
                append(out, prose[(r >> 8) % std::size(prose)]);
            else if (r % std::uint64_t(russianEvery) == 0)
                append(out, russian[(r >> 8) % std::size(russian)]);
            else
                append(out, english[(r >> 8) % std::size(english)]);
            const int mark = int((r >> 20) % 64);
            if (produced + out.size() < englishFirst) {
                if (mark < 5)
                    append(out, ",");
            } else if (mark == 0)
                append(out, codePage ? " -" : " \xE2\x80\x94"); // em dash
            else if (mark == 1 && !codePage)
                append(out, " \xC2\xAB\xD0\xB4\xD0\xB0\xC2\xBB"); // guillemets
            else if (mark < 5)
                append(out, ",");
            column += 8;
            if (column > 70) {
                append(out, (r >> 30) % 8 == 0 ? ".\n\n" : "\n");
                column = 0;
            } else {
                append(out, " ");
            }
        }
        produced += out.size();
    }
};

// Skips the second half of a surrogate pair, so a character outside the BMP counts once although
// QString holds it as two units. This is the unit in which the generator counts.
qint64 codePointsOf(const QString& s)
{
    qint64 n = 0;
    for (QChar c : s)
        n += !c.isLowSurrogate();
    return n;
}

} // namespace

int main(int argc, char** argv)
{
    qint64 mib = 1024;
    bool cold = false;
    qint64 englishFirst = 0;
    const char* encodingName = "utf-8";
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cold") == 0)
            cold = true;
        else if (std::strcmp(argv[i], "--encoding") == 0 && i + 1 < argc)
            encodingName = argv[++i];
        else if (std::strcmp(argv[i], "--english-first") == 0 && i + 1 < argc)
            englishFirst = std::max<qint64>(0, std::atoll(argv[++i]));
        else
            mib = std::max<qint64>(1, std::atoll(argv[i]));
    }
    const struct {
        const char* name;
        TextSource::Encoding encoding;
    } encodings[] = {{"utf-8", TextSource::Encoding::Utf8},
                     {"utf-16le", TextSource::Encoding::Utf16LE},
                     {"utf-16be", TextSource::Encoding::Utf16BE},
                     {"windows-1251", TextSource::Encoding::Windows1251},
                     {"koi8-r", TextSource::Encoding::Koi8R},
                     {"ibm866", TextSource::Encoding::Ibm866}};
    const auto chosen = std::find_if(std::begin(encodings), std::end(encodings), [&](auto& e) {
        return std::strcmp(e.name, encodingName) == 0;
    });
    if (chosen == std::end(encodings)) {
        std::fprintf(stderr, "unknown encoding %s\n", encodingName);
        return 2;
    }
    const bool singleByte = TextDecoder::isSingleByte(chosen->encoding);
    const bool wide = chosen->encoding == TextSource::Encoding::Utf16LE ||
                      chosen->encoding == TextSource::Encoding::Utf16BE;

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString path = dir.filePath("large.txt");

    Generator generator;
    generator.codePage = singleByte;
    generator.englishFirst = englishFirst;
    QStringEncoder encoder(TextDecoder::name(chosen->encoding));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        const qint64 total = mib << 20;
        QByteArray block;
        const auto start = Clock::now();
        for (qint64 written = 0; written < total;) {
            generator.fill(block, std::min<qint64>(1 << 20, total - written));
            qsizetype keep = std::min<qsizetype>(block.size(), total - written);
            if (singleByte) {
                block = encoder(QString::fromUtf8(block));
                keep = std::min<qsizetype>(block.size(), total - written);
                generator.codePoints = written + keep; // a byte a character
            } else if (wide) {
                // Two bytes a character: the text has none outside the BMP.
                block = encoder(QString::fromUtf8(block));
                keep = std::min<qsizetype>(block.size(), total - written) & ~qsizetype(1);
                generator.codePoints = (written + keep) / 2;
            } else {
                // Cut on a character boundary so the file stays valid UTF-8.
                while (keep < block.size() && (uchar(block[keep]) & 0xC0) == 0x80)
                    --keep;
                for (qsizetype k = keep; k < block.size(); ++k)
                    generator.codePoints -= (block[k] & 0xC0) != 0x80;
            }
            if (file.write(block.constData(), keep) != keep) {
                std::fprintf(stderr, "write failed\n");
                return 1;
            }
            written += keep;
        }
        file.flush();
        std::printf("generated %lld MiB of %s in %.2f s (%lld characters)\n", mib, encodingName,
                    secondsSince(start), generator.codePoints);
    }

    TextSource source;
    auto start = Clock::now();
    if (!source.open(path)) {
        std::fprintf(stderr, "open failed\n");
        return 1;
    }
    const double openSeconds = secondsSince(start);
    const TextSource::Encoding readAs = source.encoding();
    const double bytes = double(source.sizeInBytes());
    std::printf("open (page cache warm): %.3f s, %.2f GB/s (%.2f GiB/s)\n", openSeconds,
                bytes / openSeconds / 1e9, bytes / openSeconds / double(1 << 30));
    std::printf("length %lld characters, %s; read as %s, %s\n", source.length(),
                source.length() == generator.codePoints ? "as generated" : "MISMATCH",
                TextDecoder::name(readAs), readAs == chosen->encoding ? "as written" : "MISMATCH");

    std::vector<std::uint32_t> nanos;
    std::vector<std::uint32_t> tickNanos; // read, then cut back to a blank, as a tick does
    nanos.reserve(std::size_t(source.length() / 1200 + 2));
    tickNanos.reserve(nanos.capacity());
    qint64 total = 0;
    qint64 backoffs = 0; // keeps the cutting from being optimised away
    start = Clock::now();
    while (!source.atEnd()) {
        const auto t0 = Clock::now();
        const QString piece = source.read(1200);
        const auto t1 = Clock::now();
        const TrimmedChunk chunk = ChunkRule::trim(piece, 1200, 1200);
        const auto t2 = Clock::now();
        nanos.push_back(std::uint32_t(std::chrono::nanoseconds(t1 - t0).count()));
        tickNanos.push_back(std::uint32_t(std::chrono::nanoseconds(t2 - t0).count()));
        total += codePointsOf(piece);
        backoffs += chunk.backoff;
    }
    const double readSeconds = secondsSince(start);
    const long peakKiB = statusKiB("VmHWM:");
    std::sort(nanos.begin(), nanos.end());
    const auto at = [&](double q) { return nanos[std::size_t(q * double(nanos.size() - 1))]; };
    std::printf("read(1200) x %zu: median %.2f us, p99 %.2f us, max %.2f us\n", nanos.size(),
                at(0.5) / 1e3, at(0.99) / 1e3, nanos.back() / 1e3);
    std::sort(tickNanos.begin(), tickNanos.end());
    std::printf("read(1200) + cut to a blank: median %.2f us, p99 %.2f us (%lld cut)\n",
                tickNanos[tickNanos.size() / 2] / 1e3,
                tickNanos[std::size_t(0.99 * double(tickNanos.size() - 1))] / 1e3, backoffs);
    std::printf("whole file read in %.2f s (%.2f GB/s); %lld characters read, %s\n", readSeconds,
                bytes / readSeconds / 1e9, total,
                total == source.length() ? "equal to length()" : "MISMATCH");
    std::printf("peak RSS (VmHWM): %.1f MB\n", double(peakKiB) * 1024 / 1e6);

    source.open(path);
    start = Clock::now();
    const qint64 skipped = source.skip(source.length() / 2);
    std::printf("skip(length/2) = %lld in %.3f s\n", skipped, secondsSince(start));

    // The pass an opening makes for the chapter headings of a text (up to 64 MiB), in the
    // pieces it reads, and the rewind after it.
    source.rewind();
    start = Clock::now();
    ChapterLines::Scan scan;
    while (!source.atEnd())
        scan.feed(source.read(1 << 20));
    const qsizetype headings = scan.finish().size();
    const bool rewound = source.rewind();
    const double scanSeconds = secondsSince(start);
    std::printf("chapter headings pass: %.3f s (%.2f GB/s, %.1f ms for 64 MiB), %lld found, %s\n",
                scanSeconds, bytes / scanSeconds / 1e9,
                scanSeconds * 1e3 * double(64 << 20) / bytes, static_cast<long long>(headings),
                rewound && source.read(1).size() == 1 ? "rewound" : "NOT REWOUND");

    if (cold) {
        source.close();
        const int fd = ::open(qPrintable(path), O_RDONLY);
        if (fd >= 0) {
            ::fdatasync(fd);
            ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            ::close(fd);
        }
        start = Clock::now();
        source.open(path);
        const double s = secondsSince(start);
        std::printf("open (page cache dropped): %.3f s, %.2f GB/s\n", s, bytes / s / 1e9);
    }

    source.close();
    QFile::remove(path);
    return total == generator.codePoints && readAs == chosen->encoding ? 0 : 1;
}
