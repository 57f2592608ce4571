// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/LayoutGeometry.h"

#include "ui/DesignSizes.h"
#include "ui/PanelTable.h"

#include <QtGlobal>

#include <array>
#include <cmath>
#include <utility>

namespace {

using Field = LayoutGeometry::Field;
using Assignments = LayoutGeometry::Assignments;

// Collects assignments and reads back what has been stored so far, as a widget would.
class Builder {
public:
    // Only a reference to the scale is kept, so the scale must outlive the builder. The layout
    // functions create and finish a builder within one call.
    explicit Builder(const ScreenScale& scale) : m_scale(scale) {}

    // Stores the value unscaled, so callers pass twips that are already scaled or measured. left,
    // top, width and height are the ones that multiply a design value first. Setting a field twice
    // adds a second entry instead of replacing the first.
    void set(std::string_view control, Field field, double value)
    {
        // The entry holds a view of the name, not a copy, so names must outlive the list; the
        // string literals used here do.
        m_list.push_back({control, field, static_cast<float>(value)});
    }
    void left(std::string_view control, double design) { set(control, Field::Left, x(design)); }
    void top(std::string_view control, double design) { set(control, Field::Top, y(design)); }
    void width(std::string_view control, double design) { set(control, Field::Width, x(design)); }
    void height(std::string_view control, double design) { set(control, Field::Height, y(design)); }
    void rect(std::string_view control, double l, double t, double w, double h)
    {
        left(control, l);
        top(control, t);
        width(control, w);
        height(control, h);
    }

    double get(std::string_view control, Field field) const
    {
        // Reads the stored float, not the double it came from, so a derived position starts from
        // the same rounded number the widget gets.
        const std::optional<float> v = LayoutGeometry::find(m_list, control, field);
        // The field must have been set earlier in the same layout. This is what fixes the order of
        // the calls in the layout functions.
        Q_ASSERT(v.has_value());
        return v.value_or(0.0f);
    }

    double x(double design) const { return design * m_scale.scaleX; }
    double y(double design) const { return design * m_scale.scaleY; }

    // Centred on the text field.
    double centred(double ownWidth) const
    {
        // A field at 1000 that is 5000 wide puts a label 1000 wide at 1000 + (5000 - 1000) / 2 =
        // 3000. Text1 needs its left and width first.
        return get("Text1", Field::Left) + (get("Text1", Field::Width) - ownWidth) / 2;
    }
    // Right-aligned in a panel; all panels are as wide as Frame6.
    double rightAligned(double ownWidth) const
    {
        // Only the margin is scaled, because the own width is already in real twips. At scale 1 a
        // label 1000 wide lands at 3615 - 1000 - 195 = 2420.
        return get("Frame6", Field::Width) - ownWidth - x(195);
    }

    // Moves the list out, so this has to be the last call on the builder.
    Assignments take() { return std::move(m_list); }

private:
    const ScreenScale& m_scale;
    Assignments m_list;
};

constexpr std::array<std::string_view, 31> baseFontOrder{
    "Frame1", "Frame2",  "Frame3",  "Frame4",  "Frame5",  "Frame6",  "Drive1",  "Dir1",
    "File1",  "Label14", "Label7",  "Label9",  "Label18", "Label12", "Label13", "List1",
    "List2",  "Label16", "Label17", "Label10", "Label11", "Label20", "Label8",  "Label3",
    "Label4", "Label5",  "Text2",   "Text4",   "Label2",  "Label6",  "Text1"};

} // namespace

// Working from the floor makes negative values follow the same rule: 2.5 gives 2, 3.5 gives 4, and
// -2.5 has floor -3, which is odd, so it gives -2.
int LayoutGeometry::roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // The remainder of a negative odd number is -1, hence the comparison with 0 and not with 1.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1;
    // The result must fit an int; the cast does not check the range.
    return static_cast<int>(rounded);
}

