// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

#include <QByteArrayView>

#include <memory>

class QIODevice;

// An RTF document as the text its reader sees: paragraphs, line breaks and table rows each end
// a line, cells are parted by a blank. The font table, colours, styles, document information,
// pictures, objects, headers and footers, notes, comments, field codes (not their results),
// bookmarks, index and contents entries, hidden text and any group marked \* are left out.
// Bytes written as \'hh or 8-bit text are read in the code page of their font's charset, else
// of the document's \ansicpg (or \ansi, \mac, \pc, \pca). Debian 12 has no maintained RTF
// library, hence a reader of our own; it never recurses and holds only the text.
namespace RtfText {

// Streams the device in blocks of blockSize; the text does not depend on blockSize.
BookText::Result read(QIODevice& device, qint64 blockSize = 1024 * 1024);
BookText::Result read(QByteArrayView rtf);

// The reading behind both, fed the document piece by piece.
class Reader {
public:
    explicit Reader(qint64 maxChars = BookText::maxTextChars);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // Takes the next bytes; false once the rest need not be given: the document's outer group
    // has closed, or it cannot be read on.
    bool feed(QByteArrayView bytes);
    // The text once every byte is given; what an unclosed group held is kept.
    BookText::Result finish();

    // Groups nested deeper than this share the state of the deepest one kept.
    static constexpr int maxDepth = 1000;

private:
    class Parser;
    std::unique_ptr<Parser> m_parser;
};

} // namespace RtfText
