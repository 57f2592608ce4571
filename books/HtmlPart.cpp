// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/HtmlPart.h"

#include "books/GumboArena.h"
#include "books/HtmlEncoding.h"
#include "books/HtmlTextRuns.h"
#include "books/PageContent.h"

#include "books/BookMarkup.h"
#include "books/BookText.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStringDecoder>

#include <gumbo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// The part in UTF-8, which Gumbo reads; bytes bad in their encoding become U+FFFD, as they do
// in the strict reading.
QByteArray toUtf8(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3)).toUtf8();
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0))) {
        const bool big = bytes.startsWith("\xFE\xFF") || bytes[0] == 0;
        QStringDecoder utf16(big ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
        return QString(utf16.decode(bytes)).toUtf8();
    }
    const QByteArray name = HtmlEncoding::name(bytes);
    QStringDecoder decoder(name.isEmpty() ? "UTF-8" : name.constData());
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return QString(decoder.decode(bytes)).toUtf8();
}

// The document type's internal subset left out: an HTML parser ends the document type at its
// first '>', and the rest of the subset (its entities, "%pxe; ]>") would be read as text.
std::optional<QByteArray> withoutSubset(QByteArrayView utf8)
{
    const qsizetype doctype = utf8.first(std::min<qsizetype>(utf8.size(), 4096))
                                  .toByteArray()
                                  .toLower()
                                  .indexOf("<!doctype");
    if (doctype < 0)
        return std::nullopt;
    const qsizetype open = utf8.indexOf('[', doctype);
    const qsizetype close = utf8.indexOf('>', doctype);
    if (open < 0 || close < open)
        return std::nullopt;
    char quote = 0;
    for (qsizetype i = open + 1; i < utf8.size(); ++i) {
        const char c = utf8[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<' && QByteArrayView(utf8).sliced(i).startsWith("<!--")) {
            const qsizetype end = utf8.indexOf("-->", i + 4);
            if (end < 0)
                return std::nullopt;
            i = end + 2;
        } else if (c == ']') {
            QByteArray kept = utf8.toByteArray();
            kept.remove(open, i + 1 - open);
            return kept;
        }
    }
    return std::nullopt;
}

// The part as it stands when it is valid UTF-8 and says so or says nothing, so that a Kindle
// book's markup or a large page is not decoded and encoded again, nor copied.
std::optional<QByteArrayView> asItStands(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    else if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
             (bytes.size() >= 2 && (bytes[0] == 0) != (bytes[1] == 0)))
        return std::nullopt;
    else if (const QByteArray name = HtmlEncoding::name(bytes); !name.isEmpty()) {
        QStringDecoder decoder(name.constData());
        if (decoder.isValid() && QByteArrayView(decoder.name()) != "UTF-8")
            return std::nullopt;
    }
    if (!bytes.isValidUtf8())
        return std::nullopt;
    return bytes;
}

QByteArrayView nameOf(const GumboElement& e)
{
    if (e.tag != GUMBO_TAG_UNKNOWN)
        return QByteArrayView(gumbo_normalized_tagname(e.tag));
    GumboStringPiece piece = e.original_tag;
    gumbo_tag_from_original_text(&piece);
    return MarkupScanner::localName(QByteArrayView(piece.data, qsizetype(piece.length)));
}

bool isAddress(const GumboElement& e)
{
    return e.tag == GUMBO_TAG_UNKNOWN && nameOf(e).contains('@') && e.original_tag.length > 0;
}