ScreenScale LayoutGeometry::scaleFor(double screenWidthTwips, double screenHeightTwips,
                                     double twipsPerPixelX, double twipsPerPixelY)
{
    // The scale is one of whole pixels: twips per pixel rounded first would make 1024 pixels at
    // 100 dpi (14.4 twips each) count as 1053.
    const auto pixels = [](double twips, double perPixel) {
        // A twips-per-pixel value that is zero or negative is replaced by 15, which also avoids
        // dividing by zero: 15360 twips then count as 1024 pixels.
        return roundHalfEven(twips / (perPixel > 0 ? perPixel : 15.0));
    };
    ScreenScale s;
    s.widthPx = pixels(screenWidthTwips, twipsPerPixelX);
    s.heightPx = pixels(screenHeightTwips, twipsPerPixelY);
    s.scaleX = s.widthPx / 1024.0;
    s.scaleY = s.heightPx / 768.0;
    // The integer division drops the result to a whole hundred. A height of 1080 gives 1687.5,
    // rounded to 1688, then 1600; a height of 768 gives exactly 1200.
    s.symbolsMaximum = roundHalfEven(s.heightPx * 1200.0 / 768.0) / 100 * 100;
    // Integer division again: widths from 1000 to 1099 all give 12, and 1920 gives 21.
    s.baseFontSize = s.widthPx / 100 + 2;
    return s;
}

LayoutGeometry::Assignments LayoutGeometry::mainWindow(const ScreenScale& scale,
                                                       const MainLabelWidths& w, bool nameEntry)
{
    Builder b(scale);

    // The lists.
    b.left("Drive1", 120);
    b.top("Drive1", 360);
    b.width("Drive1", 3375);
    b.rect("Dir1", 120, 360, 3375, 3465);
    b.rect("File1", 120, 360, 3375, 3345);
    // Panel widths are set this early because Label14 reads the width of Frame3, and every
    // right-aligned control reads that of Frame6.
    for (const PanelInfo& p : PanelTable::panels)
        b.width(p.name, PanelTable::width);

    // The reading field and the labels placed around it.
    b.left("Text1", DesignSizes::fieldLeft);
    b.top("Text1", DesignSizes::fieldTop);
    b.width("Text1", DesignSizes::fieldWidth);
    if (nameEntry)
        b.set("Text1", Field::Height, DesignSizes::nameEntryHeight);
    // Label18 comes before Label12 and Label13, which are placed from its left edge.
    b.set("Label18", Field::Left, b.centred(w.Label18));
    b.top("Label18", 4560);
    b.top("Label12", 4920);
    // Leaves one Label12 width free on either side of Label18. With Label18 at 5000 and 2000 wide,
    // and Label12 600 wide, Label12 spans 3800 to 4400 and Label13 starts at 7600.
    b.set("Label12", Field::Left, b.get("Label18", Field::Left) - 2 * w.Label12);
    b.top("Label13", 4920);
    b.set("Label13", Field::Left, b.get("Label18", Field::Left) + w.Label18 + w.Label12);

    b.set("Label14", Field::Left, (b.get("Frame3", Field::Width) - w.Label14) / 2);
    b.top("Label14", 3795);
    b.set("Label7", Field::Left, b.centred(w.Label7));
    b.top("Label7", 9480);
    b.set("Label9", Field::Left, b.centred(w.Label9));
    b.top("Label9", 10080);
    // The login's stage marker is never shown; it keeps its design place on every screen.
    b.set("Label1", Field::Left, 5160);
    b.set("Label1", Field::Top, 720);
    b.set("Label4", Field::Left, b.rightAligned(w.Label4));
    b.top("Label4", 360);
    b.set("Label5", Field::Left, b.rightAligned(w.Label5));
    b.top("Label5", 1440);

    // Reading parameters.
    b.rect("HScroll1", 120, 720, 2415, 375);
    b.rect("HScroll2", 120, 1800, 2415, 375);
    b.rect("Text2", 2625, 1755, 855, 480);
    b.rect("Text4", 2625, 675, 855, 480);
    b.rect("Label2", 3150, 1800, 270, 300);
    b.rect("Label6", 3150, 720, 270, 300);

    // Read already, then the interface labels.
    b.set("Label10", Field::Left, b.rightAligned(w.Label10));
    b.top("Label10", 360);
    b.set("Label11", Field::Left, b.rightAligned(w.Label11));
    b.top("Label11", 720);
    // Puts the right edge of Label20 under the middle of Label10. At scale 1, with Label10 1000
    // wide and Label20 200 wide, the left is 3615 - 500 - 200 - 195 = 2720; it ends at 2920, the
    // centre of Label10's 2420 to 3420.
    b.set("Label20", Field::Left,
          b.get("Frame6", Field::Width) - w.Label10 / 2 - w.Label20 - b.x(195));
    b.top("Label20", 720);
    b.set("Label8", Field::Left, b.rightAligned(w.Label8));
    b.top("Label8", 1200);
    b.set("Label3", Field::Left, b.rightAligned(w.Label3));
    b.top("Label3", 1560);
    b.set("Label17", Field::Left, b.rightAligned(w.Label17));
    b.top("Label17", 360);
    b.set("Label16", Field::Left, b.rightAligned(w.Label16));
    b.top("Label16", 1320);

    // The lists align on their own new width.
    constexpr std::array<std::pair<std::string_view, int>, 2> lists{
        {{"List2", 720}, {"List1", 1680}}};
    for (const auto& [list, top] : lists) {
        b.top(list, top);
        b.width(list, 3300);
        b.height(list, 360);
        // The width has to be stored before this line reads it back. At scale 1 the left is 3615 -
        // 3300 - 195 = 120.
        b.set(list, Field::Left, b.rightAligned(b.get(list, Field::Width)));
    }

    // Panels last, all collapsed.
    for (const PanelInfo& p : PanelTable::panels)
        b.left(p.name, p.left);
    for (const PanelInfo& p : PanelTable::panels)
        b.top(p.name, p.collapsedTop);
    for (const PanelInfo& p : PanelTable::panels)
        b.height(p.name, PanelTable::collapsedHeight);

    return b.take();
}

