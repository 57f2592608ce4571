// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct AppState;
struct LoginControls;
struct ParameterControls;
struct ReadingControls;
class ColourCustomisation;
class FontCustomisation;
class Panels;
class Platform;
class ProfileFile;
class ReadingParameters;
class ReadingSession;
class Startup;
class TextFieldPlacement;
class UpdateSchedule;

// Enter in the name field: the user's name, the reading defaults, and the field turned into
// the reading field.
class Login {
public:
    struct Peers {
        ProfileFile& profile;
        ColourCustomisation& colours;
        FontCustomisation& fonts;
        ReadingParameters& parameters;
        TextFieldPlacement& placement;
        Panels& panels;
        Startup& startup;
        UpdateSchedule& updateSchedule;
    };
    Login(const LoginControls& controls, const ReadingControls& readingControls,
          const ParameterControls& parameterControls, AppState& state, ReadingSession& session,
          Platform& platformRef, Peers peerRefs);

    // Enter in the name field: logs the user in, once.
    void Text1KeyPressEnter();

private:
    const LoginControls& ui;
    const ReadingControls& readingUi;      // the name field becomes the reading field
    const ParameterControls& parametersUi; // the bars take the user's ranges
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
};
