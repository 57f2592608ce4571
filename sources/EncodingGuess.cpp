// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/EncodingGuess.h"

#include <QUtf8StringView>

#include <uchardet.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

// Control bytes other than tab, line feed, form feed and carriage return.
bool isStrayControl(uchar b)
{
    return b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r';
}

// Ends a word for the sample: a blank, a control byte.
bool endsWord(uchar b)
{
    return b <= 0x20;
}

// The first byte beyond ASCII from p on, or end; eight bytes at a time, as most of a file
// around a late Russian part is plain English.
const uchar* firstHighByte(const uchar* p, const uchar* end)
{
    constexpr std::uint64_t high = 0x8080808080808080ull;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        if (word & high)
            break;
        p += 8;
    }
    while (p < end && *p < 0x80)
        ++p;
    return p;
}

// A word of the sample: how far back and on it goes from a byte beyond ASCII.
constexpr qsizetype longestWord = 64;

} // namespace

CodePageSample::CodePageSample(qint64 from, qint64 to, qsizetype limit)
    : m_from(from), m_to(std::max(from, to)), m_share(std::max<qsizetype>(1, limit / stretches)),
      m_stretches(stretches)
{
}

void CodePageSample::add(QByteArrayView bytes, qint64 at)
{
    const qint64 span = m_to - m_from;
    if (span <= 0)
        return;
    const auto* const start = reinterpret_cast<const uchar*>(bytes.data());
    const auto* const end = start + bytes.size();
    const auto stretchOf = [&](qint64 offset) {
        return int(std::clamp<qint64>((offset - m_from) * stretches / span, 0, stretches - 1));
    };
    // Where stretch k ends, as an offset of the file.
    const auto stretchEnd = [&](int k) {
        return m_from + (span * (k + 1) + stretches - 1) / stretches;
    };
    const uchar* p = start;
    while (p < end) {
        const uchar* high = firstHighByte(p, end);
        const qint64 offset = at + (high - start);
        if (high == end || offset >= m_to)
            return;
        const int k = stretchOf(offset);
        QByteArray& taken = m_stretches[std::size_t(k)];
        if (taken.size() >= m_share) {
            const qint64 next = stretchEnd(k);
            if (next >= at + bytes.size())
                return;
            p = start + (next - at);
            continue;
        }
        const uchar* wordStart = high;
        while (wordStart > p && high - wordStart < longestWord && !endsWord(wordStart[-1]))
            --wordStart;
        const uchar* wordEnd = high + 1;
        while (wordEnd < end && wordEnd - wordStart < longestWord && !endsWord(*wordEnd))
            ++wordEnd;
        const QByteArrayView word(reinterpret_cast<const char*>(wordStart), wordEnd - wordStart);
        p = wordEnd;
        // A word in UTF-8 ("ß" in an English preface) is no code page's: it would only lead the
        // detector to answer UTF-8 for the whole file.
        if (QUtf8StringView(word).isValidUtf8())
            continue;
        taken.append(word.first(std::min(m_share - taken.size(), word.size())));
        if (taken.size() < m_share)
            taken.append(' ');
    }
}

QByteArray CodePageSample::bytes() const
{
    QByteArray out;
    for (const QByteArray& s : m_stretches)
        out += s;
    return out;
}

bool EncodingGuess::isUtf8(qint64 errors, bool cutAtEnd, qint64 continuations)
{
    if (errors == 0)
        return true;
    // The ratio below would refuse a short text cut at its end: 1 error against 40 continuation
    // bytes fails it, as 100 is more than 40.
    if (errors == 1 && cutAtEnd && continuations > 0)
        return true;
    // Multiplied rather than divided, so nothing is rounded: 3 errors need at least 300
    // continuation bytes.
    return errors * 100 <= continuations;
}

bool EncodingGuess::clearlyNotUtf8(qint64 errors, qint64 continuations)
{
    // A book in a code page gives an error every few bytes, so this is reached at once; a
    // UTF-8 book with a damaged stretch is read on.
    return errors > 1000 && !isUtf8(errors, false, continuations);
}

std::optional<EncodingGuess::Encoding> EncodingGuess::unmarkedUtf16(QByteArrayView head)
{
    // An odd last byte is left out, and a head of fewer than two bytes gives no verdict.
    const qsizetype units = std::min(head.size(), headSize) / 2;
    if (units == 0)
        return std::nullopt;
    const auto* p = reinterpret_cast<const uchar*>(head.data());
    qsizetype first = 0;
    qsizetype second = 0;
    for (qsizetype i = 0; i < units; ++i) {
        first += isStrayControl(p[2 * i]);
        second += isStrayControl(p[2 * i + 1]);
    }
    // Of 100 units, one half must hold stray controls in at least 90 and the other in fewer than
    // 50.
    const auto nearlyAll = [units](qsizetype n) { return n * 10 >= units * 9; };
    const auto few = [units](qsizetype n) { return n * 2 < units; };
    // Little-endian puts the high byte second, so that is the half full of zeros or other control
    // bytes.
    if (nearlyAll(second) && few(first))
        return Encoding::Utf16LE;
    if (nearlyAll(first) && few(second))
        return Encoding::Utf16BE;
    return std::nullopt;
}

std::optional<EncodingGuess::Encoding> EncodingGuess::fromCharsetName(QByteArrayView name)
{
    static const struct {
        const char* name;
        Encoding encoding;
    } known[] = {
        {"WINDOWS-1251", Encoding::Windows1251},
        {"KOI8-R", Encoding::Koi8R},
        {"IBM866", Encoding::Ibm866},
        {"ISO-8859-5", Encoding::Iso8859_5},
        {"MAC-CYRILLIC", Encoding::MacCyrillic},
    };
    // A known name counts only if the decoder has a table for it; otherwise the caller falls back
    // to Windows-1251.
    for (const auto& k : known)
        if (name.compare(QByteArrayView(k.name), Qt::CaseInsensitive) == 0 &&
            TextDecoder::singleByteTable(k.encoding))
            return k.encoding;
    return std::nullopt;
}

TextDecoder::Encoding EncodingGuess::singleByte(QByteArrayView sample)
{
    QByteArrayView head = sample;
    const std::unique_ptr<uchardet, void (*)(uchardet_t)> detector(uchardet_new(), uchardet_delete);
    if (!detector)
        return Encoding::Windows1251;
    head = head.first(std::min(head.size(), headSize));
    if (uchardet_handle_data(detector.get(), head.data(), size_t(head.size())) != 0)
        return Encoding::Windows1251;
    uchardet_data_end(detector.get());
    return fromCharsetName(uchardet_get_charset(detector.get())).value_or(Encoding::Windows1251);
}
