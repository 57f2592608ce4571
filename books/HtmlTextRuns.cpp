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

bool special(char c)
{
    return specialBytes[static_cast<unsigned char>(c)];
}

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f';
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
    const auto textUpTo = [&](qsizetype from, qsizetype stop) {
        for (qsizetype i = from; i < stop;) {
            if (utf8[i] == '&' || utf8[i] == '<' || utf8[i] == '/') {
                // The word after it is a reference's name or a tag's to the tokenizer.
                ++i;
                while (i < stop && !special(utf8[i]) && !blank(utf8[i]))
                    ++i;
                continue;
            }
            if (special(utf8[i]) || blank(utf8[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < stop && !special(utf8[end]))
                ++end;
            qsizetype last = end;
            while (blank(utf8[last - 1]))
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
