// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/RtfText.h"

#include "sources/CodePage.h"

#include <QHash>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace RtfText {

namespace {

using BookText::Problem;
using BookText::Result;

// Parameters are kept far inside qint64, whatever digits a file writes.
constexpr qint64 paramBound = qint64(1) << 40;
// The size of m_word. Parser::m_wordLength can reach 33, one more than fits, and that value alone
// marks a word as too long, so wordEnded drops the word instead of looking up its first 32
// letters.
constexpr int maxWordLength = 32;
// A file naming more fonts than this is hostile; the rest take the document's code page.
constexpr int maxFonts = 16384;

// What controlWord does with a known word. Skip changes the destination of the whole group, while
// Hidden is a switch that a later \v0 or \plain in the same group turns off again.
enum class Action {
    Par,   // ends a line
    Cell,  // a blank between cells
    Blank, // \tab
    Char,  // a character of its own
    Skip,  // a destination left out
    FontTable,
    Unicode,
    UnicodeSkip,
    Bin,
    Font,
    FontCharset,
    FontCodePage,
    DefaultFont,
    AnsiCodePage,
    Ansi,
    Mac,
    Pc,
    Pca,
    Hidden,
    Plain,
};

struct Word {
    Action action;
    char16_t ch = 0;
};

const QHash<QByteArrayView, Word>& words()
{
    // Built once, on first use. The keys are views of string literals, which live as long as the
    // program, so nothing is copied. Lookup is case-sensitive, and a word not listed here has no
    // effect of its own on the text.
    static const QHash<QByteArrayView, Word> all{
        {"par", {Action::Par}},
        {"line", {Action::Par}},
        {"sect", {Action::Par}},
        {"page", {Action::Par}},
        {"row", {Action::Par}},
        {"nestrow", {Action::Par}},
        {"cell", {Action::Cell}},
        {"nestcell", {Action::Cell}},
        {"tab", {Action::Blank}},
        {"emdash", {Action::Char, u'\u2014'}},
        {"endash", {Action::Char, u'\u2013'}},
        {"emspace", {Action::Char, u'\u2003'}},
        {"enspace", {Action::Char, u'\u2002'}},
        {"qmspace", {Action::Char, u'\u2005'}},
        {"bullet", {Action::Char, u'\u2022'}},
        {"lquote", {Action::Char, u'\u2018'}},
        {"rquote", {Action::Char, u'\u2019'}},
        {"ldblquote", {Action::Char, u'\u201C'}},
        {"rdblquote", {Action::Char, u'\u201D'}},
        {"zwj", {Action::Char, u'\u200D'}},
        {"zwnj", {Action::Char, u'\u200C'}},
        {"ltrmark", {Action::Char, u'\u200E'}},
        {"rtlmark", {Action::Char, u'\u200F'}},
        {"fonttbl", {Action::FontTable}},
        {"u", {Action::Unicode}},
        {"uc", {Action::UnicodeSkip}},
        {"bin", {Action::Bin}},
        {"f", {Action::Font}},
        {"fcharset", {Action::FontCharset}},
        {"cpg", {Action::FontCodePage}},
        {"deff", {Action::DefaultFont}},
        {"ansicpg", {Action::AnsiCodePage}},
        {"ansi", {Action::Ansi}},
        {"mac", {Action::Mac}},
        {"pc", {Action::Pc}},
        {"pca", {Action::Pca}},
        {"v", {Action::Hidden}},
        // Deleted revisions are no more the text than hidden text.
        {"deleted", {Action::Hidden}},
        {"plain", {Action::Plain}},
        // Not the body's text: tables of the document, its information, pictures and
        // objects, running heads, notes and comments, field codes, marks and entries.
        {"colortbl", {Action::Skip}},
        {"stylesheet", {Action::Skip}},
        {"listtable", {Action::Skip}},
        {"listoverridetable", {Action::Skip}},
        {"revtbl", {Action::Skip}},
        {"rsidtbl", {Action::Skip}},
        {"filetbl", {Action::Skip}},
        {"info", {Action::Skip}},
        {"pict", {Action::Skip}},
        {"nonshppict", {Action::Skip}},
        {"object", {Action::Skip}},
        {"header", {Action::Skip}},
        {"headerl", {Action::Skip}},
        {"headerr", {Action::Skip}},
        {"headerf", {Action::Skip}},
        {"footer", {Action::Skip}},
        {"footerl", {Action::Skip}},
        {"footerr", {Action::Skip}},
        {"footerf", {Action::Skip}},
        {"footnote", {Action::Skip}},
        {"ftnsep", {Action::Skip}},
        {"ftnsepc", {Action::Skip}},
        {"ftncn", {Action::Skip}},
        {"aftnsep", {Action::Skip}},
        {"aftnsepc", {Action::Skip}},
        {"aftncn", {Action::Skip}},
        {"annotation", {Action::Skip}},
        {"atnid", {Action::Skip}},
        {"atnauthor", {Action::Skip}},
        {"atndate", {Action::Skip}},
        {"fldinst", {Action::Skip}},
        {"bkmkstart", {Action::Skip}},
        {"bkmkend", {Action::Skip}},
        {"xe", {Action::Skip}},
        {"tc", {Action::Skip}},
        {"txe", {Action::Skip}},
        {"rxe", {Action::Skip}},
        {"template", {Action::Skip}},
        {"docvar", {Action::Skip}},
        {"userprops", {Action::Skip}},
        {"pgdsctbl", {Action::Skip}},
    };
    return all;
}

// The code page of a font's \fcharset; 0 when the charset says none (the document's).
int codePageOfCharset(qint64 charset)
{
    switch (charset) {
    case 0: return 1252;
    case 77: return 10000;
    case 78: return 10001;
    case 79: return 10003;
    case 80: return 10008;
    case 81: return 10002;
    case 83: return 10005;
    case 84: return 10004;
    case 85: return 10006;
    case 86: return 10081;
    case 87: return 10021;
    case 88: return 10029;
    case 89: return 10007;
    case 128: return 932;
    case 129: return 949;
    case 130: return 1361;
    case 134: return 936;
    case 136: return 950;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    case 254: return 437;
    case 255: return 850;
    default: return 0; // 1 (default), 2 (symbol) and the unknown
    }
}

char16_t windows1252(uchar byte)
{
    // Stands for bytes 0x80 to 0x9F alone, the stretch where the code page departs from Latin-1:
    // 0x80 takes entry 0, U+20AC. Any other byte is its own code point, so 0xE9 gives U+00E9.
    // Unassigned bytes become U+FFFD.
    static constexpr char16_t high[32]{
        0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    return byte >= 0x80 && byte < 0xA0 ? high[byte - 0x80] : char16_t(byte);
}

// Qt's decoder of a code page by one of the names ICU knows it by; an invalid one if none.
QStringDecoder qtDecoder(int codePage)
{
    QList<QByteArray> names;
    switch (codePage) {
    case 437: names = {"IBM437", "cp437"}; break;
    case 850: names = {"IBM850", "cp850"}; break;
    case 866: names = {"IBM866", "cp866"}; break;
    case 932: names = {"windows-31j", "Shift_JIS"}; break;
    case 936: names = {"GBK", "windows-936"}; break;
    case 949: names = {"windows-949", "EUC-KR"}; break;
    case 950: names = {"Big5", "windows-950"}; break;
    case 1361: names = {"johab", "ibm-1361"}; break;
    case 10000: names = {"macintosh", "x-mac-roman"}; break;
    case 10007: names = {"x-mac-cyrillic", "macos-7_3-10.2"}; break;
    case 20866: names = {"KOI8-R"}; break;
    case 21866: names = {"KOI8-U"}; break;
    case 65001: names = {"UTF-8"}; break;
    default: break;
    }
    // The ISO 8859 parts are numbered in a row from 28591: 28605 - 28590 = 15 gives ISO-8859-15.
    if (codePage >= 28591 && codePage <= 28606)
        names << "ISO-8859-" + QByteArray::number(codePage - 28590);
    // Generic names come last, after the particular ones above. A page without a case of its own,
    // such as 1253, is found here as windows-1253.
    names << "windows-" + QByteArray::number(codePage) << "cp" + QByteArray::number(codePage)
          << "ibm-" + QByteArray::number(codePage);
    for (const QByteArray& name : names) {
        // Only a probe for whether the name is known. The decoder returned is made anew without
        // the Stateless flag, because decodePending may decode one run in several calls and resets
        // the state itself when the run ends.
        QStringDecoder decoder(name.constData(), QStringDecoder::Flag::Stateless);
        if (decoder.isValid())
            return QStringDecoder(name.constData());
    }
    return QStringDecoder();
}

int saturated(qint64 value)
{
    // Clamped rather than cast, because a cast would wrap: \f4294967296 would turn into font 0,
    // but here it becomes 2147483647, a font that no ordinary table defines.
    return int(std::clamp<qint64>(value, -0x7FFFFFFF, 0x7FFFFFFF));
}

} // namespace

// A state machine taking one byte at a time. Whatever is unfinished (a word, a number, a \'hh, a
// group) is kept in members, so a block passed to feed may end anywhere. Nesting lives in
// m_groups, not in the call stack.
class Reader::Parser {
public:
    explicit Parser(qint64 maxChars) : m_maxChars(maxChars) { m_groups.reserve(64); }

