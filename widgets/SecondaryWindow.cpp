// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/SecondaryWindow.h"

#include "platform/Platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QTimer>

SecondaryWindow::SecondaryWindow(QWidget& ownerRef, Platform& platformRef, const char* name,
                                 const QString& caption)
    : QWidget(&ownerRef, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowCloseButtonHint),
      owner(ownerRef), platform(platformRef)
{
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    // Transient for the main window and blocking it: a click on the main window cannot raise
    // it over this one, and the window manager refuses its close button meanwhile.
    setWindowModality(Qt::WindowModal);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black); // the desktop's text may be light
    setPalette(p);
    setAutoFillBackground(true);
}

void SecondaryWindow::takeOwnersLook()
{
    setCursor(owner.cursor());
    // Until the main window's first frame is out it has none yet; the program's icon then
    // comes to this window as to every other.
    if (!owner.windowIcon().isNull())
        setWindowIcon(owner.windowIcon());
}

void SecondaryWindow::centre()
{
    const QSize screen = platform.screenPixels();
    const QSize outer = frameGeometry().size();
    const QPoint place((screen.width() - outer.width()) / 2,
                       (screen.height() - outer.height()) / 2);
    if (frameGeometry().topLeft() != place)
        move(place);
}

void SecondaryWindow::comeBack()
{
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    centre();
    raise();
    activateWindow();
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

void SecondaryWindow::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    // Minimised on its own, it would leave a disabled main window with nothing to use: it comes
    // back at once. Minimised with the main window, it comes back when that is restored.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized))
        QTimer::singleShot(0, this, [this] {
            if ((windowState() & Qt::WindowMinimized) && !owner.isMinimized())
                comeBack();
        });
}

void SecondaryWindow::followDarkDesktop()
{
    const QPalette desktop = QApplication::palette();
    if (desktop.color(QPalette::WindowText).lightness() >
        desktop.color(QPalette::Window).lightness()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, desktop.color(QPalette::Window));
        p.setColor(QPalette::WindowText, desktop.color(QPalette::WindowText));
        setPalette(p);
    }
}
