#pragma once

class Form1;
struct AppState;

// The screen-proportional layout: every place and size scaled from the 1024 x 768 design.
class Layout {
public:
    explicit Layout(Form1& form);

    void ResizeInterface();
    void SizeOfFonts();
    // Minimising and restoring the main window.
    void FormResize();

private:
    Form1& f;
    AppState& st;
};
