// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <limits>
#include <optional>

// Turns the bytes of a text file into characters, a piece at a time: a sequence cut by the end
// of one piece is finished by the next. Bytes that are not valid text become U+FFFD, one per
// maximal invalid subpart (the WHATWG policy), so that counting and decoding always agree.
class TextDecoder {
public:
    // Windows-1251 and the code pages after it are single-byte: one byte, one character.
    enum class Encoding {
        Utf8,
        Utf16LE,
        Utf16BE,
        Windows1251,
        Koi8R,
        Ibm866,
        Iso8859_5,
        MacCyrillic
    };

    struct Mark {
        Encoding encoding;
        int size; // bytes
    };

    // How far a call got: bytes taken from the piece and characters (code points) produced.
    struct Progress {
        qsizetype bytes = 0;
        qint64 chars = 0;
    };

    static constexpr qint64 noLimit = std::numeric_limits<qint64>::max();

    // The byte-order mark that starts head, if any.
    static std::optional<Mark> detectMark(QByteArrayView head);
    static bool isSingleByte(Encoding encoding) { return encoding >= Encoding::Windows1251; }
    // The 256 characters of a single-byte code page; nullptr for UTF-8 and UTF-16, and for a
    // code page that this build of Qt cannot decode.
    static const char16_t* singleByteTable(Encoding encoding);
    // Every encoding, in the order of the enumeration.
    static constexpr Encoding all[] = {
        Encoding::Utf8,  Encoding::Utf16LE, Encoding::Utf16BE,   Encoding::Windows1251,
        Encoding::Koi8R, Encoding::Ibm866,  Encoding::Iso8859_5, Encoding::MacCyrillic};
    // The name Qt (and iconv) know the encoding by.
    static const char* name(Encoding encoding);
    // The encoding name() calls so, if any.
    static std::optional<Encoding> fromName(QByteArrayView name);

    // UTF-8 and UTF-16 are checked 16 bytes at a time with the x86-64 vector unit, or byte by
    // byte where there is none; both give the same characters. Plain forces the byte-by-byte
    // code, for tests on any machine. Affects decoders from their next call on.
    enum class Code { Vector, Plain };
    static void useCode(Code code);
    static Code code();

    // A single-byte code page that cannot be decoded here is read as Windows-1251.
    explicit TextDecoder(Encoding encoding = Encoding::Utf8);

    Encoding encoding() const { return m_encoding; }

    // Appends up to maxChars code points to out. Stops early only when the piece runs out.
    Progress decode(QByteArrayView bytes, qint64 maxChars, QString& out);
    // The same walk as decode() without building text; skip(bytes, noLimit) counts.
    Progress skip(QByteArrayView bytes, qint64 maxChars);
    // End of input: up to maxChars U+FFFD for what was left unfinished. Returns their number.
    qint64 finish(qint64 maxChars, QString* out = nullptr);

    // Bytes are held that finish() would turn into U+FFFD.
    bool hasPending() const;
    // Some bytes so far were not valid text in this encoding.
    bool hadErrors() const { return m_errors > 0; }
    // How many U+FFFD so far stand for bytes that were not valid text.
    qint64 errorCount() const { return m_errors; }

private:
    template <bool Emit>
    Progress run(const uchar* p, qsizetype size, qint64 maxChars, char16_t*& out);
    template <bool Emit, bool Vector = false>
    qsizetype utf8Exact(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars,
                        char16_t*& out);
    template <bool Vector>
    qsizetype utf8Fast(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars);
    template <bool Emit>
    qsizetype utf16(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars, char16_t*& out,
                    bool vector);

    Encoding m_encoding;
    const char16_t* m_table = nullptr; // single-byte code pages
    qint64 m_errors = 0;
    // UTF-8: where the open sequence stands and its bits so far.
    std::uint32_t m_state = 0;
    char32_t m_point = 0;
    // UTF-16: the first byte of a unit, and a high surrogate waiting for its low half.
    bool m_hasOddByte = false;
    uchar m_oddByte = 0;
    char16_t m_high = 0;
};
