#pragma once

class Form1;
struct AppState;

// The choice of the interface language at the start of a run.
class Language {
public:
    explicit Language(Form1& form);

    // Russian chosen: the texts stay as designed.
    void Label12Click();
    // English chosen: every text of the window switches to English.
    void Label13Click();
    // Either choice: the language labels give way to the name entry.
    void ChooseLanguage();

private:
    Form1& f;
    AppState& st;
};
