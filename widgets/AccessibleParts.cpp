// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/AccessibleParts.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QScrollBar>

namespace AccessibleParts {

// Copies a control's accessible name to its parts. For a combo box it calls itself on the
// drop-down view, itself a scroll area, so that view's bars are named too. A later rename needs
// another call.
void nameAfter(QWidget* control)
{
    const QString name = control->accessibleName();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        combo->view()->setAccessibleName(name);
        nameAfter(combo->view());
    }
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        for (QScrollBar* bar : {area->verticalScrollBar(), area->horizontalScrollBar()})
            bar->setAccessibleName(name);
}

} // namespace AccessibleParts
