// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

struct GumboInternalNode;

// What of a web page or a book's part is its text, by the marks documentation generators
// (Sphinx, DocBook) and sites give the parts of a page: the main content when a saved page names
// it, and never the menus, search boxes, sidebars and permalink marks around it.
namespace PageContent {

// An element's name and the attributes that tell what it is for.
struct Marks {
    QByteArrayView name;
    QByteArrayView role;
    QByteArrayView classes;
    QByteArrayView ariaHidden;
};

enum class Reading {
    BookPart, // an EPUB's part: a box of role "complementary" and a <nav> are the book's text
    Page,     // a saved page or a Kindle book's part: they are not
};

// Whether the element, with all inside it, is chrome rather than text: of role navigation or
// search, hidden from readers (aria-hidden="true"), DocBook's div.navheader and div.navfooter,
// Sphinx's div.sphinxsidebar and its permalink marks (a.headerlink, a "¶"); in a page also
// <nav> and role "complementary".
bool isChrome(const Marks& element, Reading reading);
// Whether the element is a page's main content: <main>, or of role "main".
bool isMain(const Marks& element);

// The same for Gumbo's tree: an element's marks.
Marks marksOf(const GumboInternalNode* element);
// The saved page's main content: the first main element outside chrome, else its one
// <article>; null when it names none, and all of its body is read.
const GumboInternalNode* mainOf(const GumboInternalNode* document);

} // namespace PageContent
