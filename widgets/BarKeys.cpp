// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/BarKeys.h"

#include <QAbstractSlider>
#include <QEvent>
#include <QKeyEvent>

#include <optional>

namespace BarKeys {
namespace {

using Action = QAbstractSlider::SliderAction;

// Turns key presses on a slider into slider actions. follow installs a Keys filter on the bar,
// which looks each key up here and triggers the action found; a key without one goes on to the
// bar's own handling.
std::optional<Action> actionOf(int key)
{
    switch (key) {
    case Qt::Key_Right:
    case Qt::Key_Up: return QAbstractSlider::SliderSingleStepAdd;
    case Qt::Key_Left:
    case Qt::Key_Down: return QAbstractSlider::SliderSingleStepSub;
    case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepAdd;
    case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepSub;
    case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
    case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
    default: return std::nullopt;
    }
}

class Keys : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const auto action = actionOf(key->key());
        // Arrows on the number pad carry the keypad modifier, so it is ignored; Ctrl+Right or
        // Shift+Home still passes through.
        if (!action || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QAbstractSlider*>(watched)->triggerAction(*action);
        // Consumes the key, or the bar would also act on it.
        return true;
    }
};

} // namespace

void follow(QAbstractSlider* bar)
{
    // The bar is the filter's parent and deletes it.
    bar->installEventFilter(new Keys(bar));
}

} // namespace BarKeys
