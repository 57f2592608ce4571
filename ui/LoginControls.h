// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class ClickLabel;

// What the login shows before the working surface: the language choice and the name prompt.
struct LoginControls {
    ClickLabel* Label18 = nullptr; // name prompt
    ClickLabel* Label12 = nullptr; // Russian language choice
    ClickLabel* Label13 = nullptr; // English language choice
    ClickLabel* Label1 = nullptr;  // hidden stage marker
};
