// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/WindowSurface.h"

#include <QMouseEvent>

// Turns mouse events into signals: presses and releases go through one click tracker, whose
// verdict on the release decides whether a click is reported.
WindowSurface::WindowSurface(QWidget* parent) : QWidget(parent)
{
    // Without tracking, moves would arrive only while a button is held.
    setMouseTracking(true);
    setAutoFillBackground(true);
}

void WindowSurface::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void WindowSurface::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, *this))
        Q_EMIT clicked();
}

void WindowSurface::mouseMoveEvent(QMouseEvent* e)
{
    QWidget::mouseMoveEvent(e);
    Q_EMIT mouseMoved(e->pos());
}
