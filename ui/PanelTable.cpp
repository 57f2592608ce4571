#include "ui/PanelTable.h"

#include <QByteArrayView>
#include <QtGlobal>

const PanelInfo& PanelTable::panel(int index)
{
    Q_ASSERT(index >= 0 && index < count);
    return panels[static_cast<std::size_t>(index)];
}

QString PanelTable::caption(int index, bool english)
{
    const PanelInfo& p = panel(index);
    return QString::fromUtf8(english ? p.captionEn : p.captionRu);
}

bool PanelTable::isCollapsed(double height, double scaleY)
{
    return height < openLimit * scaleY;
}

bool PanelTable::isOpen(double height, double scaleY)
{
    return height > openLimit * scaleY;
}

bool PanelTable::shouldGrow(float height, int index, double scaleY)
{
    return height < panel(index).targetHeight * scaleY;
}

bool PanelTable::shouldShrink(float height, double scaleY)
{
    return height > collapsedHeight * scaleY;
}

float PanelTable::grown(float value, int index, double scaleY)
{
    return static_cast<float>(value + panel(index).step * scaleY);
}

float PanelTable::shrunk(float value, int index, double scaleY)
{
    return static_cast<float>(value - panel(index).step * scaleY);
}

PanelTable::Boxes PanelTable::collapsed(double scaleY)
{
    Boxes boxes{};
    for (int k = 0; k < count; ++k) {
        auto& box = boxes[static_cast<std::size_t>(k)];
        box.top = static_cast<float>(panel(k).collapsedTop * scaleY);
        box.height = static_cast<float>(collapsedHeight * scaleY);
    }
    return boxes;
}

int PanelTable::open(Boxes& boxes, int index, double scaleY)
{
    auto& box = boxes[static_cast<std::size_t>(index)];
    int steps = 0;
    while (shouldGrow(box.height, index, scaleY)) {
        box.height = grown(box.height, index, scaleY);
        for (int below : panel(index).moved) {
            auto& other = boxes[static_cast<std::size_t>(below)];
            other.top = grown(other.top, index, scaleY);
        }
        ++steps;
    }
    return steps;
}

int PanelTable::close(Boxes& boxes, int index, double scaleY)
{
    auto& box = boxes[static_cast<std::size_t>(index)];
    int steps = 0;
    while (shouldShrink(box.height, scaleY)) {
        box.height = shrunk(box.height, index, scaleY);
        for (int below : panel(index).moved) {
            auto& other = boxes[static_cast<std::size_t>(below)];
            other.top = shrunk(other.top, index, scaleY);
        }
        ++steps;
    }
    return steps;
}

float PanelTable::openedHeight(int index, double scaleY)
{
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
