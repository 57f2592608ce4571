// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"

#include <QByteArray>
#include <QUrl>

#include <optional>

struct AppState;
class Platform;
class QWidget;

// The version check against the update server, its prompt, and handing the release to the
// browser.
class UpdateCheck {
public:
    UpdateCheck(QWidget& windowRef, AppState& state, Platform& platformRef);

    // Reads the server's version file once a run; a failure leaves nothing behind and the next
    // check tries again.
    void CheckForNewVersion();
    // Asks whether to download a newer release, and hands it to the browser on Yes.
    void DowloadUpdatesFromWebSite();
    // Opens the release archive in the browser.
    void DownloadUpdate();
    // The check by hand: is the computer online, then the check with its prompt or a notice.
    void CheckNow();

    // Whether this run read the server's version file.
    bool versionFileRead() const { return m_versionFileRead; }

private:
    // Runs a call to the server with the main window closed to input meanwhile.
    template <typename Call> auto waitingFor(Call call);
    std::optional<QByteArray> fetch(const QUrl& url);
    bool answers(const QUrl& url);

    QWidget& window; // closed to input while the server is asked
    AppState& st;
    Platform& platform;
    ProfileRecord::Value m_chprogver; // the version record the server gave, read once a run
    bool m_versionFileRead = false;
};
