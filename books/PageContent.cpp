// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/PageContent.h"

#include "books/MarkupScanner.h"

#include <gumbo.h>

#include <initializer_list>
#include <vector>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A list of words parted by blanks, as role and class are, holds one of the words.
bool holdsWord(QByteArrayView list, std::initializer_list<const char*> words)
{
    qsizetype at = 0;
    while (at < list.size()) {
        while (at < list.size() && isBlank(list[at]))
            ++at;
        qsizetype end = at;
        while (end < list.size() && !isBlank(list[end]))
            ++end;
        // Whole words are compared, not parts of them: "note NavHeader" holds "navheader", while
        // "navheaders" does not. Blanks at the end of the list leave an empty token, which matches
        // nothing.
        const QByteArrayView token = list.sliced(at, end - at);
        for (const char* w : words)
            if (!token.isEmpty() && token.compare(w, Qt::CaseInsensitive) == 0)
                return true;
        at = end;
    }
    return false;
}

bool isElement(const GumboNode* node)
{
    // Gumbo keeps a template's data in v.element too, so marksOf and mainOf can take both kinds
    // alike.
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

QByteArrayView attribute(const GumboElement& e, const char* name)
{
    const GumboAttribute* a = gumbo_get_attribute(&e.attributes, name);
    // A missing attribute becomes an empty view, in which holdsWord finds no word.
    return a ? QByteArrayView(a->value) : QByteArrayView();
}

} // namespace

namespace PageContent {

bool isChrome(const Marks& e, Reading reading)
{
    const QByteArrayView name = MarkupScanner::localName(e.name);
    if (reading == Reading::Page &&
        (name.compare("nav", Qt::CaseInsensitive) == 0 || holdsWord(e.role, {"complementary"})))
        return true;
    if (holdsWord(e.role, {"navigation", "search"}) || holdsWord(e.ariaHidden, {"true"}))
        return true;
    // The box classes count on a div alone, and a div is settled here, so the permalink test below
    // is left to links.
    if (name.compare("div", Qt::CaseInsensitive) == 0)
        return holdsWord(e.classes, {"navheader", "navfooter", "sphinxsidebar"});
    return name.compare("a", Qt::CaseInsensitive) == 0 && holdsWord(e.classes, {"headerlink"});
}

bool isMain(const Marks& e)
{
    return MarkupScanner::localName(e.name).compare("main", Qt::CaseInsensitive) == 0 ||
           holdsWord(e.role, {"main"});
}

// The node must be an element or a template, since v is a union. The marks are views into the tree
// and the parsed source, so both must outlive them.
Marks marksOf(const GumboNode* node)
{
    const GumboElement& e = node->v.element;
    Marks m{QByteArrayView(), attribute(e, "role"), attribute(e, "class"),
            attribute(e, "aria-hidden")};
    if (e.tag != GUMBO_TAG_UNKNOWN) {
        m.name = QByteArrayView(gumbo_normalized_tagname(e.tag));
    } else {
        // Gumbo has no name for an unknown tag, so it is cut from the source. The call narrows the
        // piece in place, hence the copy: <x:y id="a"> becomes x:y.
        GumboStringPiece piece = e.original_tag;
        gumbo_tag_from_original_text(&piece);
        m.name = QByteArrayView(piece.data, qsizetype(piece.length));
    }
    return m;
}

const GumboNode* mainOf(const GumboNode* document)
{
    const GumboNode* article = nullptr;
    int articles = 0;
    // Depth first in document order, without recursion; chrome is not looked into.
    std::vector<const GumboNode*> stack{document};
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        const GumboVector* children = &node->v.document.children;
        if (node != document) {
            const Marks m = marksOf(node);
            // Chrome is tested before main, so a main element that is hidden, or lies inside a
            // menu, is not chosen.
            if (isChrome(m, Reading::Page))
                continue;
            if (isMain(m))
                return node;
            // The search goes on after an article, because a main element further down still wins
            // over it.
            if (node->v.element.tag == GUMBO_TAG_ARTICLE && ++articles == 1)
                article = node;
            children = &node->v.element.children;
        }
        // Children are pushed last to first, so that the first is popped next and document order
        // holds.
        for (unsigned i = children->length; i-- > 0;) {
            const auto* child = static_cast<const GumboNode*>(children->data[i]);
            if (isElement(child))
                stack.push_back(child);
        }
    }
    // With two or more articles, nested ones included, none stands for the whole page, so the
    // answer is null.
    return articles == 1 ? article : nullptr;
}

} // namespace PageContent
