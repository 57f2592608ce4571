// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/MarkdownText.h"

#include "books/BookText.h"
#include "books/HtmlEntities.h"

#include <md4c.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>

namespace {

// md4c hands the text over block by block and span by span as it parses; nothing of the
// document is kept here but the text itself.
struct Gathering {
    QString text;
    qint64 maxChars = 0;
    int picture = 0; // inside a picture: its description is no text of the page
    bool code = false;
    BookText::Contents* headings = nullptr;
    bool inHeading = false;

    void lineEnd()
    {
        while (text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u'\n';
    }
    bool atLineStart() const { return text.isEmpty() || text.endsWith(u'\n'); }
    void blank()
    {
        if (!atLineStart() && !text.endsWith(u' '))
            text += u' ';
    }
    void words(QStringView w)
    {
        // What a left-out picture or a task's mark began a line with, the line does not;
        // a code block keeps its indentation.
        if (!code && atLineStart()) {
            qsizetype blanks = 0;
            while (blanks < w.size() && w[blanks].isSpace())
                ++blanks;
            w = w.sliced(blanks);
        }
        text += w;
    }
    void codePoint(char32_t c)
    {
        // CommonMark's rule for a reference to no character.
        if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        words(QStringView(QString::fromUcs4(&c, 1)));
    }
    void entity(QByteArrayView ref)
    {
        // "&name;", "&#123;" or "&#x7B;", as md4c has recognised it.
        const QByteArrayView inner = ref.sliced(1, ref.size() - 2);
        if (inner.startsWith('#')) {
            const bool hex = inner.size() > 1 && (inner[1] == 'x' || inner[1] == 'X');
            const QByteArrayView digits = inner.sliced(hex ? 2 : 1);
            unsigned long value = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
            codePoint(error == std::errc() ? char32_t(std::min(value, 0x110000ul)) : 0);
            return;
        }
        const std::u32string_view chars = htmlEntity(inner);
        if (chars.empty())
            words(QString::fromUtf8(ref));
        else
            words(QString::fromUcs4(chars.data(), qsizetype(chars.size())));
    }
};

// Lines end where blocks do; a table's row is a line, its cells apart by a blank, as a web
// page's are read.
int enterBlock(MD_BLOCKTYPE type, void* detail, void* data)
{
    auto& g = *static_cast<Gathering*>(data);
    switch (type) {
    case MD_BLOCK_CODE:
        g.lineEnd();
        g.code = true;
        break;
    case MD_BLOCK_TH:
    case MD_BLOCK_TD: g.blank(); break;
    case MD_BLOCK_H:
        g.lineEnd();
        if (g.headings && g.headings->size() < BookText::maxContentsEntries) {
            const int level = int(static_cast<const MD_BLOCK_H_DETAIL*>(detail)->level);
            g.headings->append({level - 1, QString(), g.text.size()});
            g.inHeading = true;
        }
        break;
    case MD_BLOCK_DOC:
    case MD_BLOCK_UL:
    case MD_BLOCK_OL:
    case MD_BLOCK_THEAD:
    case MD_BLOCK_TBODY: break;
    default: g.lineEnd(); break;
    }
    return 0;
}

int leaveBlock(MD_BLOCKTYPE type, void*, void* data)
{
    auto& g = *static_cast<Gathering*>(data);
    g.code = false;
    if (type == MD_BLOCK_H && g.inHeading) {
        const qint64 start = g.headings->back().offset;
        g.headings->back().title = g.text.sliced(
            start, std::min<qint64>(g.text.size() - start, 4 * BookText::maxTitleChars));
        g.inHeading = false;
    }
    if (type != MD_BLOCK_TH && type != MD_BLOCK_TD)
        g.lineEnd();
    return 0;
}

int enterSpan(MD_SPANTYPE type, void*, void* data)
{
    if (type == MD_SPAN_IMG)
        ++static_cast<Gathering*>(data)->picture;
    return 0;
}

int leaveSpan(MD_SPANTYPE type, void*, void* data)
{
    if (type == MD_SPAN_IMG)
        --static_cast<Gathering*>(data)->picture;
    return 0;
}

int text(MD_TEXTTYPE type, const MD_CHAR* chars, MD_SIZE size, void* data)
{
    auto& g = *static_cast<Gathering*>(data);
    if (g.picture > 0)
        return 0;
    const QByteArrayView bytes(chars, qsizetype(size));
    switch (type) {
    case MD_TEXT_NORMAL:
    case MD_TEXT_CODE:
    case MD_TEXT_LATEXMATH: {
        // md4c tells each NUL apart, then in code and headings hands it over again with the
        // text after it.
        QString words = QString::fromUtf8(bytes);
        words.remove(QChar(0));
        g.words(words);
        break;
    }
    case MD_TEXT_NULLCHAR: g.codePoint(0); break;
    case MD_TEXT_BR: g.text += u'\n'; break;
    case MD_TEXT_SOFTBR: g.text += u' '; break;
    case MD_TEXT_ENTITY: g.entity(bytes); break;
    case MD_TEXT_HTML: break; // raw HTML is no text of the page
    }
    return g.text.size() > g.maxChars ? 1 : 0;
}

} // namespace

qint64 MarkdownText::mostMarksInABlock(QByteArrayView utf8)
{
    static constexpr std::string_view marking = "[]!&\\*_~`<>@";
    bool marks[256] = {};
    for (const char c : marking)
        marks[static_cast<unsigned char>(c)] = true;
    qint64 most = 0;
    qint64 inBlock = 0;
    bool blankLine = true;
    for (const char c : utf8) {
        if (c == '\n') {
            if (blankLine)
                inBlock = 0;
            blankLine = true;
        } else if (c != ' ' && c != '\t' && c != '\r') {
            blankLine = false;
            if (marks[static_cast<unsigned char>(c)])
                most = std::max(most, ++inBlock);
        }
    }
    return most;
}

std::optional<QString> MarkdownText::read(QByteArrayView utf8, qint64 maxChars,
                                          BookText::Contents* headings)
{
    if (utf8.size() > qsizetype(std::numeric_limits<MD_SIZE>::max()))
        return std::nullopt;
    Gathering g;
    g.maxChars = maxChars;
    g.headings = headings;
    MD_PARSER parser{};
    // GitHub's dialect: pipe tables, struck words, task lists, bare addresses as links.
    parser.flags = MD_DIALECT_GITHUB;
    parser.enter_block = enterBlock;
    parser.leave_block = leaveBlock;
    parser.enter_span = enterSpan;
    parser.leave_span = leaveSpan;
    parser.text = text;
    if (md_parse(utf8.data(), MD_SIZE(utf8.size()), &parser, &g) != 0)
        return std::nullopt;
    g.lineEnd();
    return std::move(g.text);
}

namespace BookText {

Result readMarkdown(QByteArrayView utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    if (MarkdownText::mostMarksInABlock(utf8) > MarkdownText::maxMarksInABlock)
        return failed(Problem::TooLarge);
    Result r;
    std::optional<QString> text = MarkdownText::read(utf8, maxTextChars, &r.contents);
    if (!text)
        return failed(Problem::TooLarge);
    r.text = std::move(*text);
    return finished(std::move(r));
}

} // namespace BookText
