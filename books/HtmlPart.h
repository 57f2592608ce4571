// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

class XhtmlMarkup;

// An XHTML part that is not well-formed XML, read as a browser reads HTML (Gumbo, an HTML5
// parser): its tree is handed to `markup` element by element and text by text, so that the
// text follows the same rules as the strict reading's. The encoding is the byte order mark's,
// the XML declaration's or the meta element's, else UTF-8. False when the text grows past the
// markup's bound.
bool readHtmlPart(QByteArrayView bytes, XhtmlMarkup& markup);
