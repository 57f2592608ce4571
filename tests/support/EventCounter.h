// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the objects it filters: the font changes of a
// caption are what redraws its underline.
class EventCounter : public QObject {
public:
    explicit EventCounter(QEvent::Type counted = QEvent::FontChange) : type(counted) {}
    int count = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == type)
            ++count;
        return QObject::eventFilter(o, e);
    }

private:
    QEvent::Type type;
};
