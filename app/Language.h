#pragma once

#include <QTranslator>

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
    // Qt's own texts (the buttons of the boxes, the colour and font pickers) in the language
    // of the interface: Russian from the start, English once it is chosen.
    void QtTextsIn(bool english);

    Form1& f;
    AppState& st;
    QTranslator qtTexts;
    bool qtTextsInstalled = false;
};
