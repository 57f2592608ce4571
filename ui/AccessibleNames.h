// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct MainControls;

// The names and descriptions a screen reader gives the main window's controls, in the language
// installed: a bar or a box by what it sets, a list by what it chooses.
namespace AccessibleNames {

// Before the login the field is the name box, and is named so.
void apply(const MainControls& ui, bool loggedIn);

} // namespace AccessibleNames
