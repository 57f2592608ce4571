// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextDecoder.h"

#include "sources/CodePage.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr char16_t replacement = 0xFFFD;

#if defined(__SSE2__)
constexpr bool haveVector = true;
#else
constexpr bool haveVector = false;
#endif

std::atomic<bool> plainForced{false};

bool vectorCode()
{
    return haveVector && !plainForced.load(std::memory_order_relaxed);
}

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
    case Need1: return cont ? Accept : Reject;
    case Need2: return cont ? Need1 : Reject;
    case NeedE0: return b >= 0xA0 && b <= 0xBF ? Need1 : Reject;
    case NeedED: return b >= 0x80 && b <= 0x9F ? Need1 : Reject;
    case Need3: return cont ? Need2 : Reject;
    case NeedF0: return b >= 0x90 && b <= 0xBF ? Need2 : Reject;
    case NeedF4: return b >= 0x80 && b <= 0x8F ? Need2 : Reject;
    default: return Reject;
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

inline bool isContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

// Decoding looks at 16 bytes at a time. One bit per byte: the high bit is set, a continuation
// byte, a lead of a two-byte sequence.
struct Kinds {
    std::uint32_t high = 0;
    std::uint32_t cont = 0;
    std::uint32_t lead2 = 0;
};

template <bool Vector> inline Kinds kinds16(const uchar* p)
{
#if defined(__SSE2__)
    if constexpr (Vector) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // As signed bytes, 80..BF is below -64 and C2..DF lies in -62..-33.
        const __m128i cont = _mm_cmplt_epi8(v, _mm_set1_epi8(-64));
        const __m128i lead2 = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8(-63)),
                                            _mm_cmplt_epi8(v, _mm_set1_epi8(-32)));
        return {std::uint32_t(_mm_movemask_epi8(v)), std::uint32_t(_mm_movemask_epi8(cont)),
                std::uint32_t(_mm_movemask_epi8(lead2))};
    }
#endif
    Kinds k;
    for (int i = 0; i < 16; ++i) {
        k.high |= std::uint32_t(p[i] >> 7) << i;
        k.cont |= std::uint32_t(p[i] >= 0x80 && p[i] <= 0xBF) << i;
        k.lead2 |= std::uint32_t(p[i] >= 0xC2 && p[i] <= 0xDF) << i;
    }
    return k;
}

// Only ASCII and two-byte sequences, the bulk of Russian or European text, begun at a
// sequence boundary; the last byte may be a lead whose continuation lies beyond.
inline bool twoByteText(const Kinds& k)
{
    return (k.cont | k.lead2) == k.high && k.cont == ((k.lead2 << 1) & 0xFFFF);
}

constexpr int blockSize = 64;

#if defined(__SSE2__)
// The bytes of current moved up by N, the top N of previous filling in below.
template <int N> inline __m128i shiftIn(__m128i current, __m128i previous)
{
    return _mm_or_si128(_mm_slli_si128(current, N), _mm_srli_si128(previous, 16 - N));
}

inline __m128i bytes(int value)
{
    return _mm_set1_epi8(char(value));
}

// Only ASCII and two-byte sequences, the bulk of Russian or European text: a continuation
// byte exactly after each lead, no other byte above 7F. Signed, 80..BF is below -64 and
// C2..DF lies in -62..-33.
inline bool twoByteBlock(const uchar* p, __m128i& contCount)
{
    __m128i previous = _mm_setzero_si128();
    __m128i wrong = _mm_setzero_si128();
    for (int i = 0; i < blockSize; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i cont = _mm_cmplt_epi8(v, bytes(-64));
        const __m128i lead2 =
            _mm_and_si128(_mm_cmpgt_epi8(v, bytes(-63)), _mm_cmplt_epi8(v, bytes(-32)));
        wrong = _mm_or_si128(wrong, _mm_xor_si128(cont, shiftIn<1>(lead2, previous)));
        wrong = _mm_or_si128(wrong, _mm_andnot_si128(_mm_or_si128(cont, lead2), v));
        contCount = _mm_sub_epi8(contCount, cont);
        previous = lead2;
    }
    return _mm_movemask_epi8(wrong) == 0;
}

