// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The screen as the layout sees it: whole pixels, and what follows from them.
struct ScreenScale {
    int widthPx = 1024;
    int heightPx = 768;
    double scaleX = 1.0; // widthPx / 1024
    double scaleY = 1.0; // heightPx / 768
    int baseFontSize = 12;
    int symbolsMaximum = 1200; // maximum of HScroll2
};

// The windows' layout as pure numbers. The interface is drawn for 1024 x 768 pixels in twips;
// every design value is multiplied by the scale in double and stored as a float, which is what
// the widgets hold and what later rules read back. A layout is an ordered list of assignments:
// applied in order, it gives the windows their places, and rules that depend on other controls
// have already read the values set before them.
class LayoutGeometry {
public:
    enum class Field { Left, Top, Width, Height };

    struct Assignment {
        std::string_view control;
        Field field;
        float value; // twips, relative to the control's container
    };
    using Assignments = std::vector<Assignment>;

    // Own widths in twips of the self-sizing labels when the main window is laid out, that is
    // after their fonts were set to baseFontSize.
    struct MainLabelWidths {
        double Label18 = 0;
        double Label12 = 0;
        double Label14 = 0;
        double Label7 = 0;
        double Label9 = 0;
        double Label4 = 0;
        double Label5 = 0;
        double Label10 = 0;
        double Label11 = 0;
        double Label20 = 0;
        double Label8 = 0;
        double Label3 = 0;
        double Label17 = 0;
        double Label16 = 0;
    };

    // Own widths in twips of Form4's centred labels in the secondary windows' font.
    struct Form4LabelWidths {
        double Label1 = 0;
        double Label2 = 0;
    };

    // Nearest whole number, a half going to the even neighbour.
    static int roundHalfEven(double value);

    static ScreenScale scaleFor(double screenWidthTwips, double screenHeightTwips,
                                double twipsPerPixelX, double twipsPerPixelY);

    // Form1 with all panels collapsed. Drive1 gets no height: its font gives it one. Text1 gets
    // one only while the name is to be typed; later its lines give it one.
    static Assignments mainWindow(const ScreenScale& scale, const MainLabelWidths& widths,
                                  bool nameEntry = false);
    // The help window: "Form2" itself, then its Text1 and Text2.
    static Assignments form2(const ScreenScale& scale);
    // The update-settings window: "Form4" itself, then its controls.
    static Assignments form4(const ScreenScale& scale, bool english,
                             const Form4LabelWidths& widths);

    // The value that applying the list leaves in that field, if the list sets it.
    static std::optional<float> find(const Assignments& list, std::string_view control,
                                     Field field);

    // Form1's controls that take baseFontSize, in the order they get it.
    static std::span<const std::string_view> baseFontControls();
};
