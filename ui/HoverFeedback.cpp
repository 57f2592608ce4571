// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HoverFeedback.h"

#include "core/AppState.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ProgramImages.h"
#include "widgets/ReadingField.h"

#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>

// Underlines the main window's clickable captions under the pointer and decides which pointer
// shape each control shows. setUp registers the captions with m_links and hands out the cursors;
// after that, LabelMouseMove and ClearingMouseMove pass pointer moves on to m_links, which keeps
// the current caption. The application state is only read, to tell whether two of the captions act
// as commands at the moment.
HoverFeedback::HoverFeedback(const MainControls& controls, QMainWindow& mainWindow,
                             const AppState& state)
    : ui(controls), window(mainWindow), st(state)
{
}

void HoverFeedback::setUp()
{
    m_links.setLabels({ui.Label7, ui.Label9, ui.Label14, ui.Label6, ui.Label2, ui.Label3, ui.Label8,
                       ui.Label11, ui.Label20, ui.Label10, ui.Label12, ui.Label13});

    const QCursor own = ProgramImages::pointer();
    // A Qt widget without a cursor of its own shows its parent's, so this setting also reaches
    // children that get none below.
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
    // Controls inside a panel inherit this arrow unless they were given a cursor themselves.
    for (Panel* p : ui.frames())
        p->setCursor(Qt::ArrowCursor);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label12, ui.Label13, ui.Label7, ui.Label9})
        w->setCursor(Qt::ArrowCursor);

    // Pointer moves over the rows arrive at the list's viewport and not at the list, so the
    // viewport is what gets watched.
    for (QListWidget* list : std::initializer_list<QListWidget*>{ui.File1, ui.List1, ui.List2})
        m_links.clearOnMove(list->viewport());
}

// An odd timeViewCount is the total view: at 3 the call returns for Label3 and Label8, at 4 it
// underlines them. The early return leaves an underline on another caption as it is.
void HoverFeedback::LabelMouseMove(ClickLabel* label)
{
    // In the total view the amount read is no command.
    if ((label == ui.Label3 || label == ui.Label8) && st.timeViewCount % 2 != 0)
        return;
    m_links.hover(label);
}

void HoverFeedback::ClearingMouseMove()
{
    m_links.clear();
}
