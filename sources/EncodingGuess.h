// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/TextDecoder.h"

#include <QByteArrayView>

#include <optional>

// The encoding of a text file that has no byte-order mark. The rule, in order: UTF-16 told by
// its bytes; valid or nearly valid UTF-8; the detector's answer among the Cyrillic code pages;
// Windows-1251 when the detector is unsure or names anything else.
class EncodingGuess {
public:
    using Encoding = TextDecoder::Encoding;

    // How much of the file the byte tests and the detector look at.
    static constexpr qsizetype headSize = 64 * 1024;

    // Decoded as UTF-8, the file gave `errors` U+FFFD, the last of them for a sequence cut by
    // the end of the file when `cutAtEnd`, and `continuations` bytes that continue multi-byte
    // characters. It is UTF-8 without errors; with only the cut at its end after at least one
    // multi-byte character; or with at most one error per hundred continuation bytes.
    static bool isUtf8(qint64 errors, bool cutAtEnd, qint64 continuations);
    // So many errors so early that the rest of the file cannot make it UTF-8 any more.
    static bool clearlyNotUtf8(qint64 errors, qint64 continuations);

    // UTF-16 without a mark: in nearly every unit one and the same half is a byte that no 8-bit
    // text holds (a zero, or 0x04 for Cyrillic), and the other half rarely is. Such bytes pass
    // as valid UTF-8, so this is asked first.
    static std::optional<Encoding> unmarkedUtf16(QByteArrayView head);

    // The detector's verdict on the first part of a file that is neither UTF-8 nor UTF-16.
    static Encoding singleByte(QByteArrayView head);
    // The code page a detector's charset name stands for, if it is one read here.
    static std::optional<Encoding> fromCharsetName(QByteArrayView name);
};
