// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QtPlugin>

// What a plugin that reads books gives the program: the text of a file of the formats it was
// loaded for. Any thread; one book per call.
class BookReader {
public:
    virtual ~BookReader() = default;
    // The formats it reads: a plugin found in another's place reads none of that one's.
    virtual bool reads(BookText::Format format) const = 0;
    virtual BookText::Result read(const QString& path, BookText::Format format,
                                  const BookText::Hooks& hooks) const = 0;
    // A page or Markdown file the program decoded by the rules of texts, in UTF-8.
    virtual BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format) const
    {
        Q_UNUSED(utf8)
        Q_UNUSED(format)
        return BookText::failed(BookText::Problem::CannotOpen);
    }
};

#define VelornBookReader_iid "org.example.velorn.BookReader/2"
Q_DECLARE_INTERFACE(BookReader, VelornBookReader_iid)
