// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/ClickTracker.h"

#include <QWidget>

// The free area of the main window: the container of every control, with its own click.
class WindowSurface : public QWidget {
    Q_OBJECT
public:
    explicit WindowSurface(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    ClickTracker m_click;
};
