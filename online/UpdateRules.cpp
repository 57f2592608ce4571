// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/UpdateRules.h"

#include <algorithm>

namespace UpdateRules {
namespace {
bool todayTicked(const Boxes& boxes, int dayOfWeek)
{
    // The range is tested before indexing: day 0, which Qt gives for an invalid date, would
    // otherwise read the exit box, and day 8 would run past the end.
    return dayOfWeek >= 1 && dayOfWeek <= 7 && boxes[dayBox(dayOfWeek)];
}

bool anyDay(const Boxes& boxes)
{
    // Skips the two time boxes at the front.
    return std::any_of(boxes.begin() + 2, boxes.end(), [](bool b) { return b; });
}
} // namespace

bool startDue(const Boxes& boxes, int switchClicks, int dayOfWeek)
{
    return allowed(switchClicks) && boxes[atStart] && todayTicked(boxes, dayOfWeek);
}

bool exitDue(const Boxes& boxes, int switchClicks, int dayOfWeek)
{
    return allowed(switchClicks) && boxes[atExit] && todayTicked(boxes, dayOfWeek);
}

void completeOnClose(Boxes& boxes, int switchClicks)
{
    if (!allowed(switchClicks))
        return;
    // At most one of the two steps applies, as the first needs a ticked day and the second none;
    // with nothing ticked, nothing changes.
    if (!boxes[atStart] && !boxes[atExit] && anyDay(boxes))
        boxes[atExit] = true;
    if (!anyDay(boxes) && (boxes[atStart] || boxes[atExit]))
        std::fill(boxes.begin() + 2, boxes.end(), true);
}

} // namespace UpdateRules
