#include "profile/ProfileSettings.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <algorithm>

// The table itself lives with the reader and the writer, which share its conversions.

ProfileSettings ProfileSettings::capture(const Form1& f)
{
    ProfileSettings s;
    for (const ProfileSetting& setting : settingsTable)
        setting.capture(f, s);
    return s;
}

bool ProfileSettings::operator==(const ProfileSettings& other) const
{
    return std::ranges::all_of(
        settingsTable, [&](const ProfileSetting& setting) { return setting.same(*this, other); });
}
