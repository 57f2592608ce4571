// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/EncodingGuess.h"

#include <uchardet.h>

#include <memory>

namespace {

// Control bytes other than tab, line feed, form feed and carriage return.
bool isStrayControl(uchar b)
{
    return b < 0x20 && b != '\t' && b != '\n' && b != '\f' && b != '\r';
}

} // namespace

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

TextDecoder::Encoding EncodingGuess::singleByte(QByteArrayView head)
{
    // The deleter frees the detector on every return below.
    const std::unique_ptr<uchardet, void (*)(uchardet_t)> detector(uchardet_new(), uchardet_delete);
    if (!detector)
        return Encoding::Windows1251;
    head = head.first(std::min(head.size(), headSize));
    if (uchardet_handle_data(detector.get(), head.data(), size_t(head.size())) != 0)
        return Encoding::Windows1251;
    // Tells the detector that no more data comes, which must precede asking for the charset.
    uchardet_data_end(detector.get());
    return fromCharsetName(uchardet_get_charset(detector.get())).value_or(Encoding::Windows1251);
}
