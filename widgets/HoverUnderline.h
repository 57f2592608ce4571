// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <vector>

class ClickLabel;
class QWidget;

// The link feedback of one window's clickable captions: the caption under the pointer is
// underlined, at most one at a time, until the pointer moves over the window's background or
// another control that takes part. Driven only by pointer moves; the main window and the update
// settings window share it.
class HoverUnderline : public QObject {
public:
    explicit HoverUnderline(QObject* parent = nullptr) : QObject(parent) {}

    // The window's hover captions, in the order a clearing goes through them.
    void setLabels(std::vector<ClickLabel*> labels) { m_labels = std::move(labels); }

    const std::vector<ClickLabel*>& labels() const { return m_labels; }
    // The caption shown underlined now; none at the start.
    ClickLabel* current() const { return m_current; }

    // The pointer moves over `label`: it alone is underlined. Moving within the one underlined
    // does not redraw it.
    void hover(ClickLabel* label);
    // Clears the underline of every caption.
    void clear();
    // Pointer moves over `w` clear the underline.
    void clearOnMove(QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static void setUnderline(ClickLabel* label, bool on);

    std::vector<ClickLabel*> m_labels;
    ClickLabel* m_current = nullptr;
};
