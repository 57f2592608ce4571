// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

class QWidget;
struct MainControls;

// The way Tab goes through the main window: the reading order of its three columns, top to
// bottom in each (the file choice on the left, the field and its two commands in the middle,
// the parameters, the amount read and the interface on the right), each panel's caption
// before its controls. Hidden controls, those of a closed panel among them, are passed over.
namespace TabOrder {

// The controls in that order, every one that takes the focus.
std::vector<QWidget*> controls(const MainControls& ui);
// Gives the controls their focus and chains them in that order; the captions that take no
// click take no focus.
void apply(const MainControls& ui);
// The control Tab (forward) or Shift+Tab goes to from `from`: the next in the chain that takes
// the focus by Tab and shows some part of itself, since the clipboard's caption stands
// shown below the edge of its closed panel. Null when there is none.
QWidget* next(QWidget* from, bool forward);

} // namespace TabOrder