    bool feed(QByteArrayView bytes)
    {
        qsizetype at = 0;
        while (at < bytes.size() && !stopped()) {
            // Binary data is jumped over, not stepped through, so braces and backslashes in it
            // mean nothing. With \bin5000 and 1000 bytes left in the block, 1000 are passed now
            // and m_binLeft keeps 4000 for the next feed.
            if (m_state == State::Bin) {
                const qint64 n = std::min<qint64>(m_binLeft, bytes.size() - at);
                at += n;
                m_binLeft -= n;
                if (m_binLeft == 0)
                    m_state = State::Text;
                continue;
            }
            step(uchar(bytes[at++]));
        }
        return !stopped();
    }

    Result finish()
    {
        // Still in one of these states, the input never got through "{\rtf". That covers empty
        // input as well, which leaves the state at Bom.
        if (m_state == State::Header || m_state == State::Bom)
            return failed(Problem::Damaged);
        if (m_problem == Problem::None) {
            flushBytes();
            lineEnd();
        }
        // Asked after the flush, since decoding the last bytes can meet an unknown encoding and
        // closing the last line can pass the size limit.
        if (m_problem != Problem::None)
            return failed(m_problem);
        Result r;
        r.text = std::move(m_text);
        // True for an empty text too. No-break spaces count as space here, so a document holding
        // nothing but \~ has no text.
        if (std::none_of(r.text.cbegin(), r.text.cend(), [](QChar c) { return !c.isSpace(); }))
            return failed(Problem::NoText);
        r.text.squeeze();
        return r;
    }

private:
    enum class State { Bom, Header, Text, Escape, Word, ParamSign, Param, Hex1, Hex2, Bin, Done };
    enum class Destination : quint8 { Body, FontTable, Skipped };

