#pragma once

#include <QPointer>

class Form1;
class Form2;
struct AppState;

// The menu commands and the way into and out of the secondary windows: every such window is
// opened after MenuClick and, when it closes, gives the main window back through UnloadForms.
class SecondaryWindows {
public:
    explicit SecondaryWindows(Form1& form);
    ~SecondaryWindows();

    void MenuClick();
    void UnloadForms();

    void helpClick();
    void rstClick();
    void updchkClick();

    // The help window while it is loaded, else null.
    Form2* form2() const;

private:
    Form1& f;
    AppState& st;
    QPointer<Form2> m_form2;
};
