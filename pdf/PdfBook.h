// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PdfText.h"

#include <QString>

#include <functional>

// A PDF book read through Poppler: its pages in order, each in Poppler's own reading order
// (columns one after the other), then the text rules of PdfText. Any thread; one book per call.
namespace PdfBook {

enum class Error {
    None,
    Unreadable,    // the file cannot be read at all
    Damaged,       // not a PDF Poppler can make sense of
    Locked,        // it needs a password to open
    Empty,         // no pages, or nothing on them
    OnlyPictures,  // pages, but no text on any of them (scanned pages)
    HiddenLetters, // text in fonts without a Unicode map, in no code page the rules know
    Cancelled,
};

struct Hooks {
    // Asked between pages (and by Poppler within a long page); true stops the reading.
    std::function<bool()> cancelled;
    // After each page: pages done, pages in the book.
    std::function<void(int done, int pages)> progress;
};

// The outline is read to this many entries, and levels below the top.
inline constexpr qsizetype maxOutlineEntries = 10'000;
inline constexpr int maxOutlineLevel = 7;

// An entry of the book's outline where it comes in the text.
struct ContentsEntry {
    int level = 0;
    QString title;
    qint64 offset = 0;
};

struct Result {
    Error error = Error::None;
    QString text;                  // with line breaks; empty unless error is None
    QList<ContentsEntry> contents; // the outline, in its order
    int pages = 0;
};

// The pages' positioned lines, in order; error as for read.
struct Pages {
    Error error = Error::None;
    PdfText::Book pages;
    QList<PdfText::OutlineEntry> outline;
};
Pages readPages(const QString& path, const Hooks& hooks = {});

Result read(const QString& path, const Hooks& hooks = {});

// For messages in logs and tests; the user's texts are in the program's Texts.
const char* name(Error error);

} // namespace PdfBook
