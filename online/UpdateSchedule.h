#pragma once

class Form1;

// When an update check is due. Until the schedule is kept per user, it never is.
class UpdateSchedule {
public:
    explicit UpdateSchedule(Form1& form) : f(form) {}

    bool CheckAtStartDue() const { return false; }
    bool CheckAtExitDue() const { return false; }

private:
    [[maybe_unused]] Form1& f;
};
