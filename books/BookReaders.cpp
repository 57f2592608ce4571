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
    const BookReader* reader = module.isEmpty() ? nullptr : Modules::get<BookReader>(module);
    return reader && reader->reads(format) ? reader : nullptr;
}

namespace {
// Why the format has no reader: its plugin is missing, or what stands in its place is not it.
BookText::Result noReader(BookText::Format format)
{
    return BookText::failed(Modules::installed(moduleOf(format)) ? BookText::Problem::ReaderBroken
                                                                 : BookText::Problem::NoReader);
}
} // namespace

BookText::Result read(const QString& path, const BookText::Hooks& hooks)
{
    const BookText::Format format = BookText::formatOf(path);
    if (moduleOf(format).isEmpty())
        return BookText::failed(BookText::Problem::CannotOpen);
    const BookReader* reader = of(format);
    return reader ? reader->read(path, format, hooks) : noReader(format);
}

BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format)
{
    const BookReader* reader = of(format);
    return reader ? reader->readDecoded(utf8, format) : noReader(format);
}

} // namespace BookReaders
