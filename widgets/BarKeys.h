// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAbstractSlider;

// A horizontal bar that sets a value takes the keys as a slider does: Right and Up give more,
// Left and Down less, by its single step; Page Up and Page Down by its page step; Home and End
// its ends. A scroll bar of Qt's turns Right and Left the other way, as it scrolls a view; the
// wheel is left as it is.
namespace BarKeys {

void follow(QAbstractSlider* bar);

} // namespace BarKeys
