// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any page texts through the PDF text rules: the input as UTF-8, pages parted by form feeds,
// lines by line feeds, each line placed from the top of its page down at a spacing and with a
// jitter of a few points that the first two bytes choose. The running lines found are checked
// against a plain count over all pages, and the book's text against what it was made of.
namespace PdfTextInput {

// Empty when the rules behaved; else what went wrong.
QString run(QByteArrayView input);

} // namespace PdfTextInput
