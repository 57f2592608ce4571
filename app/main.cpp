// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/StartupReport.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QStringList>

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file-size limit a write then fails as a write, and the exit goes on, instead of
    // the kernel ending the process in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const std::optional<int> code = CommandLine::run(argc, argv))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velorn");
    // Ties the window to its menu entry, as desktops that group windows by it expect.
    QGuiApplication::setDesktopFileName("org.example.velorn");
    QApplication::setStyle("Fusion");
    QtPlatform platform;
    Form1 form(platform);
    // A file to read, as "Open with" gives it: the first argument Qt did not take.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1 && !arguments.at(1).startsWith(u'-'))
        form.openAfterLogin(arguments.at(1));
    StartupReport::watch(form);
    form.showMaximized();
    return QApplication::exec();
}
