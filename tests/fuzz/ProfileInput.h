// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as a user's profile, logged in with the way the login reads it: a real main window
// on the scripted desktop, made at the first call (a QApplication must exist by then).
namespace ProfileInput {

// Empty when the program behaved; else what went wrong.
QString run(QByteArrayView bytes);
// Whether the profile of the last run was loaded.
bool loaded();

} // namespace ProfileInput
