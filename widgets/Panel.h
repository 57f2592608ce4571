// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/ClickTracker.h"

#include <QGroupBox>

// A captioned frame whose height is changed step by step; a click on its free area is its
// caption click, and so is Enter once Tab has brought the focus to it (its caption framed).
class Panel : public QGroupBox {
    Q_OBJECT
public:
    explicit Panel(QWidget* parent = nullptr);

Q_SIGNALS:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    ClickTracker m_click;
};
