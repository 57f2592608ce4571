// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/MarkdownText.h"

#include "books/BookText.h"

#include <cmark.h>

#include <memory>

namespace {

// Turns Markdown into plain text by walking cmark's parsed tree in one loop of enter and exit
// events. Literal text is appended to a single string, while block starts and ends close the
// current line through a shared helper. The entry point drops a byte order mark, sets the size
// bound and reports a refused read as TooLarge.
struct FreeNode {
    void operator()(cmark_node* n) const { cmark_node_free(n); }
};
struct FreeIter {
    void operator()(cmark_iter* i) const { cmark_iter_free(i); }
};

bool endsALine(cmark_node_type type)
{
    switch (type) {
    case CMARK_NODE_PARAGRAPH:
    case CMARK_NODE_HEADING:
    case CMARK_NODE_CODE_BLOCK:
    case CMARK_NODE_THEMATIC_BREAK: return true;
    default: return false;
    }
}

} // namespace

std::optional<QString> MarkdownText::read(QByteArrayView utf8, qint64 maxChars)
{
    const std::unique_ptr<cmark_node, FreeNode> document(
        cmark_parse_document(utf8.data(), size_t(utf8.size()), CMARK_OPT_DEFAULT));
    if (!document)
        return std::nullopt;
    // Declared after the document, so the iterator is freed before the tree it walks.
    const std::unique_ptr<cmark_iter, FreeIter> it(cmark_iter_new(document.get()));
    QString text;
    int skipped = 0; // inside a picture: its description is no text of the page
    // Closing a line twice adds nothing: a list item and the paragraph inside it both call this,
    // yet no blank line appears between them.
    const auto lineEnd = [&] {
        while (text.endsWith(u' '))
            text.chop(1);
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            text += u'\n';
    };
    for (cmark_event_type ev; (ev = cmark_iter_next(it.get())) != CMARK_EVENT_DONE;) {
        cmark_node* node = cmark_iter_get_node(it.get());
        const cmark_node_type type = cmark_node_get_type(node);
        if (type == CMARK_NODE_IMAGE) {
            // A depth, not a flag: with a picture inside another's description it goes 1, 2, 1, 0,
            // so the rest of the outer description stays skipped.
            skipped += ev == CMARK_EVENT_ENTER ? 1 : -1;
            continue;
        }
        if (skipped > 0)
            continue;
        if (ev == CMARK_EVENT_EXIT) {
            if (endsALine(type))
                lineEnd();
            continue;
        }
        switch (type) {
        case CMARK_NODE_TEXT:
        case CMARK_NODE_CODE: {
            QString words = QString::fromUtf8(cmark_node_get_literal(node));
            // What a left-out picture began a line with, the line does not.
            if (text.isEmpty() || text.endsWith(u'\n')) {
                qsizetype blanks = 0;
                while (blanks < words.size() && words[blanks].isSpace())
                    ++blanks;
                words.remove(0, blanks);
            }
            text += words;
            break;
        }
        case CMARK_NODE_CODE_BLOCK:
            lineEnd();
            text += QString::fromUtf8(cmark_node_get_literal(node));
            break;
        case CMARK_NODE_SOFTBREAK: text += u' '; break;
        case CMARK_NODE_LINEBREAK: text += u'\n'; break;
        case CMARK_NODE_ITEM:
        case CMARK_NODE_HEADING:
        case CMARK_NODE_PARAGRAPH: lineEnd(); break;
        default: break; // raw HTML and the containers give no text of their own
        }
        // Tested after the node is appended, so the string can overshoot by one node before the
        // read is refused; exactly maxChars still passes.
        if (text.size() > maxChars)
            return std::nullopt;
    }
    lineEnd();
    return text;
}

namespace BookText {

Result readMarkdown(QByteArrayView utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8 = utf8.sliced(3);
    std::optional<QString> text = MarkdownText::read(utf8, maxTextChars);
    if (!text)
        return failed(Problem::TooLarge);
    Result r;
    r.text = std::move(*text);
    return finished(std::move(r));
}

} // namespace BookText
