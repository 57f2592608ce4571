#pragma once

class Form1;
struct AppState;
class TextSource;

// The start/stop command, the chunk tick and the end of a text, and the pauses around dialogs.
class ReadingLoop {
public:
    explicit ReadingLoop(Form1& form);

    void Label9Click();
    void ResumeOffer();
    void StartReading();
    void StartReadingText();
    void StartTimers();
    void StopTimers();
    void StopTimer();
    void Timer1Timer();
    void StopReading();
    void StartOfList();
    void EndOfList();

    // The amount of symbols of the current mode.
    int symbols() const;
    // The source the tick reads: the clipboard file or the chosen text file.
    TextSource& source();
    bool fieldShowsNotice() const;

private:
    // The amount read, in the view the statistics panel is in.
    void showAmountRead();

    Form1& f;
    AppState& st;
};
