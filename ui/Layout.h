#pragma once

#include "ui/LayoutGeometry.h"

#include <QSizeF>

#include <string_view>

class QWidget;

class Form1;
struct AppState;

// The screen-proportional layout: every place and size scaled from the 1024 x 768 design.
class Layout {
public:
    explicit Layout(Form1& form);

    // Places, sizes and fonts for the screen at hand.
    void ResizeInterface();
    // The base font size for the screen, on every control that takes it.
    void SizeOfFonts();
    // The help window, while it is loaded.
    void ResizeForm2();
    // Lays out the update-check settings window, its two captions centred by their widths.
    void ResizeForm4();
    // Minimising and restoring the main window.
    void FormResize();

private:
    QWidget* control(std::string_view name) const;
    ScreenScale currentScale() const;
    static double ownWidth(QWidget* w);
    // Places a secondary window's controls and sizes the window: its outer size less the
    // frame the design's window counted in it.
    static void applyToWindow(QWidget* window, std::string_view name,
                              const LayoutGeometry::Assignments& list, QSizeF frame);

    Form1& f;
    AppState& st;
};
