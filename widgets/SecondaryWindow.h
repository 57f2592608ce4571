// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class Platform;

// What every secondary window shares: a white window owned by the main window and modal to it
// (the main window is disabled while it is open), so that a window manager keeps it above the
// main window and minimises and restores the two together. It is centred on the screen and put
// back there if a window manager moves it, closed by Escape, and gone once closed.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(QWidget& ownerRef, Platform& platformRef, const char* name,
                    const QString& caption);

    // Puts the window in the middle of the screen.
    void centre();
    // Brings the window back on top of the main window, out of the taskbar if it went there.
    void comeBack();

Q_SIGNALS:
    // The window was closed; it goes away at the next pass of the event loop.
    void unloaded();

protected:
    // White as the secondary windows are, unless the desktop's colours are dark: its light texts
    // then need their own dark ground.
    void followDarkDesktop();
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Takes the main window's pointer and icon.
    void takeOwnersLook();

    QWidget& owner; // the main window
    Platform& platform;
};
