/*
 * Sets the frame, title and white background once, in the constructor, and from then on only
 * reacts to events. A move that comes from the window system queues centre(), which moves the
 * window only when its frame is off the spot, so a window already in place is left alone.
 * takeOwnersLook() copies the pointer and icon as they are at the call.
 */
#include "app/SecondaryWindow.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QMoveEvent>
#include <QTimer>

SecondaryWindow::SecondaryWindow(Form1& owner, const char* name, const QString& caption)
    : QWidget(nullptr), f(owner)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

void SecondaryWindow::takeOwnersLook()
{
    setCursor(f.cursor());
    setWindowIcon(f.windowIcon());
}

void SecondaryWindow::centre()
{
    // Measured with the frame: 800 by 600 on a 1920 by 1080 screen goes to (560, 240).
    const QSize screen = f.platform.screenPixels();
    const QSize outer = frameGeometry().size();
    const QPoint place((screen.width() - outer.width()) / 2,
                       (screen.height() - outer.height()) / 2);
    if (frameGeometry().topLeft() != place)
        move(place);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the window, as it does any dialog.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void SecondaryWindow::moveEvent(QMoveEvent* e)
{
    QWidget::moveEvent(e);
    // The window cannot be moved: a window manager that lets it go puts it back.
    if (e->spontaneous() && isVisible())
        QTimer::singleShot(0, this, [this] { centre(); });
}
