// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ColourReference.h"
#include "ui/DesignFont.h"
#include "widgets/ControlColours.h"

// What the main window is built with, and what the login sets before a profile may replace it.
namespace DesignValues {

using ColourReference::rgb;

inline constexpr const char* face = DesignFont::face;
inline constexpr int fontSize = DesignFont::size;

// Colour references of the controls as built.
inline constexpr qint32 white = rgb(0xFF, 0xFF, 0xFF);
inline constexpr qint32 black = rgb(0x00, 0x00, 0x00);
inline constexpr qint32 hint = rgb(0x80, 0x00, 0x40);
inline constexpr qint32 indication = rgb(0xC0, 0x00, 0x00);
inline constexpr qint32 windowBack = white;
inline constexpr qint32 panelBack = white;
inline constexpr qint32 drive1Back = rgb(0xFF, 0x95, 0x95);
inline constexpr qint32 dir1Back = rgb(0xCC, 0xFF, 0xCC);
inline constexpr qint32 file1Back = rgb(0xFF, 0xFF, 0xD7);
inline constexpr qint32 text1Back = rgb(0xEF, 0xEF, 0xEF);
inline constexpr qint32 entryBack = white;
inline constexpr qint32 caption = black;
// The desktop's own text colour, kept as such so that the profile stores it that way.
inline constexpr qint32 indicationText = ControlColours::windowText;

// The scroll bars as built: the values that the labels beside them show.
inline constexpr int intervalMinimum = 10;
inline constexpr int intervalMaximum = 5000;
inline constexpr int intervalShown = 10;
inline constexpr int symbolsMinimum = 10;
inline constexpr int symbolsMaximum = 1200;
inline constexpr int symbolsShown = 45;

// The login's defaults.
namespace AtLogin {
inline constexpr int fixedInterval = 100;
inline constexpr int intervalPageStep = 10;
inline constexpr int symbolsPageStep = 20;
inline constexpr int singleStep = 1;
inline constexpr int text1Size = fontSize;
inline constexpr int randomInterval = 300;
inline constexpr int randomSymbols = 30;
inline constexpr int fixedSymbols = 45;
} // namespace AtLogin

} // namespace DesignValues
