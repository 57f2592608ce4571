// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSet>
#include <QString>

class QMenuBar;
class QMenu;

// Underlined letters for the menus, picked from the words shown so that no two items of one menu
// share a letter: the words stay as they are, Alt and the letter reach them.
namespace Mnemonics {

// The text with an ampersand before its first letter not yet in `used`, a word's first letter
// before any other; the letter joins `used`. A text that has one already keeps it.
QString marked(const QString& text, QSet<QChar>& used);

void mark(QMenuBar* bar);

} // namespace Mnemonics
