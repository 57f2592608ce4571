// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyEvent>

// Return and the keypad's Enter are one key to a person.
inline bool isEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// Enter alone: no modifier but the keypad's own.
inline bool isPlainEnter(const QKeyEvent* e)
{
    return isEnter(e) && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}
