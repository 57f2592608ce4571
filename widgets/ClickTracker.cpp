// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

void ClickTracker::press(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
    e->accept();
}

bool ClickTracker::release(QMouseEvent* e, const QWidget& w)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && w.rect().contains(e->pos());
    // Cleared whichever button came up: a right release during a left press ends that press too,
    // and the left release after it is no click.
    m_pressed = false;
    e->accept();
    return click;
}
