// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The yardstick of the start-up benchmark: a bare Qt 6 Widgets program that shows a maximised
// main window, reported on as the program is. With --text the window holds one line of text,
// so that the fonts are loaded as in any window that shows words.
#include "app/StartupReport.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QMainWindow window;
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        window.setCentralWidget(new QLabel(QStringLiteral("A line of text"), &window));
    StartupReport::watch(window);
    window.showMaximized();
    return QApplication::exec();
}
