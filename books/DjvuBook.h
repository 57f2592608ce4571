// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <functional>

// A DjVu book's text layer through DjVuLibre's ddjvuapi, page by page in order: a line of the
// layer ends a line, and so does the end of a paragraph, a region, a column and a page; a
// contents line's dot leader is left out. A string of the layer that is no UTF-8 is read as
// Latin-1 (older tools wrote such layers). A book none of whose pages has a text layer (a
// scan) is OnlyPagePictures; one that DjVuLibre cannot read, whose pages it cannot get at (a
// file cut off, a page file missing), or whose files are named by paths, is Damaged; a book or
// page file that is no regular file is NotAFile. The hooks are asked between the pages;
// progress counts them.
namespace DjvuBook {

// DjVuLibre holds the whole file while it reads it: a larger one is refused unread.
inline constexpr qint64 maxFileBytes = qint64(1) << 30;

// What the reading hands on as it goes.
struct Sinks {
    // The bytes of all the files the book is made of (an indirect book's pages are files of
    // their own beside its index), once they are known and before any page is read.
    std::function<void(qint64 bytes)> bookBytes;
    // Each page's text in order, ending a line; false ends the reading as TooLarge.
    std::function<bool(const QString& text)> page;
    // The book's outline once its pages are read, each entry at the start of its page's text
    // (offsets in the pages' text joined); not called for a book without one.
    std::function<void(const BookText::Contents& contents)> contents;
};

// The book's pages given to the sinks; None when it was read whole and had text.
BookText::Problem readPages(const QString& path, const BookText::Hooks& hooks, const Sinks& sinks);
// The book's text whole, within BookText::maxTextChars, and its outline.
BookText::Result read(const QString& path, const BookText::Hooks& hooks = {});

} // namespace DjvuBook
