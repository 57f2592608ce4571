// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The design's places and sizes of the reading field that the rules use, in twips of the screen
// the design was drawn on; the rules scale most of them by the screen.
namespace DesignSizes {
// Where the field stands at start and after a file is chosen.
inline constexpr int fieldLeft = 4080;
inline constexpr int fieldTop = 4920;
inline constexpr int fieldWidth = 7200;
// The field's height while the name is typed, the same on every screen.
inline constexpr int nameEntryHeight = 420;
// Each line of the field is this high, whatever its font; it holds this many characters.
inline constexpr int lineHeight = 330;
inline constexpr int lineSymbols = 50;
// The vertical middle of the centre place.
inline constexpr int centreMiddle = 5085;
// How far a dragged field may go in fixed mode.
inline constexpr int lowestBottom = 10780;
inline constexpr int highestTop = 50;
inline constexpr int leftmostLeft = 50;
inline constexpr int rightMargin = 130;
// In accidental mode the field lands anywhere inside this area.
inline constexpr int accidentalHeight = 10950;
inline constexpr int accidentalWidth = 15260;
} // namespace DesignSizes
