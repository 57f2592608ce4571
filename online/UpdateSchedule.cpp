#include "online/UpdateSchedule.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "online/UpdateRules.h"
#include "platform/Platform.h"

bool UpdateSchedule::CheckAtStartDue() const
{
    return UpdateRules::startDue(f.st.updateChecks, f.st.l2c, f.platform.localDate().dayOfWeek());
}

bool UpdateSchedule::CheckAtExitDue() const
{
    return UpdateRules::exitDue(f.st.updateChecks, f.st.l2c, f.platform.localDate().dayOfWeek());
}

void UpdateSchedule::runCheck()
{
    f.updates.CheckForNewVersion();
    f.updates.DowloadUpdatesFromWebSite();
}
