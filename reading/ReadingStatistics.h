#pragma once

class Form1;
struct AppState;

// Reading time and amount read, for the current text and for the whole run.
class ReadingStatistics {
public:
    explicit ReadingStatistics(Form1& form);

    void Timer2Timer();
    void Timer3Timer();
    void ClickOnTimeIndications();
    void ClickOnReadInformation();
    void ChangeReadInformation();
    void CancelTimeOfReading();

private:
    bool totalView() const;
    void showTime(int tenths, int minutes);

    Form1& f;
    AppState& st;
};
