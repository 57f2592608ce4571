// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
struct ReadingControls;
class ClipboardText;
class Layout;
class Platform;
class UpdateSchedule;

// What happens once when the main window is created.
class Startup {
public:
    struct Peers {
        ClipboardText& clipboard;
        Layout& layout;
        UpdateSchedule& updateSchedule;
    };
    Startup(const ReadingControls& controls, AppState& state, Platform& platformRef,
            Peers peerRefs);

    // Data folder, screen size, layout; the steps run once, errors skipped.
    void FormLoad();
    // From the login on, neither the reading field nor the help text shows a caret.
    void HideCarets();

private:
    const ReadingControls& ui;
    AppState& st;
    Platform& platform;
    const Peers peers;
};