// Any well-formed UTF-8: the bytes each lead owes are continuation bytes and no others are,
// no byte is C0, C1 or F5..FF, and the byte after E0, ED, F0 or F4 keeps to its narrower range.
inline bool utf8Block(const uchar* p, __m128i& contCount)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i prevBytes = zero, prevLead = zero, prevLead3 = zero, prevLead4 = zero;
    __m128i wrong = zero;
    for (int i = 0; i < blockSize; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        const __m128i high = _mm_cmplt_epi8(v, zero);
        const __m128i cont = _mm_cmplt_epi8(v, bytes(-64));
        const __m128i lead = _mm_and_si128(high, _mm_cmpgt_epi8(v, bytes(-63)));  // C2..FF
        const __m128i lead3 = _mm_and_si128(high, _mm_cmpgt_epi8(v, bytes(-33))); // E0..FF
        const __m128i lead4 = _mm_and_si128(high, _mm_cmpgt_epi8(v, bytes(-17))); // F0..FF
        const __m128i never = _mm_or_si128(
            _mm_and_si128(high, _mm_cmpgt_epi8(v, bytes(-12))),
            _mm_and_si128(_mm_cmpgt_epi8(v, bytes(-65)), _mm_cmplt_epi8(v, bytes(-62))));
        const __m128i owed =
            _mm_or_si128(_mm_or_si128(shiftIn<1>(lead, prevLead), shiftIn<2>(lead3, prevLead3)),
                         shiftIn<3>(lead4, prevLead4));
        wrong = _mm_or_si128(wrong, _mm_or_si128(_mm_xor_si128(cont, owed), never));
        const __m128i after = shiftIn<1>(v, prevBytes);
        const auto narrow = [&](int leadByte, __m128i outside) {
            wrong =
                _mm_or_si128(wrong, _mm_and_si128(_mm_cmpeq_epi8(after, bytes(leadByte)), outside));
        };
        narrow(0xE0, _mm_cmplt_epi8(v, bytes(-96)));  // below A0: overlong
        narrow(0xED, _mm_cmpgt_epi8(v, bytes(-97)));  // above 9F: a surrogate
        narrow(0xF0, _mm_cmplt_epi8(v, bytes(-112))); // below 90: overlong
        narrow(0xF4, _mm_cmpgt_epi8(v, bytes(-113))); // above 8F: past U+10FFFF
        contCount = _mm_sub_epi8(contCount, cont);
        prevBytes = v;
        prevLead = lead;
        prevLead3 = lead3;
        prevLead4 = lead4;
    }
    return _mm_movemask_epi8(wrong) == 0;
}
#endif

// Checks a block of whole sequences starting at a sequence boundary, without walking it byte
// by byte. A sequence that the block's end cuts is left out: take is where it begins. Gives
// the code points in [p, p + take).
template <bool Vector> inline bool validBlock(const uchar* p, int& take, int& points)
{
    int conts = 0;
#if defined(__SSE2__)
    if constexpr (Vector) {
        const __m128i* v = reinterpret_cast<const __m128i*>(p);
        const __m128i any =
            _mm_or_si128(_mm_or_si128(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                         _mm_or_si128(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
        if (_mm_movemask_epi8(any) == 0) { // ASCII only
            take = points = blockSize;
            return true;
        }
        __m128i contCount = _mm_setzero_si128();
        if (!twoByteBlock(p, contCount)) {
            contCount = _mm_setzero_si128();
            if (!utf8Block(p, contCount))
                return false;
        }
        const __m128i sums = _mm_sad_epu8(contCount, _mm_setzero_si128());
        conts = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8));
    }
#endif
    if constexpr (!Vector || !haveVector) {
        std::uint32_t state = Accept;
        for (int i = 0; i < blockSize; ++i) {
            state = step(state, p[i]);
            conts += isContinuation(p[i]);
        }
        if (state == Reject)
            return false;
    }
    const uchar* end = p + blockSize;
    const int cut = end[-1] >= 0xC0 ? 1 : end[-2] >= 0xE0 ? 2 : end[-3] >= 0xF0 ? 3 : 0;
    take = blockSize - cut;
    points = blockSize - conts - (cut > 0 ? 1 : 0);
    return true;
}

#if defined(__SSE2__)
// How many units from p on, up to the first surrogate, in blocks of 8 within units and limit.
// Each is a character of its own; chars grows by their number.
inline qsizetype unitsWithoutSurrogates(const uchar* p, qsizetype units, qint64 limit, bool le,
                                        qint64& chars)
{
    const qsizetype most = qsizetype(std::min<qint64>(units, limit)) & ~qsizetype(7);
    const __m128i top = _mm_set1_epi16(le ? short(0xF800) : short(0x00F8));
    const __m128i surrogate = _mm_set1_epi16(le ? short(0xD800) : short(0x00D8));
    qsizetype n = 0;
    while (n < most) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2 * n));
        const int hit = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, top), surrogate));
        if (hit != 0) {
            n += __builtin_ctz(unsigned(hit)) / 2;
            break;
        }
        n += 8;
    }
    chars += n;
    return n;
}
#endif

