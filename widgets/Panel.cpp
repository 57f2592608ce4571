// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/Panel.h"

#include "widgets/EnterKey.h"
#include "widgets/FocusFrame.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

Panel::Panel(QWidget* parent) : QGroupBox(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(true);
}

void Panel::keyPressEvent(QKeyEvent* e)
{
    // Only its own key: an Enter that a box inside passes on (after taking it) is not one.
    if (isPlainEnter(e) && hasFocus()) {
        e->accept();
        Q_EMIT clicked();
        return;
    }
    QGroupBox::keyPressEvent(e);
}

void Panel::paintEvent(QPaintEvent*)
{
    // As the group box paints itself, but with our frame round the caption for the focus: the
    // style's own mark differs from style to style and may not show on every ground.
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const bool focused = option.state & QStyle::State_HasFocus;
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
    if (!focused)
        return;
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    FocusFrame::paint(painter, caption.adjusted(-2, 0, 2, 0) & rect(),
                      palette().color(QPalette::WindowText));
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
