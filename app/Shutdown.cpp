#include "app/Shutdown.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "platform/Platform.h"
#include "profile/ProfileSettings.h"

#include <QFile>

Shutdown::Shutdown(Form1& form) : f(form), st(form.st) {}

void Shutdown::FormUnload()
{
    // A value typed but not confirmed with Enter is neither compared nor saved.
    f.parameters.IndicationsOfScrollBarsValue();
    ExitFromProgram();
}

void Shutdown::ExitFromProgram()
{
    st.file3.close();
    QFile::remove(f.clipboard.filePath());
    if (!st.loggedIn) {
        endProgram();
        return;
    }
    f.reading.StopTimers();
    if (f.updateSchedule.CheckAtExitDue())
        f.updateSchedule.runCheck();
    if (st.readingStarted)
        f.profile.RecordReadInformation();
    if (!st.isNewUser && ProfileSettings::capture(f) != st.loadedSettings) {
        st.savePromptShown = true;
        DataRecord(Texts::savePrompt);
        return;
    }
    if (!st.isNewUser)
        f.profile.RecordUpdateInformation();
    // A file that could not be read stays, so its name is not offered.
    if (st.isNewUser && !st.savePromptShown && !st.profileLeftAlone) {
        DataRecord(Texts::registerPrompt);
        return;
    }
    endProgram();
}

void Shutdown::DataRecord(const Text& question)
{
    const QString prompt = question.translated() + st.userName + Texts::promptEnd.translated();
    const Platform::Answer answer =
        f.platform.messageBox(prompt, Platform::YesNoQuestion, Texts::closingTitle.translated());
    if (answer == Platform::AnswerYes)
        f.profile.DataRecordWrite();
    else if (st.isNewUser)
        f.profile.DeleteProfile();
    endProgram();
}

void Shutdown::endProgram()
{
    // Off the screen at once; the end of the process closes whatever is still open.
    f.hide();
    f.platform.endProgram();
}