    // The state a brace saves and restores: openGroup pushes a copy of the enclosing group and
    // closeGroup pops it, so a change made inside ends with the group.
    struct Group {
        int font = -1; // the document's default font
        int unicodeSkip = 1;
        Destination destination = Destination::Body;
        bool hidden = false;
    };

    // In both fields 0 means not given. When both are set, \cpg wins over \fcharset, as
    // codePageNow chooses.
    struct Font {
        int charsetCodePage = 0;
        int codePage = 0;
    };

    bool stopped() const { return m_state == State::Done || m_problem != Problem::None; }

    // -- the bytes --

    void step(uchar c)
    {
        // Returning means the byte is used up; continuing means that it ended something and is
        // read again in the new state. In \par\tab the second backslash ends "par" and then, as
        // Text, begins the next escape. Each continue must follow a change of state, or the loop
        // would not end.
        for (;;) {
            switch (m_state) {
            case State::Bom:
                // A byte order mark before the group, as some editors write one.
                if (m_offset < 3 && c == uchar("\xEF\xBB\xBF"[m_offset])) {
                    ++m_offset;
                    return;
                }
                m_state = State::Header;
                continue;
            case State::Header: header(c); return;
            case State::Text: text(c); return;
            case State::Escape: escape(c); return;
            case State::Word:
                if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                    // A longer word is none RTF has; its length stops one past the bound.
                    if (m_wordLength < maxWordLength)
                        m_word[m_wordLength] = char(c);
                    if (m_wordLength <= maxWordLength)
                        ++m_wordLength;
                    return;
                }
                // Cleared for every word, since a word without a number still passes m_param on
                // and would otherwise get the previous word's.
                m_param = 0;
                m_negative = false;
                if (c == '-') {
                    m_state = State::ParamSign;
                    return;
                }
                if (c >= '0' && c <= '9') {
                    m_state = State::Param;
                    continue;
                }
                if (wordEnded(false, c))
                    return;
                continue;
            case State::ParamSign:
                if (c >= '0' && c <= '9') {
                    m_negative = true;
                    m_state = State::Param;
                    continue;
                }
                // A lone '-' is no parameter; it delimits the word.
                wordEnded(false, ' ');
                continue;
            case State::Param:
                if (c >= '0' && c <= '9') {
                    // Capped after every digit, not at the end: ten times the bound plus nine
                    // still fits qint64, so a number of any length cannot overflow.
                    m_param = std::min(m_param * 10 + (c - '0'), paramBound);
                    return;
                }
                if (wordEnded(true, c))
                    return;
                continue;
            // When no hex digit follows \', the escape is dropped and the byte is read as ordinary
            // text.
            case State::Hex1:
                if (const int v = hexValue(c); v >= 0) {
                    m_hex = v;
                    m_state = State::Hex2;
                    return;
                }
                m_state = State::Text;
                continue;
            case State::Hex2: {
                // \'e9 gives 14 * 16 + 9 = 233. With one digit only, that digit is the whole value
                // and the byte after it is read again as text.
                const int v = hexValue(c);
                m_state = State::Text;
                // A fallback after \u written as a byte is one character.
                if (m_fallback > 0)
                    --m_fallback;
                else
                    byte(uchar(v >= 0 ? m_hex * 16 + v : m_hex));
                if (v >= 0)
                    return;
                continue;
            }
            case State::Bin:
                // Reached only when data follows the number without a space: in \bin3abc the 'a'
                // that ends the number is already the first data byte and is counted here. feed
                // jumps over the rest.
                if (--m_binLeft <= 0)
                    m_state = State::Text;
                return;
            case State::Done: return;
            }
        }
    }

