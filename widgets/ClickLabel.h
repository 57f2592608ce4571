// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/ClickTracker.h"

#include <QLabel>

// A caption that sizes itself to its text and font, and reports clicks and pointer moves. The
// keyboard reaches it by Tab (a click leaves the focus where it was), shows it with a frame, and
// Enter is its click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

    // Sets the caption and grows or shrinks the label to it, keeping its top and its left, or
    // its right edge when the caption is right-aligned.
    void setCaption(const QString& text);
    QString caption() const { return text(); }
    void fitToContent();

Q_SIGNALS:
    void clicked();
    void mouseMoved(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void fadeDisabledText();

    ClickTracker m_click;
};
