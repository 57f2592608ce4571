// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

class BookReader;

// The book readers, each loaded from its plugin the first time a book of its formats opens.
namespace BookReaders {

// The plugin that reads the format ("velorn_reader_markup" for EPUB); empty for plain text and PDF.
QString moduleOf(BookText::Format format);
// Its reader, loaded now if it was not before; null when its plugin cannot be loaded or is not
// the reader of the format.
const BookReader* of(BookText::Format format);
// The book at path by its name's format; NoReader when its plugin is missing, ReaderBroken
// when the file in its place does not load or reads other formats.
BookText::Result read(const QString& path, const BookText::Hooks& hooks = {});
// A page or Markdown file already decoded, in UTF-8.
BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format);

} // namespace BookReaders
