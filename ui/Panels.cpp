// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/Panels.h"

#include "core/AppState.h"
#include "reading/ReadingSession.h"
#include "ui/MainControls.h"
#include "ui/PanelTable.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/TwipGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QTimer>

#include <array>
#include <initializer_list>

using G = TwipGeometry;

// Runs the opening and closing of the window's panels over the shared animation in PanelTable,
// with FrameColumn letting it read and write the real widgets. A caption click counts up the
// panel's state and its parity picks showFrame or hideFrame, which both go through animate. Each
// animation lets other handlers run between steps, so busy flags and per-panel counters guard
// against clicks arriving midway. Around a reading, HideFrames records the open panels before
// closing them and ShowFrames opens the recorded ones.
static_assert(MainControls::panelCount == Panels::panelCount);

Panels::Panels(const MainControls& controls, AppState& state, ReadingSession& sessionRef)
    : ui(controls), st(state), session(sessionRef)
{
}

namespace {
constexpr int parameterPanel = 3; // Frame4

// The window's panels, as the animation reads and writes them.
class FrameColumn final : public PanelTable::Column {
public:
    explicit FrameColumn(const MainControls& controls) : m_frames(controls.frames()) {}
    float top(int index) const override { return G::top(frame(index)); }
    float height(int index) const override { return G::height(frame(index)); }
    void setTop(int index, float value) override { G::setTop(frame(index), value); }
    void setHeight(int index, float value) override { G::setHeight(frame(index), value); }

private:
    Panel* frame(int index) const { return m_frames[static_cast<std::size_t>(index)]; }
    std::array<Panel*, MainControls::panelCount> m_frames;
};
} // namespace

QWidget* Panels::control(int k, std::string_view name) const
{
    // The table names the panel's own controls, which the window made its children.
    auto* w = ui.frames()[k]->findChild<QWidget*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())),
        Qt::FindDirectChildrenOnly);
    // Callers use the result at once, so each name in the table must match the object name of a
    // direct child of that frame.
    Q_ASSERT(w);
    return w;
}

void Panels::animate(int k, bool opening)
{
    FrameColumn column(ui);
    // With a delay of 3, two calls return false and the third resets the count and grants a step.
    // The count is per panel, so an animation nested inside the pass does not disturb this one's
    // wait.
    PanelTable::animate(column, k, opening, st.scaleY, [&] {
        // Other handlers run here: clicks, ticks, even another panel's whole animation.
        m_pass.run();
        m_panelStepCount[k] += 1;
        if (m_panelStepCount[k] < st.animationDelay)
            return false;
        m_panelStepCount[k] = 0;
        return true;
    });
}

void Panels::showFrame(int k)
{
    m_panelState[k] = 1;
    // The animation's passes can deliver a click on the background; ElementClick returns early
    // while this is set.
    st.panelBusy = true;
    animate(k, true);
    showControls(k);
    st.panelBusy = false;
}

void Panels::hideFrame(int k)
{
    // The controls go before the panel shrinks, the reverse of showFrame, where they appear only
    // at full height.
    hideControls(k);
    m_panelKeepOpen[k] = false;
    m_panelState[k] = 0;
    st.panelBusy = true;
    animate(k, false);
    st.panelBusy = false;
}

void Panels::captionClick(int k)
{
    // A second click on the same caption can arrive while its animation runs, and is dropped here.
    if (m_panelClickBusy[k])
        return;
    m_panelClickBusy[k] = true;
    m_panelState[k] += 1;
    // Tested before the pause below, which stops the reading. A collapsed panel is about to open,
    // so HideFrames will pass over it until hideFrame clears the mark.
    if (PanelTable::isCollapsed(G::height(ui.frames()[k]), st.scaleY) && session.isRunning())
        m_panelKeepOpen[k] = true;
    session.pause(ReadingSession::Pause::Window);
    m_panelStepCount[k] = 0;
    // From 0 a click gives 1 and opens; from 1 it gives 2 and closes. showFrame and hideFrame then
    // set 1 or 0, so the parity also holds after opens and closes made without a click.
    if (m_panelState[k] % 2 != 0)
        showFrame(k);
    else
        hideFrame(k);
    m_panelClickBusy[k] = false;
}

void Panels::showControls(int k)
{
    for (std::string_view name : PanelTable::panel(k).controls)
        control(k, name)->setVisible(true);
}

void Panels::hideControls(int k)
{
    for (std::string_view name : PanelTable::panel(k).controls)
        control(k, name)->setVisible(false);
    if (k == parameterPanel)
        Q_EMIT parameterControlsHidden();
}

void Panels::ShownHiddenFrames()
{
    // The snapshot taken when reading started from rest stays across interruptions.
    if (session.interrupted())
        return;
    for (int k = 0; k < panelCount; ++k)
        m_panelSnapshot[k] = // its own flag, not the window's
            !control(k, PanelTable::panel(k).snapshotControl)->isHidden();
}

void Panels::HideFrames()
{
    // Must come first: hideFrame hides the very controls the snapshot looks at.
    ShownHiddenFrames();
    for (int k = 0; k < panelCount; ++k)
        if (!m_panelKeepOpen[k])
            hideFrame(k);
}

void Panels::ShowFrames()
{
    for (int k = 0; k < panelCount; ++k)
        if (m_panelSnapshot[k])
            showFrame(k);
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
    // Set outright rather than counted, so that after a direct call the next background click
    // makes 2 and shows everything.
    m_elementsHiddenCount = 1;
}

void Panels::ShowAllElements()
{
    // Hiding leaves the heights alone, so they still tell which panels were open: at scale 1, one
    // at 375 stays bare and one at 855 gets its controls back.
    for (int k = 0; k < panelCount; ++k)
        if (PanelTable::isOpen(G::height(ui.frames()[k]), st.scaleY))
            showControls(k);
    for (Panel* p : ui.frames())
        p->setVisible(true);
    ui.Label9->setVisible(true);
    ui.Label7->setVisible(true);
    m_elementsHiddenCount = 0;
}

void Panels::ElementClick()
{
    if (st.panelBusy || !st.uiReady)
        return;
    m_elementsHiddenCount += 1;
    if (m_elementsHiddenCount % 2 != 0) {
        HideAllElements();
        return;
    }
    Q_EMIT aboutToShowAllElements();
    ShowAllElements();
    if (session.isRandom())
        session.pause(ReadingSession::Pause::Window);
}
