// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QPointer>
#include <QTimer>

// A short note beside another widget, its anchor, that shows for a moment and goes by itself.
// It stands in the anchor's colours and follows it when it moves. It takes no focus, no click
// and no drop, so whatever goes on under it goes on as if it were not there; a screen reader
// reads its text.
class PassingNote : public QLabel {
    Q_OBJECT
public:
    // The anchor and the note share a parent, whose area the note keeps inside.
    explicit PassingNote(QWidget* anchor);

    // Shows `text` for `ms` milliseconds, sized to it; a note shown again starts its time anew.
    void showFor(const QString& text, int ms);
    // The time it stays; not running while hidden.
    const QTimer& timer() const { return m_timer; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Right of the anchor, else left of it, else under or over it, inside the parent.
    void place();
    void takeColours();

    QPointer<QWidget> m_anchor;
    QTimer m_timer;
};
