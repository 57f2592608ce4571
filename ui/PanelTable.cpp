// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PanelTable.h"

#include <QtGlobal>

namespace {
// The boxes of a simulation, as an animation reads and writes them.
class BoxColumn final : public PanelTable::Column {
public:
    // Works on the caller's boxes in place, so they must outlive the column.
    explicit BoxColumn(PanelTable::Boxes& boxes) : m_boxes(boxes) {}
    float top(int index) const override { return box(index).top; }
    float height(int index) const override { return box(index).height; }
    void setTop(int index, float value) override { box(index).top = value; }
    void setHeight(int index, float value) override { box(index).height = value; }

private:
    PanelTable::Box& box(int index) const { return m_boxes[static_cast<std::size_t>(index)]; }
    PanelTable::Boxes& m_boxes;
};

// Twips; a step is at least ten times as long.
constexpr float closeEnough = 1.0f;

// Passed as stepDue by the simulations, so that every step is taken at once without waiting.
bool always()
{
    return true;
}
} // namespace

const PanelInfo& PanelTable::panel(int index)
{
    Q_ASSERT(index >= 0 && index < count);
    return panels[static_cast<std::size_t>(index)];
}

// Both this test and isOpen are strict: a height of exactly openLimit times scaleY is neither
// collapsed nor open.
bool PanelTable::isCollapsed(double height, double scaleY)
{
    return height < openLimit * scaleY;
}

bool PanelTable::isOpen(double height, double scaleY)
{
    return height > openLimit * scaleY;
}

float PanelTable::collapsedHeightAt(double scaleY)
{
    return static_cast<float>(collapsedHeight * scaleY);
}

float PanelTable::collapsedTopAt(int index, double scaleY)
{
    return static_cast<float>(panel(index).collapsedTop * scaleY);
}

float PanelTable::topBelow(const Column& column, int index, double scaleY)
{
    // What the panels above it grew by, from their heights: steps that are no whole twips
    // would otherwise leave their rounding in the top after a close.
    const float collapsed = collapsedHeightAt(scaleY);
    double top = collapsedTopAt(index, scaleY);
    for (int k = 0; k < count; ++k)
        for (int moved : panel(k).moved)
            if (moved == index)
                top += static_cast<double>(column.height(k)) - collapsed;
    return static_cast<float>(top);
}

int PanelTable::animate(Column& column, int index, bool opening, double scaleY,
                        const std::function<bool()>& stepDue)
{
    const PanelInfo& p = panel(index);
    const float collapsed = collapsedHeightAt(scaleY);
    const auto due = [&] {
        const float h = column.height(index);
        return opening ? h < p.targetHeight * scaleY : h > collapsed;
    };
    int steps = 0;
    while (due()) {
        if (!stepDue())
            continue;
        const float h = column.height(index);
        float next = static_cast<float>(opening ? h + p.step * scaleY : h - p.step * scaleY);
        // The last step of a close ends on the collapsed height. It may not pass it, nor stop
        // short of it by what rounding the steps left (well under a twip), which would take
        // one more step of nothing.
        if (!opening && next < collapsed + closeEnough)
            next = collapsed;
        column.setHeight(index, next);
        for (int below : p.moved)
            column.setTop(below, topBelow(column, below, scaleY));
        ++steps;
    }
    return steps;
}

PanelTable::Boxes PanelTable::collapsed(double scaleY)
{
    Boxes boxes{};
    for (int k = 0; k < count; ++k) {
        auto& box = boxes[static_cast<std::size_t>(k)];
        box.top = collapsedTopAt(k, scaleY);
        box.height = collapsedHeightAt(scaleY);
    }
    return boxes;
}

int PanelTable::open(Boxes& boxes, int index, double scaleY)
{
    BoxColumn column(boxes);
    return animate(column, index, true, scaleY, always);
}

int PanelTable::close(Boxes& boxes, int index, double scaleY)
{
    BoxColumn column(boxes);
    return animate(column, index, false, scaleY, always);
}

float PanelTable::openedHeight(int index, double scaleY)
{
    // Runs the animation instead of returning targetHeight, because the final height includes the
    // overshoot.
    Boxes boxes = collapsed(scaleY);
    open(boxes, index, scaleY);
    return boxes[static_cast<std::size_t>(index)].height;
}

int PanelTable::stepsToOpen(int index, double scaleY)
{
    Boxes boxes = collapsed(scaleY);
    return open(boxes, index, scaleY);
}

float PanelTable::closedHeight(int index, double scaleY)
{
    Boxes boxes = collapsed(scaleY);
    // Closing has to start from the height that opening really reached, so the panel is opened
    // first.
    open(boxes, index, scaleY);
    close(boxes, index, scaleY);
    return boxes[static_cast<std::size_t>(index)].height;
}

int PanelTable::stepsToClose(int index, double scaleY)
{
    Boxes boxes = collapsed(scaleY);
    open(boxes, index, scaleY);
    return close(boxes, index, scaleY);
}
