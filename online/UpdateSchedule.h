#pragma once

class Form1;

// Whether the user's schedule calls for an update check now, by today's weekday.
class UpdateSchedule {
public:
    explicit UpdateSchedule(Form1& form) : f(form) {}

    bool CheckAtStartDue() const;
    bool CheckAtExitDue() const;
    // A due check and its prompt.
    void runCheck();

private:
    Form1& f;
};
