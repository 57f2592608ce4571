// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Positions and sizes are kept in twips: 1440 to the inch, whatever the screen.
namespace Twips {
constexpr double perInch = 1440.0;

inline double perPixel(double logicalDpi)
{
    return logicalDpi > 0 ? perInch / logicalDpi : 15.0;
}
} // namespace Twips
