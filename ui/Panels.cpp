#include "ui/Panels.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "ui/PanelTable.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/TwipGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <initializer_list>

using G = TwipGeometry;

Panels::Panels(Form1& form) : f(form), st(form.st) {}

QWidget* Panels::snapshotControl(int k) const
{
    QWidget* controls[] = {f.Drive1, f.Dir1, f.File1, f.HScroll1, f.Label20, f.List1};
    return controls[k];
}

void Panels::animate(int k, bool opening)
{
    Panel* panel = f.frames()[k];
    auto due = [&] {
        const float h = G::height(panel);
        return opening ? PanelTable::shouldGrow(h, k, st.scaleY)
                       : PanelTable::shouldShrink(h, st.scaleY);
    };
    auto stepped = [&](float v) {
        return opening ? PanelTable::grown(v, k, st.scaleY) : PanelTable::shrunk(v, k, st.scaleY);
    };
    while (due()) {
        // Other handlers run here: clicks, ticks, even another panel's whole animation.
        m_pass.run();
        st.panelStepCount[k] += 1;
        if (st.panelStepCount[k] < st.animationDelay)
            continue;
        G::setHeight(panel, stepped(G::height(panel)));
        for (int m : PanelTable::panel(k).moved)
            G::setTop(f.frames()[m], stepped(G::top(f.frames()[m])));
        st.panelStepCount[k] = 0;
    }
}

void Panels::showFrame(int k)
{
    st.panelState[k] = 1;
    st.panelBusy = true;
    animate(k, true);
    showControls(k);
    st.panelBusy = false;
}

void Panels::hideFrame(int k)
{
    hideControls(k);
    st.panelKeepOpen[k] = false;
    st.panelState[k] = 0;
    st.panelBusy = true;
    animate(k, false);
    st.panelBusy = false;
}

void Panels::captionClick(int k)
{
    if (st.panelClickBusy[k])
        return;
    st.panelClickBusy[k] = true;
    st.panelState[k] += 1;
    if (PanelTable::isCollapsed(G::height(f.frames()[k]), st.scaleY) && f.Timer1->isActive())
        st.panelKeepOpen[k] = true;
    f.reading.StopTimer();
    st.panelStepCount[k] = 0;
    if (st.panelState[k] % 2 != 0)
        showFrame(k);
    else
        hideFrame(k);
    st.panelClickBusy[k] = false;
}

void Panels::showControls(int k)
{
    switch (k) {
    case 0: f.Drive1->setVisible(true); break;
    case 1: f.Dir1->setVisible(true); break;
    case 2: File1Label14VisibleTrue(); break;
    case 3: ShowReadElements(); break;
    case 4: ShowReadAlreadyElements(); break;
    case 5: ShowInterface(); break;
    }
}

void Panels::hideControls(int k)
{
    switch (k) {
    case 0: f.Drive1->setVisible(false); break;
    case 1: f.Dir1->setVisible(false); break;
    case 2:
        f.File1->setVisible(false);
        f.Label14->setVisible(false);
        break;
    case 3: HideReadElements(); break;
    case 4: HideReadAlreadyElements(); break;
    case 5: HideInterface(); break;
    }
}

void Panels::ShownHiddenFrames()
{
    // The snapshot taken when reading started from rest stays across interruptions.
    if (st.timerWasRunning)
        return;
    for (int k = 0; k < AppState::panelCount; ++k)
        st.panelSnapshot[k] = !snapshotControl(k)->isHidden(); // its own flag, not the window's
}

void Panels::HideFrames()
{
    ShownHiddenFrames();
    for (int k = 0; k < AppState::panelCount; ++k)
        if (!st.panelKeepOpen[k])
            hideFrame(k);
}

void Panels::ShowFrames()
{
    for (int k = 0; k < AppState::panelCount; ++k)
        if (st.panelSnapshot[k])
            showFrame(k);
}

void Panels::ShowReadElements()
{
    for (QWidget* w : {static_cast<QWidget*>(f.Label4), static_cast<QWidget*>(f.Label5),
                       static_cast<QWidget*>(f.HScroll1), static_cast<QWidget*>(f.HScroll2)})
        w->setVisible(true);
    f.parameters.Label2Label6VisibleTrue();
}

void Panels::HideReadElements()
{
    for (QWidget* w : {static_cast<QWidget*>(f.Label4), static_cast<QWidget*>(f.Label5),
                       static_cast<QWidget*>(f.HScroll1), static_cast<QWidget*>(f.HScroll2),
                       static_cast<QWidget*>(f.Label6), static_cast<QWidget*>(f.Label2)})
        w->setVisible(false);
    f.parameters.Text2Text4VisibleFalse();
}

void Panels::ShowReadAlreadyElements()
{
    for (QWidget* w : {f.Label3, f.Label8, f.Label10, f.Label11, f.Label20})
        w->setVisible(true);
}

void Panels::HideReadAlreadyElements()
{
    for (QWidget* w : {f.Label3, f.Label8, f.Label10, f.Label11, f.Label20})
        w->setVisible(false);
}

void Panels::ShowInterface()
{
    for (QWidget* w : {static_cast<QWidget*>(f.Label16), static_cast<QWidget*>(f.Label17),
                       static_cast<QWidget*>(f.List1), static_cast<QWidget*>(f.List2)})
        w->setVisible(true);
}

void Panels::HideInterface()
{
    for (QWidget* w : {static_cast<QWidget*>(f.Label16), static_cast<QWidget*>(f.Label17),
                       static_cast<QWidget*>(f.List1), static_cast<QWidget*>(f.List2)})
        w->setVisible(false);
}

void Panels::File1Label14VisibleTrue()
{
    f.File1->setVisible(true);
    f.Label14->setVisible(true);
}

void Panels::HideAllElements()
{
    for (QWidget* w : {static_cast<QWidget*>(f.Dir1), static_cast<QWidget*>(f.Drive1),
                       static_cast<QWidget*>(f.File1), static_cast<QWidget*>(f.Label14)})
        w->setVisible(false);
    for (Panel* p : f.frames())
        p->setVisible(false);
    f.Label9->setVisible(false);
    f.Label7->setVisible(false);
    st.elementsHiddenCount = 1;
}

void Panels::ShowAllElements()
{
    for (int k = 0; k < AppState::panelCount; ++k)
        if (PanelTable::isOpen(G::height(f.frames()[k]), st.scaleY))
            showControls(k);
    for (Panel* p : f.frames())
        p->setVisible(true);
    f.Label9->setVisible(true);
    f.Label7->setVisible(true);
    st.elementsHiddenCount = 0;
}

void Panels::ElementClick()
{
    if (st.panelBusy || !st.uiReady)
        return;
    st.elementsHiddenCount += 1;
    if (st.elementsHiddenCount % 2 != 0) {
        HideAllElements();
        return;
    }
    f.parameters.IndicationsOfScrollBarsValue();
    ShowAllElements();
    if (st.randomMode) {
        f.reading.StopTimer();
        st.pausedByDrag = false;
    }
}
