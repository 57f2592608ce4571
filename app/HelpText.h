#pragma once

#include <QString>

// The two texts of the help window, broken into lines that fit its box.
namespace HelpText {
// No line is longer than this, a tab counted as one character.
inline constexpr int lineLength = 58;

QString russian();
QString english();
} // namespace HelpText
