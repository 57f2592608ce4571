#pragma once

class Form1;
struct AppState;
struct Text;

// Closing the main window: the clipboard file goes, the reading information is stored, then
// one question (save or register) or a silent save of the update settings, and the end.
class Shutdown {
public:
    explicit Shutdown(Form1& form);

    // The close box: an unconfirmed typed value is dropped, then the exit path.
    void FormUnload();
    // Clipboard file, reading information, then the question or the silent save.
    void ExitFromProgram();
    // Asks the save or register question for the user, writes the profile on Yes, and ends
    // the program.
    void DataRecord(const Text& question);

private:
    void endProgram();

    Form1& f;
    AppState& st;
};
