// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"
#include "database/BookIdentity.h"

#include <QString>

#include <optional>

// The text read out of a PDF, with its contents, kept in the user's cache so that the book opens
// the next time as fast as a text file of that size. One file per book, named by its identity as
// its places are. A cache that cannot be written is no cache; a damaged file in it is read as none.
namespace PdfCache {

// $XDG_CACHE_HOME/velorn, else ~/.cache/velorn.
QString folder();
// The file the book's text is kept in.
QString fileFor(const QString& folder, const BookIdentity& book);

struct Kept {
    QString text;
    BookText::Contents contents;
};

// The text kept for the book and its contents, whole and unchanged since they were kept;
// nothing otherwise.
std::optional<Kept> find(const QString& folder, const BookIdentity& book);
// Keeps the text and contents for the book, replacing whatever was kept, all or nothing. False
// when the folder or the file cannot be written.
bool keep(const QString& folder, const BookIdentity& book, const QString& text,
          const BookText::Contents& contents = {});

} // namespace PdfCache
