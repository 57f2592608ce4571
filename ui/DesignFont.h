// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design's typeface for every control with text, in every window; fontconfig picks the
// nearest one here.
namespace DesignFont {
inline constexpr const char* face = "MS Sans Serif";
// The main window's controls as built.
inline constexpr int size = 12;
// The help and update-settings windows' controls as built.
inline constexpr double secondarySize = 9.75;
} // namespace DesignFont
