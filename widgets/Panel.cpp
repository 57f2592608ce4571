// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Panel.h"

#include <QMouseEvent>

Panel::Panel(QWidget* parent) : QGroupBox(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void Panel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void Panel::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, *this))
        Q_EMIT clicked();
}

void Panel::mouseMoveEvent(QMouseEvent* e)
{
    QGroupBox::mouseMoveEvent(e);
    // Kept here: passed on, a move over a panel that does not react would clear the underline
    // as the window behind does.
    e->accept();
    Q_EMIT mouseMoved(e->pos());
}
