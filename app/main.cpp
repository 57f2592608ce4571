// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/Form1.h"
#include "app/StartupReport.h"
#include "platform/LocalInstance.h"
#include "platform/QtPlatform.h"

#include <QApplication>

#include <csignal>

int main(int argc, char* argv[])
{
    // Past a file-size limit a write then fails as a write, and the exit goes on, instead of
    // the kernel ending the process in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    LocalInstance instance;
    QString file;
    if (const std::optional<int> code = CommandLine::run(argc, argv, instance, file))
        return *code;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velorn");
    // Ties the window to its menu entry, as desktops that group windows by it expect.
    QGuiApplication::setDesktopFileName("org.example.velorn");
    QApplication::setStyle("Fusion");
    // From here a second start hands its file over instead of waiting on this one's boxes; without
    // the socket the program still runs, as more than one.
    instance.listen();
    QtPlatform platform;
    Form1 form(platform);
    // A file to read, as "Open with" gives it.
    if (!file.isEmpty())
        form.openAfterLogin(file);
    QObject::connect(&instance, &LocalInstance::handed, &form, &Form1::openHanded);
    StartupReport::watch(form);
    form.showMaximized();
    return QApplication::exec();
}
