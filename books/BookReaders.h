// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

class BookReader;

// The book readers, each loaded from its plugin the first time a book of its formats opens;
// the plugin of a format is the one whose metadata declares it (books/BookFormats).
namespace BookReaders {

// Its reader, loaded now if it was not before; null when no reader plugin declares the format,
// its plugin cannot be loaded or is not the reader of the format.
const BookReader* of(BookText::Format format);
// The book at path by its name's format; CannotOpen for one no reader plugin declares (plain
// text), NoReader when its plugin is missing, ReaderBroken when the file in its place does not
// load or reads other formats.
BookText::Result read(const QString& path, const BookText::Hooks& hooks = {});
// A page or Markdown file already decoded, in UTF-8.
BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format);

} // namespace BookReaders
