// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HoverFeedback.h"

#include "app/AppState.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ProgramImages.h"
#include "widgets/ReadingField.h"

#include <QEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

HoverFeedback::HoverFeedback(const MainControls& controls, QMainWindow& mainWindow, AppState& state)
    : ui(controls), window(mainWindow), st(state)
{
}

std::array<HoverFeedback::HoverLabel, 12> HoverFeedback::labels() const
{
    return {{{ui.Label7, &AppState::label7Underlined},
             {ui.Label9, &AppState::label9Underlined},
             {ui.Label14, &AppState::label14Underlined},
             {ui.Label6, &AppState::label6Underlined},
             {ui.Label2, &AppState::label2Underlined},
             {ui.Label3, &AppState::label3Underlined},
             {ui.Label8, &AppState::label8Underlined},
             {ui.Label11, &AppState::label11Underlined},
             {ui.Label20, &AppState::label20Underlined},
             {ui.Label10, &AppState::label10Underlined},
             {ui.Label12, &AppState::label12Underlined},
             {ui.Label13, &AppState::label13Underlined}}};
}

void HoverFeedback::setUp()
{
    const QCursor own = ProgramImages::pointer();
    window.setCursor(own);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Drive1, ui.Dir1, ui.File1, ui.List1,
                                                      ui.List2, ui.Label3, ui.Label8, ui.Label16,
                                                      ui.Label17, ui.Label18, ui.Text1}) {
        w->setCursor(own);
        // A scrolled control shows the pointer of its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            area->viewport()->setCursor(own);
    }
    // The rest keep the desktop's pointer rather than take the window's.
    window.menuBar()->setCursor(Qt::ArrowCursor);
    for (Panel* p : ui.frames())
        p->setCursor(Qt::ArrowCursor);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label12, ui.Label13, ui.Label7, ui.Label9})
        w->setCursor(Qt::ArrowCursor);

    for (QListWidget* list : std::initializer_list<QListWidget*>{ui.File1, ui.List1, ui.List2}) {
        list->viewport()->setMouseTracking(true);
        list->viewport()->installEventFilter(this);
    }
}

bool HoverFeedback::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseMove)
        ClearingMouseMove();
    return QObject::eventFilter(watched, e);
}

void HoverFeedback::setUnderline(ClickLabel* label, bool on)
{
    QFont font = label->font();
    if (font.underline() == on)
        return;
    font.setUnderline(on);
    label->setFont(font);
}

void HoverFeedback::LabelUnderlineFalse()
{
    for (const HoverLabel& h : labels()) {
        setUnderline(h.label, false);
        st.*h.underlined = false;
    }
}

void HoverFeedback::LabelMouseMove(ClickLabel* label)
{
    // In the total view the amount read is no command.
    if ((label == ui.Label3 || label == ui.Label8) && st.timeViewCount % 2 != 0)
        return;
    for (const HoverLabel& h : labels()) {
        if (h.label != label)
            continue;
        if (st.*h.underlined)
            return; // moving within the label does not redraw it
        LabelUnderlineFalse();
        setUnderline(label, true);
        st.*h.underlined = true;
        return;
    }
}

void HoverFeedback::ClearingMouseMove()
{
    LabelUnderlineFalse();
}
