#include "sources/TextDecoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t replacement = 0xFFFD;

// UTF-8 validation as a shift DFA: each state is a bit offset into a 64-bit row per byte, so a
// step is one load, one shift and one mask with no branch. The states follow the well-formed
// byte sequences of the Unicode standard (table 3-7).
enum : std::uint32_t {
    Accept = 0,
    Need1 = 6,   // one continuation byte left
    Need2 = 12,  // two left
    NeedE0 = 18, // after E0: A0..BF, then one more
    NeedED = 24, // after ED: 80..9F (no surrogates), then one more
    Need3 = 30,  // three left
    NeedF0 = 36, // after F0: 90..BF, then two more
    NeedF4 = 42, // after F4: 80..8F (nothing past U+10FFFF), then two more
    Reject = 48,
};

constexpr std::uint32_t nextState(std::uint32_t state, unsigned b)
{
    const bool cont = b >= 0x80 && b <= 0xBF;
    switch (state) {
    case Accept:
        if (b < 0x80)
            return Accept;
        if (b >= 0xC2 && b <= 0xDF)
            return Need1;
        if (b == 0xE0)
            return NeedE0;
        if (b == 0xED)
            return NeedED;
        if (b >= 0xE1 && b <= 0xEF)
            return Need2;
        if (b == 0xF0)
            return NeedF0;
        if (b >= 0xF1 && b <= 0xF3)
            return Need3;
        if (b == 0xF4)
            return NeedF4;
        return Reject;
    case Need1:
        return cont ? Accept : Reject;
    case Need2:
        return cont ? Need1 : Reject;
    case NeedE0:
        return b >= 0xA0 && b <= 0xBF ? Need1 : Reject;
    case NeedED:
        return b >= 0x80 && b <= 0x9F ? Need1 : Reject;
    case Need3:
        return cont ? Need2 : Reject;
    case NeedF0:
        return b >= 0x90 && b <= 0xBF ? Need2 : Reject;
    case NeedF4:
        return b >= 0x80 && b <= 0x8F ? Need2 : Reject;
    default:
        return Reject;
    }
}

constexpr std::array<std::uint64_t, 256> utf8Rows = [] {
    std::array<std::uint64_t, 256> rows{};
    for (unsigned b = 0; b < 256; ++b)
        for (std::uint32_t s = Accept; s <= Reject; s += 6)
            rows[b] |= std::uint64_t(nextState(s, b)) << s;
    return rows;
}();

inline std::uint32_t step(std::uint32_t state, uchar b)
{
    return std::uint32_t(utf8Rows[b] >> state) & 63;
}

inline char32_t leadBits(uchar b)
{
    return b < 0x80 ? b : b < 0xE0 ? b & 0x1F : b < 0xF0 ? b & 0x0F : b & 0x07;
}

inline bool isContinuation(uchar b) { return (b & 0xC0) == 0x80; }

inline bool ascii16(const uchar* p)
{
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 8, 8);
    return ((a | b) & 0x8080808080808080ull) == 0;
}

// Checks 16 bytes made only of ASCII and two-byte sequences, the bulk of Russian or European
// text, without walking them; anything else is left to the DFA. carryIn: a continuation byte
// is owed from before. Gives the lead bytes seen and whether the chunk ends owing one.
inline bool quickChunk(const uchar* p, bool carryIn, int& leads, bool& carryOut)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const unsigned high = unsigned(_mm_movemask_epi8(v));
    if (high == 0 && !carryIn) {
        leads = 16;
        carryOut = false;
        return true;
    }
    // As signed bytes, 80..BF is below -64 and C2..DF lies in -62..-33.
    const unsigned cont = unsigned(_mm_movemask_epi8(_mm_cmplt_epi8(v, _mm_set1_epi8(-64))));
    const unsigned lead2 = unsigned(_mm_movemask_epi8(
        _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-63)), _mm_cmplt_epi8(v, _mm_set1_epi8(-32)))));
    if ((cont | lead2) != high || cont != (((lead2 << 1) | unsigned(carryIn)) & 0xFFFF))
        return false;
    leads = 16 - std::popcount(cont);
    carryOut = (lead2 >> 15) != 0;
    return true;
#else
    if (carryIn || !ascii16(p))
        return false;
    leads = 16;
    carryOut = false;
    return true;
#endif
}

