// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/HoverUnderline.h"

#include "widgets/ClickLabel.h"

#include <QEvent>

void HoverUnderline::setUnderline(ClickLabel* label, bool on)
{
    QFont font = label->font();
    // A font change makes the caption measure itself again, so one already in the wanted state is
    // left alone.
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    label->setFont(font);
}

void HoverUnderline::hover(ClickLabel* label)
{
    if (label == m_current)
        return;
    // clear() also resets m_current, so it has to run before the new caption is noted.
    clear();
    setUnderline(label, true);
    m_current = label;
}

void HoverUnderline::clear()
{
    for (ClickLabel* label : m_labels)
        setUnderline(label, false);
    m_current = nullptr;
}

void HoverUnderline::clearOnMove(QWidget* w)
{
    w->setMouseTracking(true);
    w->installEventFilter(this);
}

bool HoverUnderline::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        clear();
    // The base class returns false, so the watched widget still gets the move.
    return QObject::eventFilter(watched, e);
}
