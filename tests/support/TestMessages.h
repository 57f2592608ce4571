// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// The offscreen platform warns on every window it shows that it cannot pass size hints on;
// the warning says nothing about the program, so the test log drops it. Everything else goes
// on to QtTest's own handler.
namespace TestMessages {

inline QtMessageHandler& previousHandler()
{
    static QtMessageHandler previous = nullptr;
    return previous;
}

inline void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg &&
        message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}

// Installed once per test program, after QtTest has put its own handler in place.
inline void install()
{
    static const bool installed = [] {
        previousHandler() = qInstallMessageHandler(filter);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace TestMessages