    static int hexValue(uchar c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void header(uchar c)
    {
        static constexpr char start[] = "{\\rtf";
        // White space is let pass before the brace only; once that has matched, the five bytes
        // must follow each other exactly.
        if (m_matched == 0 && (c == ' ' || c == '\t' || c == '\r' || c == '\n'))
            return;
        if (c != uchar(start[m_matched])) {
            m_problem = Problem::Damaged;
            return;
        }
        if (++m_matched < 5)
            return;
        // The document's group is open, its first word being read.
        openGroup();
        // Going on as if "rtf" had just been read lets the digits after it become its parameter.
        // The word is not in the table, so the version number has no effect.
        m_state = State::Word;
        std::copy_n("rtf", 3, m_word);
        m_wordLength = 3;
    }

    void text(uchar c)
    {
        switch (c) {
        case '{': openGroup(); return;
        case '}': closeGroup(); return;
        case '\\':
            m_state = State::Escape;
            m_wordLength = 0;
            return;
        case '\r':
        case '\n':
        case '\0': return;
        default:
            // Text directly after \* means no destination word followed it, so a later \fldrslt
            // must not bring the group back. Line breaks and null bytes above do not count as text
            // and leave both the star and the fallback count alone.
            m_starred = false;
            if (m_fallback > 0) {
                --m_fallback;
                return;
            }
            byte(c);
        }
    }

    void escape(uchar c)
    {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            m_state = State::Word;
            m_word[0] = char(c);
            m_wordLength = 1;
            return;
        }
        // Each symbol is complete with this byte, so reading goes back to Text; only \' needs more
        // and moves on to Hex1.
        m_state = State::Text;
        if (c == '\'') {
            m_state = State::Hex1;
            return;
        }
        if (c == '*') {
            // A destination a reader may not know; none of those is the body's text but a
            // field's result, which AbiWord marks so. The document's own group is not given up
            // to a stray one.
            if (m_groups.size() > 1) {
                // Kept for controlWord, which puts it back when the next word is \fldrslt. If the
                // enclosing group was skipped already, Skipped is what gets saved, so a field
                // result in a left-out part stays left out.
                m_starredFrom = top().destination;
                m_starred = true;
                top().destination = Destination::Skipped;
            }
            return;
        }
        m_starred = false;
        flushBytes();
        if (m_fallback > 0) {
            --m_fallback;
            return;
        }
        switch (c) {
        case '\\':
        case '{':
        case '}': put(c); return;
        case '~': put(u'\u00A0'); return;
        case '_': put(u'\u2011'); return;
        case '\r':
        case '\n': paragraph(); return;
        case '\t': blank(); return;
        default: return; // \- (an optional hyphen), \| and \: (formulas and index)
        }
    }

