// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QtGlobal>

#include <optional>

class QWidget;

// Colours as the program keeps and stores them: 32-bit references, 0x00BBGGRR for a chosen
// colour, or a system colour (top bit set, its index in the low byte) that follows the desktop's
// palette. A control keeps its reference next to its palette, so what was set reads back
// unchanged.
namespace ControlColours {

inline constexpr qint32 windowText = qint32(0x80000008u);

// The colour a reference stands for now; nothing for a value that is no colour.
std::optional<QColor> resolve(qint32 ref);

qint32 backColour(const QWidget* w);
qint32 textColour(const QWidget* w);
// False, and nothing changed, for a value that is no colour.
bool setBackColour(QWidget* w, qint32 ref);
// A desktop text colour (a system reference) that cannot be read on the control's ground shows
// black or white instead; the reference kept is still the one set.
bool setTextColour(QWidget* w, qint32 ref);
// After the control's ground changed: a desktop text colour is chosen against it again.
void followGround(QWidget* w);
// The control keeps the colours it shows now, its frame and arrows included, whatever its
// window or panel takes later.
void keepColours(QWidget* w);

} // namespace ControlColours