inline void put(char16_t*& out, char32_t point)
{
    if (point < 0x10000) {
        *out++ = char16_t(point);
    } else {
        *out++ = QChar::highSurrogate(point);
        *out++ = QChar::lowSurrogate(point);
    }
}

// 0x80..0xBF of code page 1251; 0xC0..0xFF are А..я in order. 0x98 has no character.
constexpr char16_t cp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

} // namespace

std::optional<TextDecoder::Mark> TextDecoder::detectMark(QByteArrayView head)
{
    const auto* p = reinterpret_cast<const uchar*>(head.data());
    if (head.size() >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        return Mark{Encoding::Utf8, 3};
    if (head.size() >= 2 && p[0] == 0xFF && p[1] == 0xFE)
        return Mark{Encoding::Utf16LE, 2};
    if (head.size() >= 2 && p[0] == 0xFE && p[1] == 0xFF)
        return Mark{Encoding::Utf16BE, 2};
    return std::nullopt;
}

char16_t TextDecoder::windows1251(uchar byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= 0xC0)
        return char16_t(0x0410 + (byte - 0xC0));
    return cp1251High[byte - 0x80];
}

TextDecoder::TextDecoder(Encoding encoding) : m_encoding(encoding) {}

void TextDecoder::reset()
{
    *this = TextDecoder(m_encoding);
}

bool TextDecoder::hasPending() const
{
    switch (m_encoding) {
    case Encoding::Utf8:
        return m_state != Accept;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        return m_high != 0 || m_hasOddByte;
    case Encoding::Windows1251:
        break;
    }
    return false;
}

TextDecoder::Progress TextDecoder::decode(QByteArrayView bytes, qint64 maxChars, QString& out)
{
    if (maxChars <= 0 || bytes.isEmpty())
        return {};
    // A code point is at most two QChars, and a piece gives at most one QChar per byte beyond
    // what it finishes of a sequence begun before it.
    const qsizetype old = out.size();
    const qint64 room = std::min<qint64>(std::min(maxChars, noLimit / 2) * 2, bytes.size() + 2);
    out.resize(old + qsizetype(room));
    auto* base = reinterpret_cast<char16_t*>(out.data());
    char16_t* end = base + old;
    const Progress done =
        run<true>(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), maxChars, end);
    out.resize(end - base);
    return done;
}

TextDecoder::Progress TextDecoder::skip(QByteArrayView bytes, qint64 maxChars)
{
    if (maxChars <= 0 || bytes.isEmpty())
        return {};
    char16_t* none = nullptr;
    return run<false>(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), maxChars, none);
}

qint64 TextDecoder::finish(qint64 maxChars, QString* out)
{
    qint64 n = 0;
    const auto replace = [&](auto& pending, auto cleared) {
        if (!pending || n >= maxChars)
            return;
        pending = cleared;
        m_errors = true;
        ++n;
        if (out)
            out->append(QChar(replacement));
    };
    switch (m_encoding) {
    case Encoding::Utf8:
        replace(m_state, Accept);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        replace(m_high, char16_t(0));
        replace(m_hasOddByte, false);
        break;
    case Encoding::Windows1251:
        break;
    }
    return n;
}

template <bool Emit>
TextDecoder::Progress TextDecoder::run(const uchar* p, qsizetype size, qint64 maxChars,
                                       char16_t*& out)
{
    Progress done;
    switch (m_encoding) {
    case Encoding::Utf8:
        if constexpr (Emit)
            done.bytes = utf8Exact<true>(p, size, maxChars, done.chars, out);
        else
            done.bytes = utf8Fast(p, size, maxChars, done.chars);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        done.bytes = utf16<Emit>(p, size, maxChars, done.chars, out);
        break;
    case Encoding::Windows1251:
        done.bytes = qsizetype(std::min<qint64>(size, maxChars));
        done.chars = done.bytes;
        if constexpr (Emit)
            for (qsizetype i = 0; i < done.bytes; ++i)
                *out++ = windows1251(p[i]);
        break;
    }
    return done;
}

