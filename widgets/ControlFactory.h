// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

// Makes one window's controls: each named, as the layout, the profile and the tests find it,
// and in the font the window gives all its controls. Places and sizes are the layout's: it
// places every control before the window shows.
class ControlFactory {
public:
    explicit ControlFactory(const QFont& font) : m_font(font) {}

    template <typename T> T* make(QWidget* parent, const char* name) const
    {
        auto* w = new T(parent);
        w->setObjectName(QString::fromLatin1(name));
        w->setFont(m_font);
        return w;
    }

private:
    QFont m_font;
};
