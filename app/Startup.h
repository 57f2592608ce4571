#pragma once

class Form1;
struct AppState;

// What happens once when the main window is created.
class Startup {
public:
    explicit Startup(Form1& form);

    // Data folder, screen size, layout; the steps run once, errors skipped.
    void FormLoad();
    // From the login on, neither the reading field nor the help text shows a caret.
    void HideCarets();

private:
    Form1& f;
    AppState& st;
};