    // Returns whether `next` was taken as the word's delimiter; if not, it is read next, as
    // text or as the first byte of \bin's data.
    bool wordEnded(bool hasParam, uchar next)
    {
        // Set before the word acts, because \bin replaces it with Bin. Setting it afterwards would
        // read the binary data as text.
        m_state = State::Text;
        const qint64 param = m_negative ? -m_param : m_param;
        if (m_wordLength <= maxWordLength)
            controlWord(QByteArrayView(m_word, m_wordLength), hasParam, param);
        return next == ' ';
    }

    void controlWord(QByteArrayView name, bool hasParam, qint64 param)
    {
        // The star holds for one word only, known or not, so it is cleared here whatever the name
        // is.
        if (std::exchange(m_starred, false) && name == "fldrslt")
            top().destination = m_starredFrom;
        const auto found = words().constFind(name);
        if (found == words().cend())
            return;
        const Word word = *found;
        if (word.action != Action::Unicode)
            flushBytes();
        // Fallback characters are written as characters; a word after \u is the text again.
        if (word.action != Action::Bin)
            m_fallback = 0;
        Group& g = top();
        switch (word.action) {
        case Action::Par: paragraph(); return;
        case Action::Cell:
        case Action::Blank: blank(); return;
        case Action::Char: put(word.ch); return;
        case Action::Skip:
            // The outermost group cannot be skipped: a stray \info directly in it would otherwise
            // lose all the text that follows.
            if (m_groups.size() > 1)
                g.destination = Destination::Skipped;
            return;
        case Action::FontTable:
            // Only a group of the body can become the font table, so a \fonttbl inside a skipped
            // group defines nothing.
            if (m_groups.size() > 1 && g.destination == Destination::Body)
                g.destination = Destination::FontTable;
            return;
        case Action::Unicode:
            if (hasParam)
                unicode(param);
            return;
        case Action::UnicodeSkip: g.unicodeSkip = std::max(0, saturated(param)); return;
        case Action::Bin:
            if (hasParam && param > 0) {
                m_binLeft = param;
                m_state = State::Bin;
            }
            return;
        // The same word has two meanings. In the font table it names the font that the following
        // \fcharset and \cpg describe; elsewhere it selects the font, and so the code page, for
        // the rest of the group.
        case Action::Font:
            if (g.destination == Destination::FontTable)
                m_definedFont = saturated(param);
            else
                g.font = saturated(param);
            return;
        case Action::FontCharset:
            if (g.destination == Destination::FontTable)
                defineFont([&](Font& f) { f.charsetCodePage = codePageOfCharset(param); });
            return;
        case Action::FontCodePage:
            if (g.destination == Destination::FontTable)
                defineFont([&](Font& f) { f.codePage = std::max(0, saturated(param)); });
            return;
        case Action::DefaultFont: m_defaultFont = saturated(param); return;
        case Action::AnsiCodePage:
            // A parameter that is missing, zero or negative is ignored and does not count as
            // naming a code page, so \ansi and its like can still set one.
            if (param > 0) {
                m_codePage = saturated(param);
                m_codePageNamed = true;
            }
            return;
        case Action::Ansi: documentCodePage(1252); return;
        case Action::Mac: documentCodePage(10000); return;
        case Action::Pc: documentCodePage(437); return;
        case Action::Pca: documentCodePage(850); return;
        // \v and \v1 hide what follows, \v0 shows it again.
        case Action::Hidden: g.hidden = !hasParam || param != 0; return;
        // Resets the character state only. The destination stays, so \plain cannot bring a skipped
        // group back into the text.
        case Action::Plain:
            g.hidden = false;
            g.font = -1;
            return;
        }
    }

