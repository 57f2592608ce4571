// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookMarkup.h"

#include "books/HtmlEntities.h"

#include <algorithm>
#include <array>

namespace {

// The step between partial flushes: flush() sets m_flushAt this far beyond the bytes it had to
// keep.
constexpr qsizetype flushAt = 256 * 1024; // as m_flushAt starts

// Only these four are blanks of the markup; a no-break space is text and is never merged or
// dropped.
bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

template <std::size_t N> bool isOneOf(QByteArrayView name, const std::array<const char*, N>& set)
{
    for (const char* s : set)
        if (name == s)
            return true;
    return false;
}

// The size is tested first, so the indexing is within bounds; "hr" and "h7" are no headings.
bool isHeading(QByteArrayView n)
{
    return n.size() == 2 && n[0] == 'h' && n[1] >= '1' && n[1] <= '6';
}

} // namespace

BookMarkup::BookMarkup(QString& out, qint64 limit)
    : m_out(out), m_limit(limit),
      m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
{
}

bool BookMarkup::read(QByteArrayView bytes, bool last)
{
    // Declared out here because bytes may become a view of it, which must last until feed() has
    // returned.
    QByteArray joined;
    if (m_first) {
        // The first four bytes tell a byte order mark or UTF-16 without one.
        if (m_head.size() + bytes.size() < 4 && !last) {
            // Too few bytes to decide on are held and nothing is scanned yet. A document that ends
            // this short is decided on with what there is.
            m_head.append(bytes);
            return true;
        }
        m_first = false;
        joined = m_head;
        joined.append(bytes);
        m_head.clear();
        bytes = joined;
        if (bytes.startsWith("\xEF\xBB\xBF")) {
            // The mark wins over the declaration: declaration() then leaves the decoder at UTF-8,
            // which is also what the UTF-16 branch feeds to the scanner.
            m_forced = true;
            bytes = bytes.sliced(3);
        } else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                   (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0))) {
            // Markup starts with an ASCII character, so without a mark exactly one of the first
            // two bytes is zero: '<' is 3C 00 in little-endian and 00 3C in big-endian.
            const bool big = bytes.startsWith("\xFE\xFF") || bytes[0] == 0;
            m_utf16 = QStringDecoder(big ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
            m_forced = true;
        }
    }
    bool ok = true;
    if (m_utf16.isValid()) {
        // A pair of surrogates split between two pieces is joined before it is re-encoded.
        QString piece = m_heldSurrogate + m_utf16.decode(bytes).operator QString();
        m_heldSurrogate.clear();
        // Half a pair re-encoded alone would become a replacement character. At the document's end
        // no second half can follow, so nothing is held.
        if (!last && !piece.isEmpty() && piece.back().isHighSurrogate()) {
            m_heldSurrogate = piece.back();
            piece.chop(1);
        }
        ok = feed(piece.toUtf8(), last);
    } else
        ok = feed(bytes, last);
    // flush() stands first in the expression so that the text gathered is decoded even when feed()
    // failed.
    if (last)
        ok = flush() && ok;
    else if (m_out.size() + m_pending.size() > m_limit)
        m_tooLarge = true;
    return ok && !m_unknownEncoding && !m_tooLarge;
}

bool BookMarkup::declaration(QByteArrayView attributes)
{
    const QByteArrayView name = attribute(attributes, "encoding");
    if (name.isEmpty() || m_forced)
        return true;
    // The name is copied because the decoder wants a zero-terminated string, which a view into the
    // document is not.
    m_decoder =
        QStringDecoder(name.toByteArray().constData(), QStringDecoder::Flag::ConvertInitialBom);
    if (!m_decoder.isValid()) {
        m_unknownEncoding = true;
        return false;
    }
    return true;
}

void BookMarkup::characters(QByteArrayView bytes)
{
    keepBytes(bytes);
}

void BookMarkup::character(char32_t c)
{
    if (!gathering)
        return;
    // The bytes gathered come before this character and must reach m_out first. The character
    // itself does not pass through the decoder, so its code holds in any encoding; above U+FFFF it
    // adds two QChars.
    flush();
    const char32_t one[] = {c};
    m_out += QString::fromUcs4(one, 1);
    m_lineStart = false;
    m_blank = false;
}

void BookMarkup::keepBytes(QByteArrayView bytes)
{
    if (!gathering || bytes.isEmpty())
        return;
    // Still in the document's encoding. Blanks kept here count as text: m_blank stays false, so
    // lineEnd() does not take them off.
    m_pending.append(bytes);
    m_lineStart = false;
    m_blank = false;
    // Only a partial flush, as the piece may end in the middle of a character.
    if (m_pending.size() >= m_flushAt)
        flush(false);
}

