#pragma once

#include <QString>

class Form1;
struct AppState;

// Reading what is on the clipboard: the text goes through the clipboard file, which is then
// the text source.
class ClipboardText {
public:
    explicit ClipboardText(Form1& form);

    void Label14Click();
    QString filePath() const;

private:
    Form1& f;
    AppState& st;
};