// What the parser's work grows with: the depth of the open elements summed over the start
// tags, counted as the parser would nest them, roughly: void elements, those that close their
// like (p, li, td, a ...) and end tags that close nothing add no depth.
qint64 nestingWork(QByteArrayView utf8)
{
    static const std::unordered_set<std::string> flat{
        "area", "base",  "basefont", "bgsound", "br",    "col",   "embed",  "frame",    "hr",
        "img",  "input", "keygen",   "link",    "meta",  "param", "source", "track",    "wbr",
        "p",    "li",    "dt",       "dd",      "tr",    "td",    "th",     "option",   "optgroup",
        "rb",   "rt",    "rp",       "rtc",     "thead", "tbody", "tfoot",  "colgroup", "caption",
        "a",    "nobr",  "html",     "head",    "body"};
    std::unordered_map<std::string, qint64> open;
    qint64 depth = 0;
    qint64 work = 0;
    const char* p = utf8.data();
    const char* const end = p + utf8.size();
    std::string name;
    while ((p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p))))) {
        ++p;
        const bool closing = p < end && *p == '/';
        if (closing)
            ++p;
        name.clear();
        while (p < end && (std::isalnum(static_cast<unsigned char>(*p)) || *p == ':' || *p == '-' ||
                           *p == '_'))
            name += char(std::tolower(static_cast<unsigned char>(*p++)));
        if (name.empty() || flat.count(name))
            continue;
        if (closing) {
            const auto o = open.find(name);
            if (o != open.end() && o->second > 0) {
                --o->second;
                --depth;
            }
        } else {
            ++open[name];
            work += ++depth;
        }
    }
    return work;
}

// Some tens of millions: a second's parsing at most; a chapter of a book needs a few million.
constexpr qint64 maxNestingWork = 50'000'000;

GumboOutput* parse(GumboArena& arena, QByteArrayView html)
{
    GumboOptions options = kGumboDefaultOptions;
    arena.serve(options);
    options.max_errors = 0; // the errors are not read; only the tree is
    return gumbo_parse_with_options(&options, html.data(), size_t(html.size()));
}

// Whether each run's mark stands in a text node, and once: else one fell where text is not
// read (an attribute, a comment), and the page is read as it is.
bool everyRunInText(const GumboNode* document, const HtmlTextRuns& runs)
{
    std::vector<bool> seen(size_t(runs.count()));
    qsizetype found = 0;
    bool sound = true;
    std::vector<const GumboNode*> nodes{document};
    while (!nodes.empty() && sound) {
        const GumboNode* node = nodes.back();
        nodes.pop_back();
        switch (node->type) {
        case GUMBO_NODE_DOCUMENT:
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE: {
            const GumboVector& children = node->type == GUMBO_NODE_DOCUMENT
                                              ? node->v.document.children
                                              : node->v.element.children;
            for (unsigned i = 0; i < children.length; ++i)
                nodes.push_back(static_cast<const GumboNode*>(children.data[i]));
            break;
        }
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA:
            HtmlTextRuns::eachMark(QByteArrayView(node->v.text.text), [&](qsizetype n) {
                if (n < 0 || n >= runs.count() || seen[size_t(n)]) {
                    sound = false;
                } else {
                    seen[size_t(n)] = true;
                    ++found;
                }
            });
            break;
        default: break;
        }
    }
    return sound && found == runs.count();
}

} // namespace

HtmlPart::HtmlPart(QByteArrayView bytes, bool textAside) : m_textAside(textAside)
{
    if (const std::optional<QByteArrayView> utf8 = asItStands(bytes)) {
        m_html = *utf8;
    } else {
        m_utf8 = toUtf8(bytes);
        m_html = m_utf8;
    }
    if (std::optional<QByteArray> kept = withoutSubset(m_html)) {
        m_utf8 = std::move(*kept);
        m_html = m_utf8;
    }
    if (!m_html.data())
        m_html = QByteArrayView("", 0); // an empty part, for the C code that takes its bytes
    m_tangled = nestingWork(m_html) > maxNestingWork;
}

