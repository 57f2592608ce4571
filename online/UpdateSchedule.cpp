// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/UpdateSchedule.h"

#include "core/AppState.h"
#include "online/UpdateCheck.h"
#include "online/UpdateRules.h"
#include "platform/Platform.h"

// Puts the stored boxes, the switch count and today's local weekday to UpdateRules at each
// question, while runCheck() tests nothing itself and leaves that to its caller.
bool UpdateSchedule::CheckAtStartDue() const
{
    return UpdateRules::startDue(st.updateChecks, st.l2c, platform.localDate().dayOfWeek());
}

bool UpdateSchedule::CheckAtExitDue() const
{
    return UpdateRules::exitDue(st.updateChecks, st.l2c, platform.localDate().dayOfWeek());
}

void UpdateSchedule::runCheck()
{
    // Fetches first, because the prompt judges the stored value.
    updates.CheckForNewVersion();
    updates.DowloadUpdatesFromWebSite();
}
