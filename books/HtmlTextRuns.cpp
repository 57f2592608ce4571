// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/HtmlTextRuns.h"

#include <array>

namespace {

// Shorter runs are left in place: their mark would save the parser little.
constexpr qsizetype shortestRun = 32;

constexpr std::array<bool, 256> specialBytes = [] {
    std::array<bool, 256> t{};
    for (const unsigned char c :
         {'<', '>', '&', '"', '\'', '=', '-', '!', '?', '/', ']', '`', '\0', '\r'})
        t[c] = true;
    return t;
}();

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f';
}

int charWidth(char lead)
{
    const auto c = static_cast<unsigned char>(lead);
    return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
}

// The bytes of the character at `p` (valid UTF-8) when it stands for itself wherever Gumbo reads
// it; 0 for one that means something to HTML's tokenizer, or one Gumbo turns into U+FFFD:
// controls, C1 controls and noncharacters.
int plainWidth(const char* p, const char* end)
{
    const auto c = static_cast<unsigned char>(*p);
    if (c < 0x80)
        return specialBytes[c] || c == 0x7F || (c < 0x20 && !blank(char(c))) ? 0 : 1;
    const int width = charWidth(char(c));
    if (end - p < width)
        return 0;
    const auto b1 = static_cast<unsigned char>(p[1]);
    const auto last = static_cast<unsigned char>(p[width - 1]);
    if (c == 0xC2 && b1 < 0xA0)
        return 0; // U+0080 to U+009F
    if (c == 0xEF && b1 == 0xB7 && static_cast<unsigned char>(p[2]) >= 0x90 &&
        static_cast<unsigned char>(p[2]) <= 0xAF)
        return 0; // U+FDD0 to U+FDEF
    if (width >= 3 && static_cast<unsigned char>(p[width - 2]) == 0xBF && last >= 0xBE &&
        (width == 3 ? c == 0xEF && b1 == 0xBF : (b1 & 0x0F) == 0x0F))
        return 0; // U+FFFE, U+FFFF and their like in every plane
    return width;
}

bool letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Elements whose content the tokenizer takes as text up to their own end tag.
bool rawText(QByteArrayView name)
{
    for (const char* raw : {"script", "style", "textarea", "title", "xmp", "iframe", "noembed",
                            "noframes", "noscript", "plaintext"})
        if (name.compare(raw, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Past the tag that starts at `at` ('<' and a letter or '/', or "<!", "<?"): its '>', with
// quoted attribute values read whole.
qsizetype pastTag(QByteArrayView s, qsizetype at)
{
    qsizetype i = at + 1;
    const bool markup = s[i] == '!' || s[i] == '?'; // a declaration or a bogus comment
    while (i < s.size() && s[i] != '>') {
        if (!markup && s[i] == '=') {
            ++i;
            while (i < s.size() && blank(s[i]))
                ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const qsizetype close = s.indexOf(s[i], i + 1);
                if (close < 0)
                    return s.size();
                i = close + 1;
            }
            continue;
        }
        ++i;
    }
    return i < s.size() ? i + 1 : s.size();
}

} // namespace

HtmlTextRuns::HtmlTextRuns(QByteArrayView utf8) : m_source(utf8)
{
    if (find(utf8, markStart, 0) >= 0 || find(utf8, markEnd, 0) >= 0)
        return;
    const qsizetype size = utf8.size();
    const char* const bytes = utf8.data();
    const auto textUpTo = [&](qsizetype from, qsizetype stop) {
        const char* const limit = bytes + stop;
        for (qsizetype i = from; i < stop;) {
            const char c = bytes[i];
            if (c == '&' || c == '<' || c == '/') {
                // The word after it is a reference's name or a tag's to the tokenizer.
                ++i;
                for (int w; i < stop && !blank(bytes[i]) && (w = plainWidth(bytes + i, limit));)
                    i += w;
                continue;
            }
            if (blank(c) || !plainWidth(bytes + i, limit)) {
                i += charWidth(c);
                continue;
            }
            qsizetype end = i;
            for (int w; end < stop && (w = plainWidth(bytes + end, limit));)
                end += w;
            qsizetype last = end;
            while (blank(bytes[last - 1]))
                --last;
            if (last - i >= shortestRun)
                m_runs.push_back({i, last - i});
            i = end;
        }
    };
    qsizetype at = 0;
    while (at < size) {
        const qsizetype open = utf8.indexOf('<', at);
        if (open < 0) {
            textUpTo(at, size);
            break;
        }
        textUpTo(at, open);
        if (open + 1 >= size)
            break;
        const char next = utf8[open + 1];
        if (utf8.sliced(open).startsWith("<!--")) {
            // A comment: up to "-->" or "--!>", "<!-->" and "<!--->" ending at once.
            at = size;
            for (qsizetype dash = open + 2; (dash = utf8.indexOf('-', dash)) >= 0; ++dash) {
                const QByteArrayView rest = utf8.sliced(dash);
                if (rest.startsWith("-->") || rest.startsWith("--!>")) {
                    at = dash + (rest[2] == '>' ? 3 : 4);
                    break;
                }
            }
        } else if (letter(next)) {
            qsizetype nameEnd = open + 1;
            while (nameEnd < size && !blank(utf8[nameEnd]) && utf8[nameEnd] != '/' &&
                   utf8[nameEnd] != '>')
                ++nameEnd;
            const QByteArrayView name = utf8.sliced(open + 1, nameEnd - open - 1);
            at = pastTag(utf8, open);
            if (rawText(name)) {
                if (name.compare("plaintext", Qt::CaseInsensitive) == 0)
                    break;
                // Its text is no concern here: on to its end tag.
                const QByteArray endTag = "</" + name.toByteArray();
                qsizetype close = -1;
                for (qsizetype from = at; from < size;) {
                    const qsizetype lt = utf8.indexOf('<', from);
                    if (lt < 0 || lt + endTag.size() > size)
                        break;
                    if (utf8.sliced(lt, endTag.size()).compare(endTag, Qt::CaseInsensitive) == 0) {
                        close = lt;
                        break;
                    }
                    from = lt + 1;
                }
                at = close < 0 ? size : close;
            }
        } else if (next == '/' || next == '!' || next == '?') {
            at = pastTag(utf8, open);
        } else {
            at = open + 1; // a '<' that starts nothing is text
        }
    }
    if (m_runs.empty())
        return;

    qsizetype kept = size;
    for (const Run& r : m_runs)
        kept -= r.size;
    m_parsed.reserve(kept + count() * 16);
    qsizetype from = 0;
    for (qsizetype n = 0; n < count(); ++n) {
        const Run& r = m_runs[size_t(n)];
        m_parsed.append(utf8.sliced(from, r.at - from));
        m_parsed.append(markStart);
        m_parsed.append(QByteArray::number(n));
        m_parsed.append(markEnd);
        from = r.at + r.size;
    }
    m_parsed.append(utf8.sliced(from));
}
