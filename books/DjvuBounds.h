// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"

// What the DjVu reader's own process (velorn-djvu-text) may take for a book of so many bytes
// (all its files: an indirect book's pages are files beside its index). DjVuLibre gives the
// text layers of a 4 MB book in 0.3 s and 200 MB of address space, most of it its threads'
// reserves; the bounds leave a machine many times slower room, and stop a file that makes it
// loop or swell.
namespace DjvuBounds {

inline constexpr qint64 mebibyte = 1024 * 1024;

// Wall-clock time: five seconds, and one more for each MiB.
constexpr qint64 timeMs(qint64 bytes)
{
    return 5000 + bytes * 1000 / mebibyte;
}
// Processor time, for when the program cannot watch the clock (stopped): twice the wall
// clock's, as two of DjVuLibre's threads may run at once.
constexpr qint64 cpuSeconds(qint64 bytes)
{
    return 2 * (timeMs(bytes) / 1000 + 1);
}
// Address space: the libraries and threads, and four times the book.
constexpr qint64 memoryBytes(qint64 bytes)
{
    return 512 * mebibyte + 4 * bytes;
}
// Whether the address space is bound at all: a sanitizer reserves terabytes of it for its
// shadow, and no bound holds that.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool boundsAddressSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool boundsAddressSpace = false;
#else
inline constexpr bool boundsAddressSpace = true;
#endif
#else
inline constexpr bool boundsAddressSpace = true;
#endif
// The text in UTF-8: no UTF-16 unit takes more than three bytes.
inline constexpr qint64 maxTextBytes = 3 * BookText::maxTextChars;
// What is kept of what the process writes to standard error that is not yet a whole line.
inline constexpr qint64 maxErrorBytes = 4096;

} // namespace DjvuBounds
