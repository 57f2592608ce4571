#include "ui/Panels.h"

#include "app/AppState.h"
#include "reading/ReadingLoop.h"
#include "reading/ReadingParameters.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"
#include "ui/ClickLabel.h"
#include "ui/MainControls.h"
#include "ui/Panel.h"
#include "ui/PanelTable.h"
#include "ui/TwipGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>

#include <initializer_list>

using G = TwipGeometry;

Panels::Panels(const MainControls& controls, AppState& state, Peers peers)
    : ui(controls), st(state), reading(peers.reading), parameters(peers.parameters)
{
}

QWidget* Panels::snapshotControl(int k) const
{
    QWidget* controls[] = {ui.Drive1, ui.Dir1, ui.File1, ui.HScroll1, ui.Label20, ui.List1};
    return controls[k];
}

void Panels::animate(int k, bool opening)
{
    Panel* panel = ui.frames()[k];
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
            G::setTop(ui.frames()[m], stepped(G::top(ui.frames()[m])));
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
    if (PanelTable::isCollapsed(G::height(ui.frames()[k]), st.scaleY) && ui.Timer1->isActive())
        st.panelKeepOpen[k] = true;
    reading.StopTimer();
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
    case 0: ui.Drive1->setVisible(true); break;
    case 1: ui.Dir1->setVisible(true); break;
    case 2: File1Label14VisibleTrue(); break;
    case 3: ShowReadElements(); break;
    case 4: ShowReadAlreadyElements(); break;
    case 5: ShowInterface(); break;
    }
}

void Panels::hideControls(int k)
{
    switch (k) {
    case 0: ui.Drive1->setVisible(false); break;
    case 1: ui.Dir1->setVisible(false); break;
    case 2:
        ui.File1->setVisible(false);
        ui.Label14->setVisible(false);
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
    for (QWidget* w : {static_cast<QWidget*>(ui.Label4), static_cast<QWidget*>(ui.Label5),
                       static_cast<QWidget*>(ui.HScroll1), static_cast<QWidget*>(ui.HScroll2)})
        w->setVisible(true);
    parameters.Label2Label6VisibleTrue();
}

void Panels::HideReadElements()
{
    for (QWidget* w : {static_cast<QWidget*>(ui.Label4), static_cast<QWidget*>(ui.Label5),
                       static_cast<QWidget*>(ui.HScroll1), static_cast<QWidget*>(ui.HScroll2),
                       static_cast<QWidget*>(ui.Label6), static_cast<QWidget*>(ui.Label2)})
        w->setVisible(false);
    parameters.Text2Text4VisibleFalse();
}

void Panels::ShowReadAlreadyElements()
{
    for (QWidget* w : {ui.Label3, ui.Label8, ui.Label10, ui.Label11, ui.Label20})
        w->setVisible(true);
}

void Panels::HideReadAlreadyElements()
{
    for (QWidget* w : {ui.Label3, ui.Label8, ui.Label10, ui.Label11, ui.Label20})
        w->setVisible(false);
}

void Panels::ShowInterface()
{
    for (QWidget* w : {static_cast<QWidget*>(ui.Label16), static_cast<QWidget*>(ui.Label17),
                       static_cast<QWidget*>(ui.List1), static_cast<QWidget*>(ui.List2)})
        w->setVisible(true);
}

void Panels::HideInterface()
{
    for (QWidget* w : {static_cast<QWidget*>(ui.Label16), static_cast<QWidget*>(ui.Label17),
                       static_cast<QWidget*>(ui.List1), static_cast<QWidget*>(ui.List2)})
        w->setVisible(false);
}

void Panels::File1Label14VisibleTrue()
{
    ui.File1->setVisible(true);
    ui.Label14->setVisible(true);
}

void Panels::HideAllElements()
{
    for (QWidget* w : {static_cast<QWidget*>(ui.Dir1), static_cast<QWidget*>(ui.Drive1),
                       static_cast<QWidget*>(ui.File1), static_cast<QWidget*>(ui.Label14)})
        w->setVisible(false);
    for (Panel* p : ui.frames())
        p->setVisible(false);
    ui.Label9->setVisible(false);
    ui.Label7->setVisible(false);
    st.elementsHiddenCount = 1;
}

void Panels::ShowAllElements()
{
    for (int k = 0; k < AppState::panelCount; ++k)
        if (PanelTable::isOpen(G::height(ui.frames()[k]), st.scaleY))
            showControls(k);
    for (Panel* p : ui.frames())
        p->setVisible(true);
    ui.Label9->setVisible(true);
    ui.Label7->setVisible(true);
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
    parameters.IndicationsOfScrollBarsValue();
    ShowAllElements();
    if (st.randomMode) {
        reading.StopTimer();
        st.pausedByDrag = false;
    }
}
