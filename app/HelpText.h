// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The texts of the help window, broken into lines that fit its box.
namespace HelpText {
// The longest line, in characters; a sub-item's lines, after their tab, are shorter by the
// room the tab takes.
inline constexpr int lineLength = 55;
inline constexpr int subItemLength = 44;

// The help in `language` ("ru", "en"), whichever language the interface shows: the window
// shows two side by side. Its words are Texts::help*; the author's site and e-mail end it.
QString inLanguage(const QString& language);
} // namespace HelpText
