// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

// One pass of the event loop from inside a handler: what is pending runs, then the pass waits
// briefly, so that a loop of passes neither burns a core nor depends on the machine's speed.
// Passes are paced to a steady rate; the wait is taken in slices of about a millisecond.
class EventPass {
public:
    static constexpr std::chrono::microseconds passLength{25};

    void run();

private:
    std::chrono::steady_clock::time_point m_due{};
};
