#pragma once

#include <QString>

class Form1;
struct AppState;

// Reading what is on the clipboard: the text goes through the clipboard file, which is then
// the text source.
class ClipboardText {
public:
    explicit ClipboardText(Form1& form);

    // Takes the clipboard's text, rewrites the clipboard file and opens it as the text.
    void Label14Click();
    // The clipboard file in the data folder.
    QString filePath() const;

private:
    Form1& f;
    AppState& st;
};
