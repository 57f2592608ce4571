// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCursor>
#include <QIcon>

// The program's own pictures: its mouse pointer and its window icon.
class ProgramImages {
public:
    // A 32 x 32 arrow in black and white, its hot spot the top-left pixel.
    static QCursor pointer();
    // The window icon of every window, in the sizes drawn for it.
    static QIcon windowIcon();
};
