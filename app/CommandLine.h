// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The program's own options, which end it without a window: --text FILE prints the text it
// would read from FILE, --help and --version tell what they tell.
namespace CommandLine {

// The exit code when the arguments asked for one of them; nothing when the window is to open.
std::optional<int> run(int argc, char* argv[]);

} // namespace CommandLine
