// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

// One collapsible panel of the main window. Places and sizes are design twips at 1024 x 768;
// lefts and widths scale by scaleX, tops, heights and steps by scaleY. The panels of a column
// share their left.
struct PanelInfo {
    std::string_view name;
    int left;
    int collapsedTop; // with every panel collapsed
    int targetHeight; // grows until it reaches or passes this
    int step;
    std::span<const int> moved;                 // panels below it in its column, pushed along
    std::string_view snapshotControl;           // visible exactly while the panel is open
    std::span<const std::string_view> controls; // its own, shown once it is open, in that order
};

namespace PanelData {
inline constexpr std::array<int, 2> belowFrame1{1, 2};
inline constexpr std::array<int, 1> belowFrame2{2};
inline constexpr std::array<int, 2> belowFrame4{4, 5};
inline constexpr std::array<int, 1> belowFrame5{5};
inline constexpr std::span<const int> noneBelow{};

inline constexpr std::array<std::string_view, 1> showFrame1{"Drive1"};
inline constexpr std::array<std::string_view, 1> showFrame2{"Dir1"};
inline constexpr std::array<std::string_view, 2> showFrame3{"File1", "Label14"};
// Text2 and Text4 are left out: only parameter entry shows them.
inline constexpr std::array<std::string_view, 6> showFrame4{"Label4",   "Label5", "HScroll1",
                                                            "HScroll2", "Label6", "Label2"};
inline constexpr std::array<std::string_view, 5> showFrame5{"Label3", "Label8", "Label10",
                                                            "Label11", "Label20"};
inline constexpr std::array<std::string_view, 4> showFrame6{"Label16", "Label17", "List1", "List2"};
} // namespace PanelData

// The six panels, Frame1 .. Frame6 at indices 0 .. 5 (the order of Panels' per-panel arrays),
// and their open and close animation. Heights and tops are floats, as the widgets hold them,
// and every step is added to the stored height; the window's panels and the boxes of a
// simulation run the same animation.
class PanelTable {
public:
    static constexpr int count = 6;
    static constexpr int width = 3615;
    static constexpr int collapsedHeight = 375;
    // Below this (times scaleY) a panel counts as collapsed, above it as open.
    static constexpr int openLimit = 400;

    static constexpr std::array<PanelInfo, count> panels{{
        {"Frame1", 240, 240, 855, 10, PanelData::belowFrame1, "Drive1", PanelData::showFrame1},
        {"Frame2", 240, 720, 3975, 46, PanelData::belowFrame2, "Dir1", PanelData::showFrame2},
        {"Frame3", 240, 1200, 4215, 50, PanelData::noneBelow, "File1", PanelData::showFrame3},
        {"Frame4", 11520, 240, 2415, 28, PanelData::belowFrame4, "HScroll1", PanelData::showFrame4},
        {"Frame5", 11520, 720, 2055, 24, PanelData::belowFrame5, "Label20", PanelData::showFrame5},
        {"Frame6", 11520, 1200, 2175, 25, PanelData::noneBelow, "List1", PanelData::showFrame6},
    }};

    // The tops and heights an animation reads and writes.
    class Column {
    public:
        virtual float top(int index) const = 0;
        virtual float height(int index) const = 0;
        virtual void setTop(int index, float value) = 0;
        virtual void setHeight(int index, float value) = 0;

    protected:
        ~Column() = default;
    };

    struct Box {
        float top;
        float height;
    };
    using Boxes = std::array<Box, count>;

    static const PanelInfo& panel(int index);

    static bool isCollapsed(double height, double scaleY);
    static bool isOpen(double height, double scaleY);

    // Where the layout puts them, with every panel collapsed.
    static float collapsedHeightAt(double scaleY);
    static float collapsedTopAt(int index, double scaleY);
    // The top of panel `index`, below the panels of its column as high as they are now.
    static float topBelow(const Column& column, int index, double scaleY);

    // Opens or closes panel `index` step by step, pushing or pulling the panels below it;
    // a close ends on the collapsed height; returns the steps taken. While a step is due, `stepDue`
    // is asked first (the window lets other handlers run there and waits out its delay); a step is
    // taken when it says so.
    static int animate(Column& column, int index, bool opening, double scaleY,
                       const std::function<bool()>& stepDue);

    // The collapsed column layout, and whole animations run on it; each returns its steps.
    static Boxes collapsed(double scaleY);
    static int open(Boxes& boxes, int index, double scaleY);
    static int close(Boxes& boxes, int index, double scaleY);

    // From the collapsed layout.
    static float openedHeight(int index, double scaleY);
    static int stepsToOpen(int index, double scaleY);
    // Closing again right after opening from the collapsed layout.
    static float closedHeight(int index, double scaleY);
    static int stepsToClose(int index, double scaleY);
};
