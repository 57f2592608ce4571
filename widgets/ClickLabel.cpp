// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ClickLabel.h"

#include "widgets/TwipGeometry.h"

#include <QEvent>
#include <QMouseEvent>

ClickLabel::ClickLabel(QWidget* parent) : QLabel(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    fadeDisabledText();
}

void ClickLabel::fadeDisabledText()
{
    // Captions take colours in every state; a disabled one still has to look disabled.
    QPalette p = palette();
    QColor faded = p.color(QPalette::Active, QPalette::WindowText);
    faded.setAlphaF(0.4f);
    if (p.color(QPalette::Disabled, QPalette::WindowText) == faded)
        return;
    p.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    setPalette(p);
}

void ClickLabel::setCaption(const QString& text)
{
    setText(text);
    fitToContent();
}

void ClickLabel::fitToContent()
{
    const QSize s = sizeHint();
    if (!(alignment() & Qt::AlignRight)) {
        TwipGeometry::setSizeFromPixels(this, s.width(), s.height());
        return;
    }
    // A right-aligned caption grows to the left: its right edge is where the layout put it.
    const QRectF before = TwipGeometry::rect(this);
    const double width = TwipGeometry::fromPixelsX(s.width());
    TwipGeometry::setRect(this, before.right() - width, before.top(), width,
                          TwipGeometry::fromPixelsY(s.height()));
}

void ClickLabel::mousePressEvent(QMouseEvent* e)
{
    m_click.press(e);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e)
{
    if (m_click.release(e, *this))
        Q_EMIT clicked();
}

void ClickLabel::mouseMoveEvent(QMouseEvent* e)
{
    QLabel::mouseMoveEvent(e);
    // Taken here: a move over a caption is not also a move over the panel or window below.
    e->accept();
    Q_EMIT mouseMoved(e->pos());
}

void ClickLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToContent();
    if (e->type() == QEvent::PaletteChange)
        fadeDisabledText();
}
