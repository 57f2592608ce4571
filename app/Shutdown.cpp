// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Shutdown.h"

#include "app/reading/ReadingParameters.h"
#include "app/reading/WordMode.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "journal/Journal.h"
#include "online/UpdateSchedule.h"
#include "platform/Platform.h"
#include "profile/ProfileFile.h"
#include "reading/ReadingSession.h"
#include "sources/ClipboardText.h"

#include <QFile>
#include <QWidget>

Shutdown::Shutdown(QWidget& windowRef, AppState& state, Platform& platformRef, Peers peerRefs)
    : window(windowRef), st(state), platform(platformRef), peers(peerRefs)
{
}

void Shutdown::FormUnload()
{
    // A value typed but not confirmed with Enter is neither compared nor saved.
    peers.parameters.IndicationsOfScrollBarsValue();
    ExitFromProgram();
}

void Shutdown::ExitFromProgram()
{
    peers.session.clipboardFile().close();
    QFile::remove(peers.clipboard.filePath());
    if (!st.loggedIn) {
        endProgram();
        return;
    }
    peers.session.pause(ReadingSession::Pause::User);
    peers.places.KeepPlace();
    if (peers.updateSchedule.CheckAtExitDue())
        peers.updateSchedule.runCheck();
    if (st.readingStarted)
        peers.profile.RecordReadInformation();
    if (!st.isNewUser && peers.profile.settingsChanged()) {
        st.savePromptShown = true;
        DataRecord(Texts::savePrompt);
        return;
    }
    if (!st.isNewUser)
        peers.profile.RecordUpdateInformation();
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
        platform.messageBox(prompt, Platform::YesNoQuestion, Texts::closingTitle.translated());
    if (answer == Platform::AnswerYes) {
        peers.profile.DataRecordWrite();
        if (st.isNewUser)
            peers.journal.UserRegistered();
    } else if (st.isNewUser) {
        peers.profile.DeleteProfile();
        peers.places.ForgetUser();
        peers.words.ForgetUser();
    }
    endProgram();
}

void Shutdown::endProgram()
{
    // Off the screen at once; the end of the process closes whatever is still open.
    window.hide();
    platform.endProgram();
}