inline void put(char16_t*& out, char32_t point)
{
    if (point < 0x10000) {
        *out++ = char16_t(point);
    } else {
        *out++ = QChar::highSurrogate(point);
        *out++ = QChar::lowSurrogate(point);
    }
}

using Table = std::array<char16_t, 256>;

const Table cp1251Table = [] {
    Table t{};
    for (unsigned b = 0; b < 256; ++b)
        t[b] = CodePage::windows1251(uchar(b));
    return t;
}();

// Built from Qt's own decoder. All these code pages keep ASCII below 0x80; some tables move
// the control bytes about (IBM866 puts 0x7F at 0x1A), which a text never wants.
std::optional<Table> tableFromQt(const char* name)
{
    Table t{};
    for (unsigned b = 0; b < 256; ++b) {
        if (b < 0x80) {
            t[b] = char16_t(b);
            continue;
        }
        QStringDecoder decoder(name, QStringDecoder::Flag::Stateless);
        if (!decoder.isValid())
            return std::nullopt;
        const char byte = char(b);
        const QString c = decoder(QByteArrayView(&byte, 1));
        t[b] = c.size() == 1 ? c.at(0).unicode() : replacement;
    }
    return t;
}

} // namespace

const char16_t* TextDecoder::singleByteTable(Encoding encoding)
{
    static const std::optional<Table> koi8r = tableFromQt(name(Encoding::Koi8R));
    static const std::optional<Table> ibm866 = tableFromQt(name(Encoding::Ibm866));
    static const std::optional<Table> iso8859_5 = tableFromQt(name(Encoding::Iso8859_5));
    static const std::optional<Table> macCyrillic = tableFromQt(name(Encoding::MacCyrillic));
    const auto of = [](const std::optional<Table>& t) { return t ? t->data() : nullptr; };
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: break;
    case Encoding::Windows1251: return cp1251Table.data();
    case Encoding::Koi8R: return of(koi8r);
    case Encoding::Ibm866: return of(ibm866);
    case Encoding::Iso8859_5: return of(iso8859_5);
    case Encoding::MacCyrillic: return of(macCyrillic);
    }
    return nullptr;
}

void TextDecoder::useCode(Code code)
{
    plainForced.store(code == Code::Plain, std::memory_order_relaxed);
}

TextDecoder::Code TextDecoder::code()
{
    return vectorCode() ? Code::Vector : Code::Plain;
}

const char* TextDecoder::name(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8: return "UTF-8";
    case Encoding::Utf16LE: return "UTF-16LE";
    case Encoding::Utf16BE: return "UTF-16BE";
    case Encoding::Windows1251: return "windows-1251";
    case Encoding::Koi8R: return "KOI8-R";
    case Encoding::Ibm866: return "IBM866";
    case Encoding::Iso8859_5: return "ISO-8859-5";
    case Encoding::MacCyrillic: return "x-mac-cyrillic";
    }
    return "";
}

std::optional<TextDecoder::Encoding> TextDecoder::fromName(QByteArrayView text)
{
    for (const Encoding e : all)
        if (text == QByteArrayView(name(e)))
            return e;
    return std::nullopt;
}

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

TextDecoder::TextDecoder(Encoding encoding) : m_encoding(encoding)
{
    if (!isSingleByte(encoding))
        return;
    m_table = singleByteTable(encoding);
    if (!m_table) {
        m_encoding = Encoding::Windows1251;
        m_table = cp1251Table.data();
    }
}

