// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/ProfileSettings.h"

#include <algorithm>

// The table itself lives with the reader and the writer, which share its conversions.

ProfileSettings ProfileSettings::capture(const MainControls& ui, ReadingSession& session)
{
    ProfileSettings s;
    for (const ProfileSetting& setting : settingsTable)
        setting.capture({ui, session}, s);
    return s;
}

bool ProfileSettings::operator==(const ProfileSettings& other) const
{
    return std::ranges::all_of(
        settingsTable, [&](const ProfileSetting& setting) { return setting.same(*this, other); });
}
