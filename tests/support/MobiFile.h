// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace BookFiles {

// A MOBI of the old kind (KF7) holding `html`, UTF-8 markup, in PalmDOC-compressed text
// records of 4 KiB as Kindle books keep their text: a book of any size without calibre.
QByteArray mobi(const QByteArray& html, const QByteArray& title = "Book");

} // namespace BookFiles
