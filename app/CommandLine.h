// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class LocalInstance;

// The program's own options, which end it without a window: --text FILE prints the text it
// would read from FILE, --help and --version tell what they tell; an option it does not know
// ends it with the usage. Otherwise a program that runs already takes the file given (or only
// shows its window), and this one ends.
namespace CommandLine {

// The exit code when this start ends here; nothing when the window is to open, with `file`
// the file to read after the login (empty for none).
std::optional<int> run(int argc, char* argv[], LocalInstance& instance, QString& file);

} // namespace CommandLine
