#pragma once

#include <QString>

class Form1;
struct AppState;

// Closing the main window: the clipboard file goes, the reading information is stored, then
// one question (save or register) or a silent save of the update settings, and the end.
class Shutdown {
public:
    explicit Shutdown(Form1& form);

    void FormUnload();
    void ExitFromProgram();
    // Asks the question set by the caller, writes the profile on Yes, and ends the program.
    void DataRecord();

private:
    void endProgram();

    Form1& f;
    AppState& st;
    QString m_prompt;
};
