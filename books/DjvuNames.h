// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

class QIODevice;

// The names a DjVu gives its files by (its directory's ids, the pages an old index lists in an
// NDIR chunk) are made into URLs by DjVuLibre, which tidies a URL's path in a loop that never
// ends when the path climbs above its root ("/../y", "http://x/../y", or "../../y" beside the
// document). A file's name is a plain name: one that holds a path is refused before DjVuLibre
// makes a URL of it.
namespace DjvuNames {

// A name without a path: not empty, no '/' or '\', not "." or "..".
bool isPlain(QByteArrayView name);
// Whether every NDIR chunk of the file, at any depth, names plain names only; a file whose
// chunks do not add up is left to DjVuLibre to find damaged. Reads from the start; the
// device's place is anywhere after.
bool namesArePlain(QIODevice& file);

} // namespace DjvuNames
