// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// Code page 1251, in which the program's own files are written and unmarked texts are read
// before their encoding is known.
namespace CodePage {

// The character of a byte in code page 1251; U+FFFD for 0x98, which has none.
char16_t windows1251(uchar byte);

} // namespace CodePage
