#pragma once

#include <QWidget>

class Form1;

// What every secondary window shares: a white top-level window of its own (the main window is
// disabled while it is open), centred on the screen and put back there if a window manager
// moves it, closed by Escape, and gone once closed.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    SecondaryWindow(Form1& owner, const char* name, const QString& caption);

    // Puts the window in the middle of the screen.
    void centre();

Q_SIGNALS:
    // The window was closed; it goes away at the next pass of the event loop.
    void unloaded();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    // Takes the main window's pointer and icon.
    void takeOwnersLook();

    Form1& f;
};
