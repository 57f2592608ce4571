// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReaders.h"

#include "books/BookReader.h"
#include "platform/Modules.h"

namespace BookReaders {

QString moduleOf(BookText::Format format)
{
    using F = BookText::Format;
    switch (format) {
    case F::Fb2:
    case F::ZippedFb2:
    case F::Epub:
    case F::Html: return QStringLiteral("velorn_reader_markup");
    case F::Docx:
    case F::Odt: return QStringLiteral("velorn_reader_office");
    case F::Markdown: return QStringLiteral("velorn_reader_markdown");
    case F::Mobi: return QStringLiteral("velorn_reader_kindle");
    case F::Djvu: return QStringLiteral("velorn_reader_djvu");
    case F::Rtf: return QStringLiteral("velorn_reader_rtf");
    case F::PlainText:
    case F::Pdf: break;
    }
    return {};
}

const BookReader* of(BookText::Format format)
{
    const QString module = moduleOf(format);
    QObject* root = module.isEmpty() ? nullptr : Modules::load(module);
    const BookReader* reader = qobject_cast<BookReader*>(root);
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
