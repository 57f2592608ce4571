// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRect>

class QPainter;
class QWidget;

// The mark of the control that has the keyboard: a frame one pixel wide in a colour that the
// control's text already stands in against its ground. A control without the focus is drawn
// as it always is.
namespace FocusFrame {

inline constexpr int width = 1;

void paint(QPainter& painter, const QRect& around, const QColor& colour);
// For a control whose painting is not ours (the scroll bars): the frame over what it draws,
// in its text colour, while it has the focus.
void follow(QWidget* w);

} // namespace FocusFrame