void BookMarkup::flowBytes(QByteArrayView bytes)
{
    if (!gathering || bytes.isEmpty())
        return;
    // At most one byte out for each byte in, written in one pass.
    const qsizetype old = m_pending.size();
    // Room for the longest result, cut back after the loop. The pointer is taken after the resize,
    // which may move the data.
    m_pending.resize(old + bytes.size());
    char* out = m_pending.data() + old;
    bool lineStart = m_lineStart;
    bool blank = m_blank;
    for (const char c : bytes) {
        if (isSpace(c)) {
            if (!lineStart && !blank) {
                *out++ = ' ';
                blank = true;
            }
        } else {
            *out++ = c;
            lineStart = false;
            blank = false;
        }
    }
    m_pending.truncate(out - m_pending.constData());
    // The state outlives the call, so a run of blanks split between two pieces still gives one: "a
    // " and then " b" make "a b".
    m_lineStart = lineStart;
    m_blank = blank;
    if (m_pending.size() >= m_flushAt)
        flush(false);
}

// Unlike the functions that add text, this does not look at gathering; the caller must know that
// it stands in text.
void BookMarkup::blank()
{
    if (m_lineStart || m_blank)
        return;
    m_pending.append(' ');
    m_blank = true;
}

// Does nothing at a line's start, so several blocks that end together give one line end, and the
// text never starts with an empty line.
void BookMarkup::lineEnd()
{
    if (m_lineStart)
        return;
    if (m_blank) { // a line does not end in a blank of the markup's
        // A flush may already have moved the blank into m_out, leaving nothing gathered; otherwise
        // it is the last byte gathered.
        if (m_pending.isEmpty())
            m_out.chop(1);
        else
            m_pending.chop(1);
    }
    m_pending.append('\n');
    m_lineStart = true;
    m_blank = false;
}

bool BookMarkup::flush(bool all)
{
    // A decoder told of bad bytes in two calls may not replace them as in one, so a partial
    // flush ends after a byte below 0x40: no encoding the markup can be in continues a
    // character with one, so the split changes nothing and the text never depends on how the
    // document came in.
    qsizetype end = m_pending.size();
    // With "one two" gathered, the search stops after the blank: "one " is decoded and "two" waits
    // for the bytes that follow.
    if (!all)
        while (end > 0 && static_cast<unsigned char>(m_pending[end - 1]) >= 0x40)
            --end;
    // A run of a MB without such a byte is no text; it is split where it stands.
    if (end == 0 && m_pending.size() >= 4 * flushAt)
        end = m_pending.size();
    if (end > 0) {
        const qsizetype old = m_out.size();
        // requiredSpace() is an upper bound; the string is cut below to what the decoder really
        // wrote.
        m_out.resize(old + m_decoder.requiredSpace(end));
        const QChar* out =
            m_decoder.appendToBuffer(m_out.data() + old, QByteArrayView(m_pending).first(end));
        m_out.resize(out - m_out.constData());
        m_pending.remove(0, end);
    }
    // Counted from what was kept, so that a long run that cannot be split is not searched again at
    // each append, but about every 256 KB until it reaches a MB.
    m_flushAt = m_pending.size() + flushAt;
    if (m_out.size() > m_limit)
        m_tooLarge = true;
    return !m_tooLarge;
}

