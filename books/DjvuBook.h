// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

// A DjVu book's text layer through DjVuLibre's ddjvuapi, page by page in order: a line of the
// layer ends a line, and so does the end of a paragraph, a region, a column and a page. A book
// none of whose pages has a text layer (a scan) is OnlyPagePictures; one that DjVuLibre cannot
// read, or whose pages it cannot get at (a file cut off), is Damaged. The hooks are asked
// between the pages; progress counts them.
namespace DjvuBook {

// DjVuLibre holds the whole file while it reads it: a larger one is refused unread.
inline constexpr qint64 maxFileBytes = qint64(1) << 30;

BookText::Result read(const QString& path, const BookText::Hooks& hooks = {});

} // namespace DjvuBook
