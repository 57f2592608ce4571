// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>

// When the update check is due, by the user's boxes: at start, at exit, then Monday to Sunday.
namespace UpdateRules {

using Boxes = std::array<bool, 9>;
inline constexpr int atStart = 0;
inline constexpr int atExit = 1;
// The box of a weekday, 1 = Monday .. 7 = Sunday.
constexpr int dayBox(int dayOfWeek)
{
    return 1 + dayOfWeek;
}

// Checks are allowed while the allow/restrict switch was clicked an even number of times.
constexpr bool allowed(int switchClicks)
{
    return switchClicks % 2 == 0;
}

bool startDue(const Boxes& boxes, int switchClicks, int dayOfWeek);
bool exitDue(const Boxes& boxes, int switchClicks, int dayOfWeek);

// What closing the settings window makes of the boxes: days without a time mean at exit, a time
// without days means every day.
void completeOnClose(Boxes& boxes, int switchClicks);

} // namespace UpdateRules