bool Fb2Markup::startTag(QByteArrayView name, QByteArrayView attributes)
{
    // The root only has to be the right one. It is counted neither in m_skip nor in m_depth, and
    // its end tag changes neither.
    const QByteArrayView n = localName(name);
    if (!m_rootSeen) {
        m_rootSeen = true;
        m_notFictionBook = n != "FictionBook";
        return !m_notFictionBook;
    }
    // Inside a left-out element only the depth is counted, for endTag() to find the element's own
    // end.
    if (m_skip > 0) {
        ++m_skip;
        return true;
    }
    static constexpr std::array<const char*, 3> leftOut{"description", "binary", "stylesheet"};
    static constexpr std::array<const char*, 8> inlines{
        "a", "emphasis", "strong", "style", "sub", "sup", "code", "strikethrough"};
    static constexpr std::array<const char*, 7> paragraphs{"p",  "v",  "subtitle", "text-author",
                                                           "td", "th", "date"};
    // An inline element does not break loose text: "one <strong>two</strong> three" remains one
    // line.
    if (m_loose && !isOneOf(n, inlines))
        endLoose();
    if (n == "body") {
        // A later body is skipped whole; its end tag only lowers m_skip, so it does not touch
        // m_inBody.
        if (++m_bodies > 1)
            m_skip = 1;
        else
            m_inBody = true;
    } else if (isOneOf(n, leftOut) || !m_inBody) {
        m_skip = 1;
    } else if (n == "a" && attribute(attributes, "type") == "note") {
        m_skip = 1; // the note's number; the notes themselves are left out
    } else if (isOneOf(n, paragraphs)) {
        // Only the outermost of nested ones starts a line, as with a "p" inside a "td"; endTag()
        // likewise ends the line at the outermost.
        if (m_textDepth++ == 0)
            lineEnd();
        gathering = true;
    } else if (n == "empty-line") {
        // Ends the current line at most; no empty line comes into the text.
        lineEnd();
    }
    // An element just skipped is not counted, because its end tag returns early from endTag() and
    // would never lower m_depth.
    if (m_inBody && m_skip == 0 && n != "body") {
        ++m_depth;
        if (n == "section") {
            // A title is the section's own only when the section is its direct parent. With a
            // section at depth 1, its title is at 2; the title of a poem inside it is at 3 and
            // makes no entry.
            m_sections.append(m_depth);
        } else if (n == "title" && !m_sections.isEmpty() && m_sections.back() == m_depth - 1 &&
                   m_titleAt == 0 && m_contents.size() < BookText::maxContentsEntries) {
            // The line is ended before here() is taken, so that the entry points to the start of
            // the title's line. The entry's text is filled in at the title's end tag.
            lineEnd();
            m_titleAt = m_depth;
            m_contents.append({int(m_sections.size()) - 1, QString(), here()});
        }
    }
    return !tooLarge();
}

void Fb2Markup::endTag(QByteArrayView name)
{
    // Lowered for the left-out element's own end tag too, which brings it back to 0.
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const QByteArrayView n = localName(name);
    static constexpr std::array<const char*, 7> paragraphs{"p",  "v",  "subtitle", "text-author",
                                                           "td", "th", "date"};
    static constexpr std::array<const char*, 8> inlines{
        "a", "emphasis", "strong", "style", "sub", "sup", "code", "strikethrough"};
    if (m_loose && !isOneOf(n, inlines))
        endLoose();
    if (n == "body") {
        m_inBody = false;
    } else if (m_textDepth > 0 && isOneOf(n, paragraphs)) {
        // Reached only with a paragraph open, so a stray end tag cannot take the depth below zero.
        if (--m_textDepth == 0) {
            lineEnd();
            gathering = false;
        }
    }
    if (m_inBody && n != "body") {
        // Compared before m_depth is lowered below, while it is still the depth of the element
        // that ends.
        if (m_titleAt == m_depth && n == "title") {
            const qint64 start = m_contents.back().offset;
            // here() decodes what is gathered before sliced() runs, so the whole title is in the
            // text by then. Each paragraph of the title has left its line end in it.
            m_contents.back().title =
                out().sliced(start, std::min<qint64>(here() - start, 4 * BookText::maxTitleChars));
            m_titleAt = 0;
        }
        if (!m_sections.isEmpty() && m_sections.back() == m_depth)
            m_sections.removeLast();
        --m_depth;
    }
}

void Fb2Markup::characters(QByteArrayView bytes)
{
    if (m_skip != 0)
        return;
    // Inside a paragraph the blanks are kept as they stand; only loose text is flowed.
    if (m_textDepth > 0) {
        keepBytes(bytes);
        return;
    }
    // Text a section holds outside any paragraph, as some converters write it, is a line of its
    // own; the blanks between the elements are not.
    if (!m_inBody)
        return;
    if (!m_loose) {
        // Tested only until loose text begins; after that a piece of blanks alone separates words
        // and must go through.
        if (std::all_of(bytes.begin(), bytes.end(), isSpace))
            return;
        m_loose = true;
        gathering = true;
    }
    flowBytes(bytes);
}

void Fb2Markup::character(char32_t c)
{
    if (m_skip != 0)
        return;
    // As in characters(), a blank alone does not begin a line of loose text.
    if (m_textDepth == 0 && m_inBody && !m_loose) {
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r')
            return;
        m_loose = true;
        gathering = true;
    }
    BookMarkup::character(c);
}

// Gathering stops here; a paragraph that starts next turns it on again in startTag().
void Fb2Markup::endLoose()
{
    lineEnd();
    m_loose = false;
    gathering = false;
}

