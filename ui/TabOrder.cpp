// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/TabOrder.h"

#include "ui/MainControls.h"
#include "widgets/BarKeys.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FocusFrame.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace TabOrder {

std::vector<QWidget*> controls(const MainControls& ui)
{
    // The drive list comes after its panel's caption: focus handed on from a control that
    // hides lands on the caption first, and only a person's step into the list is its use.
    return {
        ui.Frame1,   ui.Drive1,  ui.Frame2,  ui.Dir1,    ui.Frame3,   ui.File1,  ui.Label14,
        ui.Label12,  ui.Label13, ui.Text1,   ui.Label7,  ui.Label9,   ui.Frame4, ui.Label4,
        ui.HScroll1, ui.Label6,  ui.Text4,   ui.Label5,  ui.HScroll2, ui.Label2, ui.Text2,
        ui.Frame5,   ui.Label10, ui.Label20, ui.Label11, ui.Label8,   ui.Label3, ui.Frame6,
        ui.Label17,  ui.List2,   ui.Label16, ui.List1,
    };
}

void apply(const MainControls& ui)
{
    // The stage marker and the name prompt only tell.
    ui.Label1->setFocusPolicy(Qt::NoFocus);
    ui.Label18->setFocusPolicy(Qt::NoFocus);
    // The bars take the arrows and the page keys when they have the focus, as any slider does.
    for (QScrollBar* bar : {ui.HScroll1, ui.HScroll2}) {
        bar->setFocusPolicy(Qt::StrongFocus);
        FocusFrame::follow(bar);
        BarKeys::follow(bar);
    }
    // The name is one line: Tab goes on, it is never typed into it.
    ui.Text1->setTabChangesFocus(true);
    const std::vector<QWidget*> order = controls(ui);
    for (std::size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
}

QWidget* next(QWidget* from, bool forward)
{
    for (QWidget* w = from;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return nullptr;
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
            w->isEnabled() && w->window() == from->window() && !w->visibleRegion().isEmpty())
            return w;
    }
}

} // namespace TabOrder
