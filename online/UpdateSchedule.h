// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
class Platform;
class UpdateCheck;

// Whether the user's schedule calls for an update check now, by today's weekday.
class UpdateSchedule {
public:
    UpdateSchedule(const AppState& state, Platform& platformRef, UpdateCheck& updatesRef)
        : st(state), platform(platformRef), updates(updatesRef)
    {
    }

    bool CheckAtStartDue() const;
    bool CheckAtExitDue() const;
    // A due check and its prompt.
    void runCheck();

private:
    const AppState& st;
    Platform& platform;
    UpdateCheck& updates;
};