void XhtmlMarkup::notePlace(QByteArrayView name, QByteArrayView attributes)
{
    // htmlStart() passes no attributes, only the id, through m_htmlId.
    QByteArrayView id = m_htmlId.isEmpty() ? attribute(attributes, "id") : m_htmlId;
    if (id.isEmpty() && name == "a")
        id = attribute(attributes, "name");
    if (id.isEmpty())
        return;
    const QByteArray key = id.toByteArray();
    // The first element of an id wins. here() is called only for a wanted id, since it forces a
    // flush.
    if (m_wanted.contains(key) && !m_places.contains(key))
        m_places.insert(key, here());
}

bool XhtmlMarkup::startTag(QByteArrayView name, QByteArrayView attributes)
{
    const QByteArrayView n = localName(name);
    // Done before anything is skipped, so an id inside a left-out element still gets a place:
    // where the text stands at that point.
    if (!m_wanted.isEmpty())
        notePlace(n, attributes);
    if (m_skip > 0) {
        ++m_skip;
        return true;
    }
    static constexpr std::array<const char*, 7> leftOut{"head",     "script", "style", "svg",
                                                        "noscript", "math",   "object"};
    static constexpr std::array<const char*, 20> blocks{
        "p",       "div",   "li",     "br",     "tr",  "blockquote", "section",
        "article", "aside", "header", "footer", "nav", "figcaption", "dt",
        "dd",      "pre",   "hr",     "ul",     "ol",  "table"};
    if (isOneOf(n, leftOut) ||
        PageContent::isChrome({n, attribute(attributes, "role"), attribute(attributes, "class"),
                               attribute(attributes, "aria-hidden")},
                              m_reading)) {
        m_skip = 1;
    } else if (n == "body") {
        // Counted, not just set, so that gathering goes on until the last body open has ended.
        ++m_body;
        gathering = true;
    } else if (m_body > 0 && (isHeading(n) || isOneOf(n, blocks))) {
        lineEnd();
        // One heading at a time: another inside it makes no entry. With m_headingsTo at its
        // initial 0 none is gathered; with 2, "h2" gives an entry of level 1 and "h3" none.
        if (isHeading(n) && n[1] - '0' <= m_headingsTo && m_heading == 0 &&
            m_headings.size() < BookText::maxContentsEntries) {
            m_heading = n[1] - '0';
            m_headings.append({m_heading - 1, QString(), here()});
        }
    }
    return !tooLarge();
}

void XhtmlMarkup::endTag(QByteArrayView name)
{
    if (m_skip > 0) {
        --m_skip;
        return;
    }
    const QByteArrayView n = localName(name);
    // Unlike the list in startTag(), this one has no "br" or "hr", which hold nothing to end, but
    // has "caption", whose text must not run into the first row.
    static constexpr std::array<const char*, 19> blocks{
        "p",     "div",    "li",     "tr",    "blockquote", "section", "article",
        "aside", "header", "footer", "nav",   "figcaption", "dt",      "dd",
        "pre",   "ul",     "ol",     "table", "caption"};
    if (n == "body") {
        lineEnd();
        gathering = --m_body > 0;
    } else if (m_body > 0 && (isHeading(n) || isOneOf(n, blocks))) {
        // Only an end tag of the same level closes the entry. The title is taken before the
        // lineEnd() below, so the heading's own line end is not part of it.
        if (m_heading != 0 && isHeading(n) && n[1] - '0' == m_heading) {
            // The title as the text has it, cut long before a bound: a heading may be a page.
            const qint64 start = m_headings.back().offset;
            m_headings.back().title =
                out().sliced(start, std::min<qint64>(here() - start, 4 * BookText::maxTitleChars));
            m_heading = 0;
        }
        lineEnd();
    } else if (m_body > 0 && (n == "td" || n == "th")) {
        // Keeps cells apart: a row of "a" and "b" gathers "a b ", and the row's lineEnd() replaces
        // the last blank, giving "a b".
        blank();
    }
}

void XhtmlMarkup::characters(QByteArrayView bytes)
{
    // Text outside the body is dropped by flowBytes(), as gathering is false there.
    if (m_skip == 0)
        flowBytes(bytes);
}

void XhtmlMarkup::character(char32_t c)
{
    if (m_skip != 0)
        return;
    // A blank given as a reference flows like any other.
    if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
        // blank() does not test gathering itself; without this a reference outside the body could
        // add a blank to the text.
        if (gathering)
            blank();
        return;
    }
    BookMarkup::character(c);
}

std::u32string_view XhtmlMarkup::namedEntity(QByteArrayView name)
{
    return htmlEntity(name);
}
