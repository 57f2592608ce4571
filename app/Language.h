#pragma once

class Form1;
struct AppState;

// The choice of the interface language at the start of a run.
class Language {
public:
    explicit Language(Form1& form);

    void Label12Click();
    void Label13Click();
    void ChooseLanguage();

private:
    Form1& f;
    AppState& st;
};
