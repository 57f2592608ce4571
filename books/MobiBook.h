// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

// A Kindle book's text through libmobi: a MOBI of the old kind (KF7), an AZW3 (KF8) or a joint
// MOBI, whose KF8 part is read. Its HTML parts are read in order as a saved web page is, in
// the book's encoding (cp1252 or UTF-8). A book with DRM is Encrypted, a file that is no Kindle
// book or one cut off is Damaged. The hooks are asked between the parts; progress counts them.
namespace MobiBook {

// A larger file is refused before it is read: no Kindle book comes near it.
inline constexpr qint64 maxFileBytes = qint64(1) << 30;

BookText::Result read(const QString& path, const BookText::Hooks& hooks = {});

// Whether the headers libmobi trusts fit a file of `size` bytes: the Palm database's records
// lie in order inside it, and the text record 0 claims is no more than they can unpack to.
// `head` is the file's start, as much as there is of its first 64 KiB and its record table.
bool headersFit(QByteArrayView head, qint64 size);
// What the text of a file of `size` bytes may unpack to: PalmDOC packs text to half at best,
// the Huffman scheme to a third.
qint64 textBound(qint64 size);

} // namespace MobiBook