bool TextDecoder::hasPending() const
{
    switch (m_encoding) {
    case Encoding::Utf8: return m_state != Accept;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: return m_high != 0 || m_hasOddByte;
    default: break;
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
    Q_ASSERT(end - base <= old + room);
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
        ++m_errors;
        ++n;
        if (out)
            out->append(QChar(replacement));
    };
    switch (m_encoding) {
    case Encoding::Utf8: replace(m_state, Accept); break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        replace(m_high, char16_t(0));
        replace(m_hasOddByte, false);
        break;
    default: break;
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
            done.bytes = vectorCode() ? utf8Exact<true, true>(p, size, maxChars, done.chars, out)
                                      : utf8Exact<true, false>(p, size, maxChars, done.chars, out);
        else
            done.bytes = vectorCode() ? utf8Fast<true>(p, size, maxChars, done.chars)
                                      : utf8Fast<false>(p, size, maxChars, done.chars);
        break;
    case Encoding::Utf16LE:
    case Encoding::Utf16BE:
        done.bytes = utf16<Emit>(p, size, maxChars, done.chars, out, vectorCode());
        break;
    default:
        done.bytes = qsizetype(std::min<qint64>(size, maxChars));
        done.chars = done.bytes;
        if constexpr (Emit)
            for (qsizetype i = 0; i < done.bytes; ++i)
                *out++ = m_table[p[i]];
        break;
    }
    return done;
}

// Counts characters as a code point is finished, so that a count and a decode of the same bytes
// stop at the same place.
template <bool Emit, bool Vector>
qsizetype TextDecoder::utf8Exact(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars,
                                 char16_t*& out)
{
    std::uint32_t state = m_state;
    char32_t point = m_point;
    qsizetype i = 0;
    [[maybe_unused]] qsizetype retry = 0; // no whole-chunk step before this
    while (i < size && chars < maxChars) {
        const uchar b = p[i];
        if constexpr (Emit) {
            if (state == Accept && i >= retry && size - i > 16 && maxChars - chars >= 16) {
                const Kinds k = kinds16<Vector>(p + i);
#if defined(__SSE2__)
                if (Vector && k.high == 0) {
                    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                    const __m128i zero = _mm_setzero_si128();
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(v, zero));
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                                     _mm_unpackhi_epi8(v, zero));
                    out += 16;
                    i += 16;
                    chars += 16;
                    continue;
                }
#endif
                if (twoByteText(k)) {
                    // Without branches: a continuation byte's output slot is taken by the next
                    // character. A sequence begun by the last byte is left to the walk.
                    const int n = 16 - int(k.lead2 >> 15);
                    const uchar* c = p + i;
                    int j = 0;
                    for (int m = 0; m < n; ++m) {
                        const char16_t two = char16_t((c[m] & 0x1F) << 6 | (c[m + 1] & 0x3F));
                        out[j] = c[m] < 0x80 ? char16_t(c[m]) : two;
                        j += !isContinuation(c[m]);
                    }
                    out += j;
                    i += n;
                    chars += j;
                    continue;
                }
                retry = i + 16;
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
        ++m_errors;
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

template <bool Vector>
qsizetype TextDecoder::utf8Fast(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars)
{
    char16_t* none = nullptr;
    qsizetype i = 0;
    // A block gives at most one code point per byte.
    while (size - i >= blockSize && maxChars - chars >= blockSize) {
        int take = 0;
        int points = 0;
        if (m_state == Accept && validBlock<Vector>(p + i, take, points)) {
            i += take;
            chars += points;
        } else {
            // Inside a sequence begun earlier, or bytes that are not UTF-8: walk a little.
            i += utf8Exact<false>(p + i, m_state == Accept ? 16 : 1, maxChars, chars, none);
        }
    }
    return i + utf8Exact<false>(p + i, size - i, maxChars, chars, none);
}

template <bool Emit>
qsizetype TextDecoder::utf16(const uchar* p, qsizetype size, qint64 maxChars, qint64& chars,
                             char16_t*& out, [[maybe_unused]] bool vector)
{
    const bool le = m_encoding == Encoding::Utf16LE;
    const auto unit = [le](uchar first, uchar second) {
        return le ? char16_t(first | second << 8) : char16_t(first << 8 | second);
    };
    qsizetype i = 0;
    while (chars < maxChars) {
#if defined(__SSE2__)
        // A count goes over units that are no surrogate 8 at a time: each is one character.
        if (!Emit && vector && !m_hasOddByte && !m_high) {
            i += 2 * unitsWithoutSurrogates(p + i, (size - i) / 2, maxChars - chars, le, chars);
            if (chars >= maxChars)
                break;
        }
#endif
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
                ++m_errors;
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
            ++m_errors;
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
