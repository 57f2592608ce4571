#pragma once

class Form1;
struct AppState;

// Size and place of the reading field in the fixed and the accidental mode, and the switch
// between the two.
class TextFieldPlacement {
public:
    explicit TextFieldPlacement(Form1& form);

    void TopPositionOfTextField();
    void Text1TopLeft();
    void TextFieldMove();
    void RememberTextFieldPosition();
    void Label7Click();
    void StopReadingIfTextFieldMoves();
    void StartReadingIfTextFieldStop();

private:
    Form1& f;
    AppState& st;
};
