// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/PassingNote.h"

#include "widgets/ControlColours.h"

#include <QEvent>

#include <algorithm>

namespace {
// The gap between the anchor and the note, in pixels.
constexpr int gap = 8;
} // namespace

// The anchor must not be null. Sharing its parent puts both in the same coordinates, which lets
// `place` use the anchor's geometry as it is.
PassingNote::PassingNote(QWidget* anchor)
    : QLabel(anchor->parentWidget()), m_anchor(anchor), m_timer(this)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAcceptDrops(false);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setTextFormat(Qt::PlainText);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    anchor->installEventFilter(this);
    // An explicit hide keeps Qt from showing the note along with its parent.
    hide();
}

void PassingNote::showFor(const QString& text, int ms)
{
    setText(text);
    setAccessibleName(text);
    takeColours();
    // The size follows the new text and must be settled before `place`, which works from the
    // note's width and height.
    adjustSize();
    place();
    show();
    raise();
    // Starting a running timer restarts it, so a second text gets its full time.
    m_timer.start(ms);
}

bool PassingNote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_anchor && isVisible()) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            place();
        else if (event->type() == QEvent::Hide)
            hide();
    }
    // The filter only watches; the anchor still receives each event.
    return false;
}

void PassingNote::takeColours()
{
    // The anchor's own colours, whatever the user chose for it: its text is readable on its back.
    const auto back = ControlColours::resolve(ControlColours::backColour(m_anchor));
    const auto fore = ControlColours::resolve(ControlColours::textColour(m_anchor));
    QPalette p = palette();
    if (back)
        p.setColor(QPalette::Window, *back);
    if (fore)
        p.setColor(QPalette::WindowText, *fore);
    // Colours are read at each `showFor`, so a change made between two notes is picked up. Where a
    // reference does not resolve, the note keeps the colour it had.
    setPalette(p);
}

void PassingNote::place()
{
    if (!m_anchor || !parentWidget())
        return;
    const QRect a = m_anchor->geometry();
    const QRect room = parentWidget()->rect();
    // Level with the anchor's middle, but inside the parent. The inner max keeps the upper limit
    // from falling below 0 when the note is taller than the parent, as std::clamp needs its limits
    // in order.
    const int y =
        std::clamp(a.center().y() - height() / 2, 0, std::max(0, room.height() - height()));
    // In a parent 200 wide, a note 50 wide beside an anchor from 120 to 180 would end at 238, past
    // 199, so it goes left, to 120 - 8 - 50 = 62.
    if (a.right() + gap + width() <= room.right()) {
        move(a.right() + gap, y);
    } else if (a.left() - gap - width() >= 0) {
        move(a.left() - gap - width(), y);
    } else {
        const int x =
            std::clamp(a.center().x() - width() / 2, 0, std::max(0, room.width() - width()));
        // Neither side has room: centred on the anchor, under it if it fits, else over it and no
        // higher than the parent's top edge.
        const bool under = a.bottom() + gap + height() <= room.bottom();
        move(x, under ? a.bottom() + gap : std::max(0, a.top() - gap - height()));
    }
}
