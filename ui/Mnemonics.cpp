// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Mnemonics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace Mnemonics {
namespace {

// Index of the ampersand that marks a letter, or -1. Doubled ones are skipped as pairs, so
// "A&&B&C" gives 4; one at the very end marks nothing.
qsizetype existing(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return i;
        ++i; // a literal ampersand
    }
    return -1;
}

// Letters already marked are collected first, so that an earlier item cannot take one a later item
// holds. Each submenu starts with a set of its own.
void markMenu(const QList<QAction*>& actions)
{
    QSet<QChar> used;
    for (QAction* a : actions)
        if (const qsizetype at = existing(a->text()); at >= 0)
            used.insert(a->text()[at + 1].toLower());
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        a->setText(marked(a->text(), used));
        if (QMenu* sub = a->menu())
            markMenu(sub->actions());
    }
}

} // namespace

QString marked(const QString& text, QSet<QChar>& used)
{
    // The letter is not added to `used` here; markMenu has already done that.
    if (existing(text) >= 0)
        return text;
    auto takes = [&](qsizetype i) {
        return text[i].isLetter() && !used.contains(text[i].toLower());
    };
    // With "o" used, "Open file" takes the "f"; with both used, the second loop takes the "p".
    qsizetype pick = -1;
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i)
        if ((i == 0 || !text[i - 1].isLetterOrNumber()) && takes(i))
            pick = i;
    for (qsizetype i = 0; i < text.size() && pick < 0; ++i)
        if (takes(i))
            pick = i;
    QString out = text;
    out.replace(u'&', QStringLiteral("&&"));
    // No letter is free, so the item goes without a mark.
    if (pick < 0)
        return out;
    used.insert(text[pick].toLower());
    // Each ampersand before the pick became two.
    const qsizetype shift = text.left(pick).count(u'&');
    return out.insert(pick + shift, u'&');
}

void mark(QMenuBar* bar)
{
    markMenu(bar->actions());
}

} // namespace Mnemonics