    void documentCodePage(int codePage)
    {
        // \ansicpg wins in either order: both \ansi\ansicpg1251 and \ansicpg1251\ansi leave 1251.
        if (!m_codePageNamed)
            m_codePage = codePage;
    }

    template <typename Change> void defineFont(Change change)
    {
        auto found = m_fonts.find(m_definedFont);
        if (found == m_fonts.end()) {
            // The limit holds back new fonts only; one already in the table can still be changed.
            if (m_fonts.size() >= maxFonts)
                return;
            found = m_fonts.insert(m_definedFont, Font());
        }
        change(*found);
        // The font just changed may be the cached one. -2 makes codePageNow look it up again.
        m_cachedFont = -2;
    }

    // -- groups --

    Group& top() { return m_groups.back(); }

    void openGroup()
    {
        m_starred = false;
        flushBytes();
        m_fallback = 0;
        // Past the limit, groups are only counted. At depth 1002 there are 1000 entries and
        // m_tooDeep is 2, so the next two closing braces lower the count and the third pops a real
        // group. Without the count they would close groups still open.
        if (m_groups.size() >= maxDepth) {
            ++m_tooDeep;
            return;
        }
        m_groups.push_back(m_groups.empty() ? Group() : top());
    }

    void closeGroup()
    {
        m_starred = false;
        flushBytes();
        m_fallback = 0;
        if (m_tooDeep > 0) {
            --m_tooDeep;
            return;
        }
        // What follows the document's group is no part of it.
        if (m_groups.size() == 1) {
            lineEnd();
            m_state = State::Done;
        }
        m_groups.pop_back();
    }

    bool visible() const
    {
        if (m_groups.empty())
            return false;
        const Group& g = m_groups.back();
        return g.destination == Destination::Body && !g.hidden;
    }

    // -- the text --

    int codePageNow()
    {
        // A group that has chosen no font holds -1 and uses the default font, whichever \deff
        // named by the time the text is read.
        const int font = top().font >= 0 ? top().font : m_defaultFont;
        if (font != m_cachedFont) {
            m_cachedFont = font;
            const auto found = m_fonts.constFind(font);
            m_cachedCodePage = found == m_fonts.cend()
                                   ? 0
                                   : (found->codePage ? found->codePage : found->charsetCodePage);
        }
        // The fallback is applied outside the cache, so a change of the document's code page takes
        // effect at once, even for a cached font.
        return m_cachedCodePage ? m_cachedCodePage : m_codePage;
    }

