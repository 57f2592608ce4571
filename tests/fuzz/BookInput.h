// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as a book. FB2: the first byte chooses the size of the pieces the document is read
// in, the rest is the document; the text must not depend on the pieces. Zip: the bytes as an
// EPUB and as a zipped FB2. Either way a book read has some text and one refused has none.
// HTML: the first byte chooses the piece size, the rest is an EPUB's XHTML part, read strictly
// and as HTML, and as the one part of an EPUB. Office: the first byte's lowest bit chooses DOCX
// or ODT and the rest of it the piece size, the rest is the body's XML; read in pieces as in one
// go, its lines end and never stand empty.
// Markdown: the bytes as a file's UTF-8, read twice the same, no longer than the bytes (a tab up to
// four blanks), no NUL
// or lone surrogate.
namespace BookInput {

// Empty when the program behaved; else what went wrong.
QString runFb2(QByteArrayView input);
QString runZip(QByteArrayView input);
QString runHtml(QByteArrayView input);
QString runOffice(QByteArrayView input);
QString runMarkdown(QByteArrayView input);

} // namespace BookInput
