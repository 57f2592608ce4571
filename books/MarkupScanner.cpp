// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/MarkupScanner.h"

#include "books/BookText.h"

#include <algorithm>
#include <cstring>

namespace {

// A tag, comment or section longer than this is a damaged file, not a book.
constexpr qsizetype maxConstruct = 64 * 1024 * 1024;
// An entity of the internal subset longer than this is not expanded: a book's are a name or a
// phrase, and a long one referred to again and again would be a bomb.
constexpr qsizetype maxEntityValue = 1024;
// The tags a hand-written file leaves open pile up deeper than any document nests; they cost
// a few words each, and a pile past this is no book's.
constexpr qsizetype maxRecoveredDepth = 64 * BookText::maxDepth;

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Bytes from 0x80 up all pass, so a name in a multi-byte encoding is taken byte by byte with no
// decoding. The cast matters: where char is signed, such a byte would be negative and the last
// comparison would refuse it.
bool isNameStart(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

bool isNameChar(char c)
{
    return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Gives the place just past the match, not its start, so callers take the terminator's length off
// again to get the body. Null means the text is not in the range.
const char* findText(const char* p, const char* end, const char* what)
{
    const qsizetype n = qsizetype(std::strlen(what));
    const char* hit = std::search(p, end, what, what + n);
    return hit == end ? nullptr : hit + n;
}

} // namespace

// With no tail the caller's bytes are scanned in place and only the unread rest is copied; with
// one, the new bytes join it and the whole is scanned from the start of the unfinished construct.
// Once failed, each later call returns false without looking at its bytes.
bool MarkupScanner::feed(QByteArrayView bytes, bool last)
{
    if (m_failed)
        return false;
    qsizetype used = 0;
    if (m_tail.isEmpty()) {
        used = scan(bytes.data(), bytes.data() + bytes.size(), last);
        if (!m_failed && used < bytes.size())
            m_tail = bytes.sliced(used).toByteArray();
    } else {
        m_tail.append(bytes);
        if (m_tail.size() > maxConstruct)
            return fail();
        // Too little has come since the last fruitless scan. A tail of 1000 bytes sets m_rescanAt
        // to 2000, so pieces are only gathered until then; the final piece is scanned whatever its
        // size.
        if (!last && m_tail.size() < m_rescanAt)
            return true;
        // The bytes move into a local that lives through the scan, since the handlers are given
        // views into them, and m_tail is left empty for whatever remains.
        const QByteArray all = std::exchange(m_tail, QByteArray());
        used = scan(all.data(), all.data() + all.size(), last);
        if (!m_failed && used < all.size())
            m_tail = all.sliced(used);
    }
    m_rescanAt = 2 * m_tail.size();
    if (m_failed)
        return false;
    if (m_tail.size() > maxConstruct)
        return fail();
    if (last && (!m_tail.isEmpty() || !m_rootClosed))
        return fail(); // cut off, or no document at all
    return true;
}

bool MarkupScanner::fail()
{
    m_failed = true;
    return false;
}

// Needs an open element. The count goes down first, because its key is read from the entry about
// to be removed; m_openCount and m_open must stay in step once counting has begun.
void MarkupScanner::popOpen()
{
    if (m_counting)
        --m_openCount[m_open.back()];
    m_open.pop_back();
}

// When recovering inside the root, only the one byte at p becomes text and reading goes on at the
// next, so what follows a stray '<' is still searched for tags. Outside the root it fails in
// either mode.
const char* MarkupScanner::literal(const char* p)
{
    if (!m_recovering || m_open.empty()) {
        fail();
        return nullptr;
    }
    characters(QByteArrayView(p, 1));
    return p + 1;
}

// Returns how many bytes were used up. A null from reference() or tag() means either failure or a
// construct still incomplete; m_failed tells them apart, and in the second case feed() keeps the
// rest. Text is not held back: a run reaching the end of the piece is handed on at once, so
// characters() may get one run in several calls, split even inside a multi-byte character.
qsizetype MarkupScanner::scan(const char* begin, const char* end, bool last)
{
    const char* p = begin;
    while (p < end && !m_failed) {
        if (*p != '<' && *p != '&') {
            const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
            const char* stop = lt ? lt : end;
            // Searched only as far as the '<' already found, so the nearer of the two ends the
            // run.
            const char* amp = static_cast<const char*>(std::memchr(p, '&', size_t(stop - p)));
            if (amp)
                stop = amp;
            if (!text(p, stop))
                break;
            m_offset += stop - p;
            p = stop;
            continue;
        }
        const char* next = *p == '&' ? reference(p, end, last) : tag(p, end, last);
        if (!next)
            break;
        // Text does not set this, so blanks ahead of the XML declaration still leave it at the
        // start; a comment or instruction does.
        m_started = true;
        m_offset += next - p;
        p = next;
    }
    return p - begin;
}

bool MarkupScanner::text(const char* from, const char* to)
{
    if (m_open.empty()) {
        // Only blanks may stand outside the root.
        for (const char* c = from; c < to; ++c)
            if (!isSpace(*c))
                return fail();
        return true;
    }
    characters(QByteArrayView(from, to - from));
    return true;
}

// Returns the place past the ';', or null to wait or after a failure. XML's five names are tried
// first, then the document's own declarations, then namedEntity(), so a declaration cannot change
// what lt means but does win over the handler's table.
const char* MarkupScanner::reference(const char* p, const char* end, bool last)
{
    if (m_open.empty()) {
        fail();
        return nullptr;
    }
    // The '&' and ';' count towards the 40, which leaves a name 38 bytes at most. With fewer bytes
    // at hand and more to come, the reference may just be cut by the end of the piece, so it
    // waits.
    constexpr qsizetype longest = 40;
    const char* limit = std::min(end, p + longest);
    const char* semi = static_cast<const char*>(std::memchr(p, ';', size_t(limit - p)));
    if (!semi) {
        if (!last && end - p < longest)
            return nullptr;
        return literal(p);
    }
    const QByteArrayView name(p + 1, semi - p - 1);
    char32_t c = 0;
    // c stays 0 for whatever is no character: no digits, a surrogate, a value past 0x10FFFF, or
    // zero itself; it then goes to literal() below. #x41 and #65 both give 'A'. Signs are ruled
    // out by hand because toUInt() accepts them.
    if (name.startsWith('#')) {
        const bool hex = name.size() > 1 && (name[1] == 'x');
        bool ok = false;
        const QByteArrayView digits = name.sliced(hex ? 2 : 1);
        const uint value = digits.isEmpty() ? 0 : digits.toByteArray().toUInt(&ok, hex ? 16 : 10);
        if (ok && digits.front() != '+' && digits.front() != '-' && value <= 0x10FFFF &&
            !(value >= 0xD800 && value <= 0xDFFF))
            c = value;
    } else if (name == "lt") {
        c = '<';
    } else if (name == "gt") {
        c = '>';
    } else if (name == "amp") {
        c = '&';
    } else if (name == "quot") {
        c = '"';
    } else if (name == "apos") {
        c = '\'';
    } else if (const auto declared = m_entities.find(std::string(name.data(), size_t(name.size())));
               declared != m_entities.end()) {
        // The value is in the document's own encoding, so it goes out as raw bytes, not through
        // character(). An entity kept with an empty value adds no text, yet its reference counts
        // as read.
        characters(QByteArrayView(declared->second.data(), qsizetype(declared->second.size())));
        return semi + 1;
    } else {
        const std::u32string_view named = namedEntity(name);
        if (!named.empty()) {
            for (const char32_t one : named)
                character(one);
            return semi + 1;
        }
        // With an internal subset, whose parameter entities are never fetched, an entity not
        // known may be declared outside: a browser leaves it out, and so it is.
        if (m_hasSubset && !name.isEmpty() && isNameStart(name.front()))
            return semi + 1;
    }
    if (c == 0)
        return literal(p);
    character(c);
    return semi + 1;
}

// Reads one construct starting at '<' and returns the place past it. Null without failure means
// its end has not come yet: nothing has been handed out for it, so it can be read again from its
// '<' with more bytes.
const char* MarkupScanner::tag(const char* p, const char* end, bool last)
{
    // With more to come this only asks scan() to stop and wait; in the final piece the same state
    // is a document cut off, which fails even when recovering.
    const auto incomplete = [&]() -> const char* {
        if (last)
            fail();
        return nullptr;
    };
    if (end - p < 2)
        return incomplete();
    const bool atStart = !m_started;
    const char kind = p[1];
    if (kind == '?') {
        const char* after = findText(p + 2, end, "?>");
        if (!after)
            return incomplete();
        // The 4 is both delimiters, two bytes each, as findText() returns the place past the
        // closing one.
        const QByteArrayView body(p + 2, after - p - 4);
        // The blank after xml keeps other targets out: xml-stylesheet is an ordinary instruction,
        // skipped wherever it stands.
        if (body.startsWith("xml") && (body.size() == 3 || isSpace(body[3]))) {
            if (!atStart) {
                fail();
                return nullptr;
            }
            if (!declaration(body.sliced(3))) {
                fail();
                return nullptr;
            }
        }
        return after;
    }
    if (kind == '!') {
        // Nine bytes is the length of both longer openings compared below, so those views stay
        // inside the buffer.
        if (end - p < 9)
            return incomplete();
        if (QByteArrayView(p, 4) == "<!--") {
            // The search starts past the opening, so its own dashes cannot serve as part of the
            // end.
            const char* after = findText(p + 4, end, "-->");
            return after ? after : incomplete();
        }
        if (QByteArrayView(p, 9) == "<![CDATA[") {
            if (m_open.empty()) {
                fail();
                return nullptr;
            }
            const char* after = findText(p + 9, end, "]]>");
            if (!after)
                return incomplete();
            // Twelve is the nine bytes of the opening and the three of the end: a section holding
            // "ab" is 14 bytes long and gives 2. A '<' or '&' in it is passed on as text.
            characters(QByteArrayView(p + 9, after - p - 12));
            return after;
        }
        if (QByteArrayView(p, 9) == "<!DOCTYPE" && m_open.empty() && !m_rootClosed) {
            // Its name and external identifier, then perhaps an internal subset in brackets,
            // which may hold '>' in its values and comments.
            char quote = 0;
            for (const char* c = p + 9; c < end; ++c) {
                if (quote) {
                    if (*c == quote)
                        quote = 0;
                } else if (*c == '"' || *c == '\'') {
                    quote = *c;
                } else if (*c == '[') {
                    c = subset(c + 1, end);
                    if (!c)
                        return m_failed ? nullptr : incomplete();
                    // subset() returns the place past the ']', and the loop's own step would skip
                    // that byte, which may be the closing '>'.
                    --c;
                } else if (*c == '>') {
                    return c + 1;
                }
            }
            return incomplete();
        }
        return literal(p);
    }
    // A start or end tag: up to the '>' outside quotes.
    char quote = 0;
    const char* close = nullptr;
    for (const char* c = p + 1; c < end; ++c) {
        if (quote) {
            // XML has no '<' in a value, so a tag's scan never passes the next '<'.
            if (*c == quote)
                quote = 0;
            else if (*c == '<')
                return literal(p);
        } else if (*c == '"' || *c == '\'') {
            quote = *c;
        } else if (*c == '>') {
            close = c;
            break;
        } else if (*c == '<') {
            return literal(p);
        }
    }
    if (!close)
        return incomplete();
    if (kind == '/') {
        const char* n = p + 2;
        const char* e = n;
        while (e < close && isNameChar(*e))
            ++e;
        const QByteArrayView name(n, e - n);
        for (const char* c = e; c < close; ++c)
            if (!isSpace(*c))
                return literal(p);
        // An end tag that matches the innermost element goes straight to the pop below; the rest
        // of this block is for recovering, and strict reading fails here.
        if (m_open.empty() || name != QByteArrayView(m_open.back())) {
            if (!m_recovering || m_open.empty()) {
                fail();
                return nullptr;
            }
            if (!m_counting) {
                // From the first fault on, a count of the open elements by name tells at once
                // whether an end tag closes any: a search down the stack for each would take
                // the square of the depth.
                m_counting = true;
                for (const std::string& o : m_open)
                    ++m_openCount[o];
            }
            const auto open = m_openCount.find(std::string(name.data(), size_t(name.size())));
            // A count above zero also guarantees that the loop below meets the name before the
            // stack runs out. With html, body, b and i open, an end tag for body ends i, then b,
            // and body itself is ended after the block.
            if (open == m_openCount.end() || open->second == 0)
                return close + 1; // closes nothing
            // The elements left open inside it end here, innermost first.
            while (name != QByteArrayView(m_open.back())) {
                // Copied because popOpen() destroys the string, and endTag() is handed a view of
                // it.
                const std::string inner = m_open.back();
                popOpen();
                endTag(QByteArrayView(inner));
            }
        }
        popOpen();
        endTag(name);
        if (m_open.empty())
            m_rootClosed = true;
        return close + 1;
    }
    // A second root fails in both modes.
    if (m_open.empty() && m_rootClosed) {
        fail();
        return nullptr;
    }
    if (!isNameStart(kind))
        return literal(p);
    const char* n = p + 1;
    const char* e = n;
    while (e < close && isNameChar(*e))
        ++e;
    // In <br/> the name stops at the '/', so attrEnd equals e and the attribute text is empty.
    const bool empty = close[-1] == '/' && close - 1 >= e;
    const char* attrEnd = empty ? close - 1 : close;
    if (e < attrEnd && !isSpace(*e))
        return literal(p);
    const QByteArrayView name(n, e - n);
    // Tested before the element is added, so the stack never grows past the limit. m_tooDeep lets
    // the caller tell this failure from broken markup.
    if (qsizetype(m_open.size()) >= (m_recovering ? maxRecoveredDepth : BookText::maxDepth)) {
        m_tooDeep = true;
        fail();
        return nullptr;
    }
    m_open.emplace_back(name.data(), size_t(name.size()));
    if (m_counting)
        ++m_openCount[m_open.back()];
    if (!startTag(name, QByteArrayView(e, attrEnd - e))) {
        fail();
        return nullptr;
    }
    // The handler sees an empty element as a start and an end like any other, and a root may be
    // one.
    if (empty) {
        popOpen();
        endTag(name);
        if (m_open.empty())
            m_rootClosed = true;
    }
    return close + 1;
}

const char* MarkupScanner::subset(const char* p, const char* end)
{
    m_hasSubset = true;
    while (p < end) {
        if (*p == ']')
            return p + 1;
        if (*p != '<') {
            ++p; // blanks and parameter entity references, which are never fetched
            continue;
        }
        // Four bytes are needed to tell a comment from a declaration.
        if (end - p < 4)
            return nullptr;
        if (QByteArrayView(p, 4) == "<!--") {
            p = findText(p + 4, end, "-->");
        } else if (p[1] == '?') {
            p = findText(p + 2, end, "?>");
        } else {
            // A declaration, up to its '>' outside quotes.
            char quote = 0;
            const char* c = p + 1;
            for (; c < end; ++c) {
                if (quote) {
                    if (*c == quote)
                        quote = 0;
                } else if (*c == '"' || *c == '\'') {
                    quote = *c;
                } else if (*c == '>') {
                    break;
                }
            }
            if (c == end)
                return nullptr;
            // A document type cut by the end of a piece is read again from its start, so the same
            // declaration can come here more than once. That is harmless only because the first
            // entry for a name is kept.
            declareEntity(QByteArrayView(p, c - p));
            p = c + 1;
        }
        if (!p)
            return nullptr;
    }
    return nullptr;
}

// Takes a declaration without its closing '>'. Other kinds, such as element or attribute lists,
// are passed over.
void MarkupScanner::declareEntity(QByteArrayView d)
{
    if (!d.startsWith("<!ENTITY"))
        return;
    qsizetype i = 8;
    const auto blanks = [&] {
        while (i < d.size() && isSpace(d[i]))
            ++i;
    };
    blanks();
    if (i < d.size() && d[i] == '%')
        return; // a parameter entity: the subset's own, never text
    const qsizetype nameStart = i;
    while (i < d.size() && isNameChar(d[i]))
        ++i;
    const QByteArrayView name = d.sliced(nameStart, i - nameStart);
    if (name.isEmpty() || !isNameStart(name.front()))
        return;
    blanks();
    // Left empty for an external entity, one over the length limit or one with markup in it. The
    // name is entered all the same, so that a reference to it yields nothing instead of breaking
    // the markup.
    std::string value;
    if (i < d.size() && (d[i] == '"' || d[i] == '\'')) {
        const char quote = d[i];
        const qsizetype close = d.indexOf(quote, i + 1);
        const QByteArrayView literal = d.sliced(i + 1, (close < 0 ? d.size() : close) - i - 1);
        // Only plain text is taken: markup or references in a value would need the value
        // parsed as a document of its own.
        if (literal.size() <= maxEntityValue && !literal.contains('<') && !literal.contains('&'))
            value.assign(literal.data(), size_t(literal.size()));
    }
    // The first declaration of a name holds.
    m_entities.try_emplace(std::string(name.data(), size_t(name.size())), std::move(value));
}

// The result is a view into the name given, good only as long as those bytes are.
QByteArrayView MarkupScanner::localName(QByteArrayView name)
{
    const qsizetype colon = name.lastIndexOf(':');
    return colon < 0 ? name : name.sliced(colon + 1);
}

// Walks the name and value pairs from the left and returns the first whose local name fits, so
// xlink:href answers to href. Anything but a quoted value after '=' ends the walk: attributes
// before that point are still found, later ones are not. The value comes back as written, its
// references not resolved.
QByteArrayView MarkupScanner::attribute(QByteArrayView attributes, QByteArrayView name)
{
    qsizetype i = 0;
    const qsizetype n = attributes.size();
    while (i < n) {
        while (i < n && isSpace(attributes[i]))
            ++i;
        const qsizetype nameStart = i;
        while (i < n && attributes[i] != '=' && !isSpace(attributes[i]))
            ++i;
        const QByteArrayView key = attributes.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(attributes[i]))
            ++i;
        if (i >= n || attributes[i] != '=')
            return {};
        ++i;
        while (i < n && isSpace(attributes[i]))
            ++i;
        if (i >= n || (attributes[i] != '"' && attributes[i] != '\''))
            return {};
        const char quote = attributes[i++];
        const qsizetype valueStart = i;
        while (i < n && attributes[i] != quote)
            ++i;
        if (i >= n)
            return {};
        const QByteArrayView value = attributes.sliced(valueStart, i - valueStart);
        ++i;
        if (localName(key) == name)
            return value;
    }
    return {};
}