    // A byte of text in the code page of its run; runs of a multi-byte code page are decoded
    // together.
    void byte(uchar c)
    {
        if (!visible())
            return;
        const int codePage = codePageNow();
        // Waiting bytes belong to another code page and have to be decoded before this one is
        // looked at.
        if (codePage != m_pendingCodePage)
            flushBytes();
        // These shortcuts are for a byte that starts a run. With bytes waiting, even one below
        // 0x80 must join them, as it may be the second half of a character: in code page 932, 0x83
        // 0x41 is a single katakana letter.
        if (m_pending.isEmpty()) {
            if (c < 0x80 && codePage != 65001) {
                put(c);
                return;
            }
            if (codePage == 1252) {
                put(windows1252(c));
                return;
            }
            if (codePage == 1251) {
                put(CodePage::windows1251(c));
                return;
            }
        }
        m_pendingCodePage = codePage;
        m_pending.append(char(c));
        if (m_pending.size() >= 4096)
            decodePending(false);
    }

    void flushBytes()
    {
        if (!m_pending.isEmpty())
            decodePending(true);
    }

    void decodePending(bool runEnds)
    {
        auto found = m_decoders.find(m_pendingCodePage);
        if (found == m_decoders.end()) {
            QStringDecoder decoder = qtDecoder(m_pendingCodePage);
            // Ends the whole reading rather than guessing: stopped() is true from here on and
            // finish reports the problem.
            if (!decoder.isValid()) {
                m_pending.clear();
                m_problem = Problem::UnknownEncoding;
                return;
            }
            found = m_decoders.emplace(m_pendingCodePage, std::move(decoder)).first;
        }
        const QString decoded = found->second.decode(m_pending);
        m_pending.clear();
        // Forgets a character the run left unfinished, so that its lead byte cannot join the first
        // byte of a later run in the same code page.
        if (runEnds)
            found->second.resetState();
        for (const QChar c : decoded)
            put(c.unicode());
    }

    void unicode(qint64 n)
    {
        if (n < 0)
            n += 65536;
        // Set before the checks below, because the fallback is to be left out even when the
        // character itself is rejected.
        m_fallback = top().unicodeSkip;
        // A noncharacter (\u-1 and \u65535 give U+FFFF) is no text: writers use it as a mark.
        if (!visible() || n <= 0 || n > 0x10FFFF || QChar::isNonCharacter(char32_t(n)))
            return;
        if (n > 0xFFFF) {
            put(QChar::highSurrogate(char32_t(n)));
            put(QChar::lowSurrogate(char32_t(n)));
            return;
        }
        const auto unit = char16_t(n);
        if (QChar::isHighSurrogate(unit)) {
            // An earlier high surrogate still waiting is given up first. The new one then waits
            // for its partner, and fallback characters in between do not disturb it, since text()
            // drops them without calling put.
            loneSurrogate();
            m_highSurrogate = unit;
            return;
        }
        if (QChar::isLowSurrogate(unit) && m_highSurrogate) {
            const char16_t high = m_highSurrogate;
            // Cleared before the pair is written. put would otherwise take the first half for a
            // lone surrogate and write U+FFFD before it.
            m_highSurrogate = 0;
            if (QChar::isNonCharacter(QChar::surrogateToUcs4(high, unit)))
                return;
            put(high);
            put(unit);
            return;
        }
        put(QChar::isLowSurrogate(unit) ? u'\uFFFD' : unit);
    }

    // A high surrogate by \u whose low one did not follow.
    void loneSurrogate()
    {
        if (m_highSurrogate) {
            // Cleared before put is called, because put calls this method again and would
            // otherwise recurse without end.
            m_highSurrogate = 0;
            put(u'\uFFFD');
        }
    }

