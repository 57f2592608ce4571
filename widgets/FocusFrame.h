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
// For a control whose painting is not ours and whose ground is its own (the scroll bars): while
// it has the focus, a frame two lines wide over its edge, the outer one in the text colour of
// what it stands in (its panel's caption), the inner one in its own text colour, so that it
// stands out on its own ground and on the one around it, whichever is dark.
void follow(QWidget* w);

} // namespace FocusFrame
