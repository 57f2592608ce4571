// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/UpdateCheck.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "online/OnlineSettings.h"
#include "online/VersionRecord.h"
#include "platform/Platform.h"

#include <QFile>
#include <QWidget>

// Asks the update server for its version record and, when that names a newer release than this
// program, offers to open the archive in the browser. CheckNow probes the connection, then
// CheckForNewVersion fills m_chprogver, which DowloadUpdatesFromWebSite reads, so the fetch has to
// come before the prompt. Requests go through waitingFor, which disables the window while they
// run. Once a usable record is held, later checks reuse it.
UpdateCheck::UpdateCheck(QWidget& windowRef, AppState& state, Platform& platformRef)
    : window(windowRef), st(state), platform(platformRef)
{
}

template <typename Call> auto UpdateCheck::waitingFor(Call call)
{
    // The window keeps painting while the server is asked, but takes no input.
    const bool wasEnabled = window.isEnabled();
    window.setEnabled(false);
    const auto result = call();
    // Puts back the state found on entry, so a window that was already disabled stays so.
    window.setEnabled(wasEnabled);
    return result;
}

std::optional<QByteArray> UpdateCheck::fetch(const QUrl& url)
{
    return waitingFor([&] {
        return platform.httpGet(url, OnlineSettings::requestTimeoutMs,
                                OnlineSettings::versionFileLimit);
    });
}

bool UpdateCheck::answers(const QUrl& url)
{
    return waitingFor([&] { return platform.httpAnswers(url, OnlineSettings::requestTimeoutMs); });
}

void UpdateCheck::CheckForNewVersion()
{
    if (m_versionFileRead)
        return;
    // The file is read from memory; one an older run may have left behind goes.
    QFile::remove(st.dataDir() + "vlvers.cvf");
    const QUrl server = OnlineSettings::updateServer();
    if (server.isEmpty())
        return; // no server configured: nothing leaves the machine
    const auto body = fetch(OnlineSettings::at(server, QStringLiteral("/prog/vlvers.cvf")));
    // A failed download reads like an empty file: an empty value.
    if (const auto value = VersionRecord::read(body.value_or(QByteArray())))
        m_chprogver = *value;
    // An empty or non-numeric value counts as release 0 and leaves the flag unset, so the next
    // call asks the server again.
    if (VersionRecord::releaseOf(m_chprogver) > 0)
        m_versionFileRead = true;
}

void UpdateCheck::DowloadUpdatesFromWebSite()
{
    // Returns without a word when there is nothing newer; CheckNow shows its own notice for that
    // case.
    if (!VersionRecord::isNewer(m_chprogver))
        return;
    const Platform::Answer answer =
        platform.messageBox(Texts::newVersion.translated(), Platform::YesNoInformation,
                            Texts::menuUpdateCheck.translated());
    if (answer == Platform::AnswerYes)
        DownloadUpdate();
}

void UpdateCheck::DownloadUpdate()
{
    const QUrl server = OnlineSettings::updateServer();
    if (!server.isEmpty())
        platform.openUrl(OnlineSettings::at(server, QStringLiteral("/prog/Velorn.zip")));
}

void UpdateCheck::CheckNow()
{
    QUrl probe = OnlineSettings::connectionTestPage();
    // Without a test page the update server itself serves as the probe; with neither configured,
    // the notice appears and no request is made.
    if (probe.isEmpty())
        probe = OnlineSettings::updateServer();
    if (probe.isEmpty() || !answers(probe)) {
        platform.messageBox(Texts::notConnected.translated(), Platform::OkInformation,
                            Texts::connectionTitle.translated());
        return;
    }
    // Returns at once if the record was already read, and the comparison below then uses the kept
    // value.
    CheckForNewVersion();
    if (VersionRecord::isNewer(m_chprogver))
        DowloadUpdatesFromWebSite();
    else
        platform.messageBox(Texts::noUpdates.translated(), Platform::OkInformation,
                            Texts::menuUpdateCheck.translated());
}