    void put(char16_t c)
    {
        if (!visible())
            return;
        loneSurrogate();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v') {
            blank();
            return;
        }
        if (c < 0x20 || c == 0x7F)
            return;
        // A blank is written only when a character follows it on the same line. Several in a row
        // thus become one, and no line begins or ends with one: "a", \tab, a space and "b" give "a
        // b".
        if (m_blank && !m_text.isEmpty() && !m_text.endsWith(u'\n'))
            m_text += u' ';
        m_blank = false;
        m_text += QChar(c);
        if (m_text.size() > m_maxChars) {
            m_problem = Problem::TooLarge;
            m_text.clear();
        }
    }

    void blank()
    {
        if (!visible())
            return;
        loneSurrogate();
        m_blank = true;
    }

    void paragraph()
    {
        // Asks for the destination only, not for hidden, so a \par within hidden text still ends
        // the line.
        if (top().destination == Destination::Body)
            lineEnd();
    }

    void lineEnd()
    {
        loneSurrogate();
        m_blank = false;
        // Empty lines are not kept: two \par in a row give one line end, and the text never starts
        // with one. The blank of a row's last \cell was dropped just above, so \row leaves nothing
        // trailing.
        if (!m_text.isEmpty() && !m_text.endsWith(u'\n'))
            m_text += u'\n';
        if (m_text.size() > m_maxChars) {
            m_problem = Problem::TooLarge;
            m_text.clear();
        }
    }

    // Counted in UTF-16 units, so a character above U+FFFF counts twice.
    const qint64 m_maxChars;
    QString m_text;
    Problem m_problem = Problem::None;
    State m_state = State::Bom;
    qint64 m_offset = 0;
    int m_matched = 0;

    char m_word[maxWordLength];
    int m_wordLength = 0;
    qint64 m_param = 0;
    bool m_negative = false;
    int m_hex = 0;
    qint64 m_binLeft = 0;
    int m_fallback = 0; // characters after \u still to be left out
    char16_t m_highSurrogate = 0;
    bool m_blank = false;

    std::vector<Group> m_groups;
    bool m_starred = false; // right after \*, before its word
    Destination m_starredFrom = Destination::Body;
    int m_tooDeep = 0;

    QHash<int, Font> m_fonts;
    int m_definedFont = 0;
    int m_defaultFont = 0;
    int m_cachedFont = -2;
    int m_cachedCodePage = 0;
    int m_codePage = 1252;
    bool m_codePageNamed = false;

    QByteArray m_pending;
    int m_pendingCodePage = 0;
    // One decoder for each code page met, so a document that keeps switching fonts does not look
    // up its names again.
    std::map<int, QStringDecoder> m_decoders;
};

Reader::Reader(qint64 maxChars) : m_parser(std::make_unique<Parser>(maxChars)) {}

// Defined here, where Parser is a complete type, as the unique_ptr needs that to delete it.
Reader::~Reader() = default;

bool Reader::feed(QByteArrayView bytes)
{
    return m_parser->feed(bytes);
}

Result Reader::finish()
{
    return m_parser->finish();
}

Result read(QIODevice& device, qint64 blockSize)
{
    Reader reader;
    // At least one byte, since reading into an empty block would return 0 and look like the end of
    // the device.
    QByteArray block(std::max<qint64>(blockSize, 1), Qt::Uninitialized);
    for (;;) {
        const qint64 got = device.read(block.data(), block.size());
        // A read that fails midway discards the text gathered so far instead of returning part of
        // the document.
        if (got < 0)
            return failed(Problem::CannotOpen);
        if (got == 0 || !reader.feed(QByteArrayView(block.constData(), got)))
            break;
    }
    return reader.finish();
}

Result read(QByteArrayView rtf)
{
    Reader reader;
    // The result can be ignored: it only says whether more bytes are wanted, and finish reports
    // any problem.
    reader.feed(rtf);
    return reader.finish();
}

} // namespace RtfText