bool HtmlPart::read(XhtmlMarkup& markup) const
{
    if (m_tangled)
        return false;
    const HtmlTextRuns runs(m_textAside ? m_html : QByteArrayView());
    std::optional<GumboArena> arena(std::in_place);
    GumboOutput* output = parse(*arena, runs.isEmpty() ? m_html : runs.parsed());
    const HtmlTextRuns* aside = nullptr;
    if (!runs.isEmpty()) {
        if (everyRunInText(output->document, runs)) {
            aside = &runs;
        } else {
            arena.emplace();
            output = parse(*arena, m_html);
        }
    }
    const auto text = [&markup, aside](QByteArrayView t) {
        if (aside)
            aside->expand(t, [&markup](QByteArrayView piece) { markup.htmlText(piece); });
        else
            markup.htmlText(t);
    };

    // Depth first without recursion: an element, then its children, then its end.
    struct Open {
        const GumboNode* node;
        unsigned next;
        bool element; // the markup was told of it
    };
    const GumboNode* main =
        markup.readsOnlyMainContent() ? PageContent::mainOf(output->document) : nullptr;
    if (main)
        markup.htmlStart("body");
    std::vector<Open> path{{main ? main : output->document, 0, false}};
    while (!path.empty() && !markup.tooLarge()) {
        Open& open = path.back();
        const GumboVector& children = open.node->type == GUMBO_NODE_DOCUMENT
                                          ? open.node->v.document.children
                                          : open.node->v.element.children;
        if (open.next >= children.length) {
            if (open.element)
                markup.htmlEnd(nameOf(open.node->v.element));
            path.pop_back();
            continue;
        }
        const auto* child = static_cast<const GumboNode*>(children.data[open.next++]);
        switch (child->type) {
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            if (PageContent::isChrome(PageContent::marksOf(child), markup.reading()))
                break;
            if (isAddress(child->v.element)) {
                // <name@host> is an e-mail address written bare, no tag: it is kept as the
                // source shows it, and what the parser put inside it is read as if it were not
                // there.
                const GumboStringPiece& tag = child->v.element.original_tag;
                markup.htmlText(QByteArrayView(tag.data, qsizetype(tag.length)));
                path.push_back({child, 0, false});
            } else {
                const GumboAttribute* id = gumbo_get_attribute(&child->v.element.attributes, "id");
                markup.htmlStart(nameOf(child->v.element), id ? QByteArrayView(id->value) : "");
                path.push_back({child, 0, true});
            }
            break;
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_WHITESPACE:
        case GUMBO_NODE_CDATA: text(QByteArrayView(child->v.text.text)); break;
        default: break; // comments
        }
    }
    if (main)
        markup.htmlEnd("body");
    markup.finishPart();
    return !markup.tooLarge();
}

// Beside the HTML reading, not the other markup books: the Kindle reader takes it alone.
namespace BookText {

namespace {

Result readHtml(QByteArrayView bytes, bool mainOnly, const QSet<QByteArray>& ids)
{
    Result r;
    const HtmlPart html(bytes);
    if (html.tooTangled())
        return failed(Problem::TooDeep);
    XhtmlMarkup markup(r.text, maxTextChars);
    markup.leaveOutNavigation();
    if (mainOnly)
        markup.readOnlyMainContent();
    markup.gatherHeadings(3);
    markup.findPlaces(ids);
    if (!html.read(markup))
        return failed(Problem::TooLarge);
    if (ids.isEmpty()) {
        r.contents = markup.headings();
    } else {
        for (auto place = markup.places().cbegin(); place != markup.places().cend(); ++place)
            r.contents.append({0, QString::fromUtf8(place.key()), place.value()});
        std::sort(
            r.contents.begin(), r.contents.end(),
            [](const ContentsEntry& a, const ContentsEntry& b) { return a.offset < b.offset; });
    }
    // A Kindle book's parts are read one by one; their headings' levels are the book's.
    return mainOnly ? finished(std::move(r)) : finishedPart(std::move(r));
}

} // namespace

Result readHtml(QByteArrayView bytes)
{
    return readHtml(bytes, true, {});
}

Result readKindleHtml(QByteArrayView bytes, const QSet<QByteArray>& ids)
{
    return readHtml(bytes, false, ids);
}

} // namespace BookText
