// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/EventPass.h"

#include <QCoreApplication>

#include <thread>

void EventPass::run()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    const auto now = std::chrono::steady_clock::now();
    if (m_due == std::chrono::steady_clock::time_point{} ||
        now - m_due > std::chrono::milliseconds(20))
        m_due = now; // first pass, or the loop was held up: start the pace anew
    m_due += passLength;
    // Sleeping for a few microseconds costs far more than that, so a run of quick passes
    // gathers its waiting into one sleep of about a millisecond.
    if (m_due - now >= std::chrono::milliseconds(1))
        std::this_thread::sleep_until(m_due);
}
