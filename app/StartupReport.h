// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// For the start-up benchmark (bench/startup.py): when VELORN_STARTUP_REPORT names a file, the
// moment the window first shows (CLOCK_MONOTONIC) and, a while later at rest, the memory in use
// and the shared libraries mapped are written there, and the program ends. Otherwise nothing.
namespace StartupReport {
void watch(QWidget& window);
}
