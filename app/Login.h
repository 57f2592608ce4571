#pragma once

class Form1;
struct AppState;

// Enter in the name field: the user's name, the reading defaults, and the field turned into
// the reading field.
class Login {
public:
    explicit Login(Form1& form);

    // Enter in the name field: logs the user in, once.
    void Text1KeyPressEnter();

private:
    Form1& f;
    AppState& st;
};