// Counts characters as a code point is finished, so that a count and a decode of the same bytes
// stop at the same place.
template <bool Emit>
qsizetype TextDecoder::utf8Exact(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars,
                                 char16_t*& out)
{
    std::uint32_t state = m_state;
    char32_t point = m_point;
    qsizetype i = 0;
    while (i < size && chars < maxChars) {
        const uchar b = p[i];
        if constexpr (Emit) {
            if (b < 0x80 && state == Accept) {
                if (size - i >= 16 && maxChars - chars >= 16 && ascii16(p + i)) {
                    for (int k = 0; k < 16; ++k)
                        out[k] = p[i + k];
                    out += 16;
                    i += 16;
                    chars += 16;
                } else {
                    *out++ = b;
                    ++i;
                    ++chars;
                }
                continue;
            }
        }
        const std::uint32_t next = step(state, b);
        if (next != Reject) {
            point = state == Accept ? leadBits(b) : (point << 6) | (b & 0x3F);
            state = next;
            ++i;
            if (state == Accept) {
                if constexpr (Emit)
                    put(out, point);
                ++chars;
            }
            continue;
        }
        m_errors = true;
        if constexpr (Emit)
            *out++ = replacement;
        ++chars;
        if (state == Accept)
            ++i; // a byte no sequence can start with
        // else the sequence broke here and this byte is read again as a fresh start
        state = Accept;
    }
    m_state = state;
    m_point = point;
    return i;
}

qsizetype TextDecoder::utf8Fast(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars)
{
    char16_t* none = nullptr;
    qsizetype i = 0;
    bool pointStale = false; // whole-chunk steps don't track the bits of an open sequence
    const auto refreshPoint = [&] {
        if (!pointStale || m_state == Accept)
            return;
        // The open sequence began within the last three bytes: a valid chunk holds its start.
        int back = 1;
        while (back < 4 && isContinuation(p[i - back]))
            ++back;
        char32_t point = leadBits(p[i - back]);
        for (int k = back - 1; k > 0; --k)
            point = (point << 6) | (p[i - k] & 0x3F);
        m_point = point;
    };
    // A chunk finishes at most 17 code points: 16 leads and the one owed from before.
    while (size - i >= 16 && maxChars - chars >= 17) {
        const uchar* c = p + i;
        const std::uint32_t state = m_state;
        int leads = 0;
        bool carryOut = false;
        if (state <= Need1 && quickChunk(c, state == Need1, leads, carryOut)) {
            chars += leads + (state != Accept) - carryOut;
            m_state = carryOut ? Need1 : Accept;
            i += 16;
            pointStale = true;
            continue;
        }
        std::uint32_t next = state;
        leads = 0;
        for (int k = 0; k < 16; ++k) {
            next = step(next, c[k]);
            leads += !isContinuation(c[k]);
        }
        if (next != Reject) {
            chars += leads + (state != Accept) - (next != Accept);
            m_state = next;
            i += 16;
            pointStale = true;
            continue;
        }
        refreshPoint();
        pointStale = false;
        i += utf8Exact<false>(c, 16, maxChars, chars, none);
    }
    refreshPoint();
    return i + utf8Exact<false>(p + i, size - i, maxChars, chars, none);
}

template <bool Emit>
qsizetype TextDecoder::utf16(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars,
                             char16_t*& out)
{
    const bool le = m_encoding == Encoding::Utf16LE;
    const auto unit = [le](uchar first, uchar second) {
        return le ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    };
    qsizetype i = 0;
    while (chars < maxChars) {
        char16_t u;
        qsizetype take;
        if (m_hasOddByte) {
            if (i >= size)
                break;
            u = unit(m_oddByte, p[i]);
            take = 1;
        } else {
            if (size - i < 2)
                break;
            u = unit(p[i], p[i + 1]);
            take = 2;
        }
        if (m_high) {
            if (QChar::isLowSurrogate(u)) {
                if constexpr (Emit) {
                    *out++ = m_high;
                    *out++ = u;
                }
                i += take;
                m_hasOddByte = false;
            } else {
                // An unpaired high surrogate; this unit is read again on its own.
                m_errors = true;
                if constexpr (Emit)
                    *out++ = replacement;
            }
            m_high = 0;
            ++chars;
            continue;
        }
        i += take;
        m_hasOddByte = false;
        if (QChar::isHighSurrogate(u)) {
            m_high = u;
            continue;
        }
        if (QChar::isLowSurrogate(u)) {
            m_errors = true;
            u = replacement;
        }
        if constexpr (Emit)
            *out++ = u;
        ++chars;
    }
    if (!m_hasOddByte && size - i == 1) {
        m_oddByte = p[i++];
        m_hasOddByte = true;
    }
    return i;
}
