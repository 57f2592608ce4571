// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/FocusFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace FocusFrame {
namespace {

// Lets the control paint itself first, then draws the frame over it.
class Follower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // The paint event sent below comes through this filter again. `m_painting` lets that
        // second pass go on to the control; without it the filter would call itself without end.
        if (e->type() != QEvent::Paint || m_painting)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->hasFocus())
            return false;
        m_painting = true;
        QCoreApplication::sendEvent(w, e);
        m_painting = false;
        QPainter painter(w);
        const QWidget* around = w->parentWidget() ? w->parentWidget() : w;
        paint(painter, w->rect(), around->palette().color(QPalette::WindowText));
        paint(painter, w->rect().adjusted(width, width, -width, -width),
              w->palette().color(QPalette::WindowText));
        // The control has already painted within the nested call. Passing the event on would make
        // it paint again, over the frame.
        return true;
    }

private:
    bool m_painting = false;
};

} // namespace

void paint(QPainter& painter, const QRect& around, const QColor& colour)
{
    painter.save();
    QPen pen(colour, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // An outline drawn with a one pixel pen reaches one pixel beyond the rectangle's width and
    // height. Taking one off keeps it inside: for a 10 by 10 area the lines fall on pixels 0 and
    // 9.
    painter.drawRect(around.adjusted(0, 0, -width, -width));
    painter.restore();
}

void follow(QWidget* w)
{
    // The filter is a child of the control and is deleted with it, so the caller has nothing to
    // keep.
    w->installEventFilter(new Follower(w));
}

} // namespace FocusFrame
