// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/TextDecoder.h"

#include <QByteArrayView>

#include <QByteArray>

#include <optional>
#include <vector>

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

    // The detector's verdict on a sample (CodePageSample) of a file that is neither UTF-8 nor
    // UTF-16, up to headSize of it.
    static Encoding singleByte(QByteArrayView sample);
    // The code page a detector's charset name stands for, if it is one read here.
    static std::optional<Encoding> fromCharsetName(QByteArrayView name);
};

// What the detector is shown of a file: the words that hold bytes beyond ASCII, from every part
// of it alike, so that a Russian part after pages of English is seen as it would be at the
// start. Its bound is spread over sixteen stretches of the bytes it is given; a stretch that
// has given its share is passed over, so that it costs little beside reading the file.
class CodePageSample {
public:
    static constexpr qsizetype defaultLimit = EncodingGuess::headSize;
    static constexpr int stretches = 16;

    // For the bytes of the file from `from` up to `to`.
    CodePageSample(qint64 from, qint64 to, qsizetype limit = defaultLimit);

    // Bytes of the file from offset `at` on, given in any order; a word cut by the end of a
    // piece is taken as far as it goes.
    void add(QByteArrayView bytes, qint64 at);
    // The words, a space after each, in the order of the file.
    QByteArray bytes() const;

private:
    qint64 m_from;
    qint64 m_to;
    qsizetype m_share; // bytes each stretch gives at most
    std::vector<QByteArray> m_stretches;
};
