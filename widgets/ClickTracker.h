// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMouseEvent;
class QWidget;

// A click as a button takes it: the left button pressed on a widget and released over it. The
// caption, the panel and the window's surface share it. Both events are taken, so the click
// does not also reach what lies below.
class ClickTracker {
public:
    void press(QMouseEvent* e);
    // True when this release completes a click on `w`.
    bool release(QMouseEvent* e, const QWidget& w);

private:
    bool m_pressed = false;
};