// Text1 and Text2 get the same rectangle, so they cover each other exactly.
LayoutGeometry::Assignments LayoutGeometry::form2(const ScreenScale& scale)
{
    Builder b(scale);
    b.width("Form2", 7290);
    b.height("Form2", 8190);
    b.rect("Text1", 120, 120, 6975, 7455);
    b.rect("Text2", 120, 120, 6975, 7455);
    return b.take();
}

LayoutGeometry::Assignments LayoutGeometry::form4(const ScreenScale& scale, bool english,
                                                  const Form4LabelWidths& w)
{
    Builder b(scale);
    b.width("Form4", 7290);
    b.height("Form4", 3510);
    // Centres on the window's stored width, so Form4's width must be set first.
    b.set("Label1", Field::Left, (b.get("Form4", Field::Width) - w.Label1) / 2);
    b.top("Label1", 2520);
    b.set("Label2", Field::Left, (b.get("Form4", Field::Width) - w.Label2) / 2);
    b.top("Label2", 240);

    b.rect("Frame1", 240, 600, 6735, 735);
    b.rect("Check1", 120, 360, 2775, 255);
    b.rect("Check2", 4080, 360, 2535, 255);
    // These entries come after the general ones for Check2 and override them when applied in
    // order. Both boxes end at the same place: 4080 + 2535 and 4680 + 1935 are both 6615.
    if (english) {
        // The English caption is shorter; the box moves right to keep its end.
        b.left("Check2", 4680);
        b.width("Check2", 1935);
    }

    b.rect("Frame2", 240, 1560, 6735, 735);
    constexpr std::array<std::pair<std::string_view, int>, 7> days{{{"Check3", 120},
                                                                    {"Check4", 1080},
                                                                    {"Check5", 2040},
                                                                    {"Check6", 3000},
                                                                    {"Check7", 3960},
                                                                    {"Check8", 4920},
                                                                    {"Check9", 5880}}};
    // The boxes start 960 apart and are 735 wide, which leaves gaps of 225; the last ends at 6615,
    // inside the frame's 6735.
    for (const auto& [box, left] : days)
        b.rect(box, left, 360, 735, 255);
    return b.take();
}

std::optional<float> LayoutGeometry::find(const Assignments& list, std::string_view control,
                                          Field field)
{
    // Searches from the end so that the latest assignment wins, as it does when the list is
    // applied. For the English Form4, Check2's left is found as 4680 times scaleX, not 4080.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->control == control && it->field == field)
            return it->value;
    }
    return std::nullopt;
}

std::span<const std::string_view> LayoutGeometry::baseFontControls()
{
    // The array has static storage, so the returned span stays valid for the whole run.
    return baseFontOrder;
}
