// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReaders.h"

#include "books/BookFormats.h"
#include "books/BookReader.h"
#include "platform/Modules.h"

namespace BookReaders {

namespace {

// The reader plugin that declares the format; empty for none.
QString moduleOf(BookText::Format format)
{
    if (format == BookText::Format::PlainText)
        return {};
    for (const BookFormats::Format& f : BookFormats::all())
        if (BookText::formatNamed(f.id) == format)
            return f.module;
    return {};
}

} // namespace

const BookReader* of(BookText::Format format)
{
    const QString module = moduleOf(format);
    return module.isEmpty() ? nullptr : Modules::get<BookReader>(module);
}

BookText::Result read(const QString& path, const BookText::Hooks& hooks)
{
    const BookText::Format format = BookText::formatOf(path);
    if (moduleOf(format).isEmpty())
        return BookText::failed(BookText::Problem::CannotOpen);
    const BookReader* reader = of(format);
    return reader ? reader->read(path, format, hooks)
                  : BookText::failed(BookText::Problem::NoReader);
}

BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format)
{
    const BookReader* reader = of(format);
    return reader ? reader->readDecoded(utf8, format)
                  : BookText::failed(BookText::Problem::NoReader);
}

} // namespace BookReaders
