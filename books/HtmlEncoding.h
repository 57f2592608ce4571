// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The encoding a page or an XHTML part tells of itself, read before any parser sees it.
namespace HtmlEncoding {

// How far into the bytes a declaration is looked for.
inline constexpr qsizetype declarationBytes = 1024;
// The name in the XML declaration or the meta element, as a browser takes it: UTF-16 named in
// ASCII bytes is UTF-8, UTF-7 and encodings that are not ASCII in ASCII bytes are passed over;
// empty when there is none.
QByteArray name(QByteArrayView bytes);
// Whether the bytes tell their encoding: a byte order mark, an XML declaration's or a meta
// element's.
bool declares(QByteArrayView bytes);

} // namespace HtmlEncoding
