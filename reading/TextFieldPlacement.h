#pragma once

#include <QPoint>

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

    // Pointer moves over the field keep the grip point of a drag to come.
    void Text1MouseMove(QPoint fieldPixels);
    // The field dragged over, or dropped at, a point of the screen.
    void DragOver(QPoint global);
    void DragDrop(QPoint global);

private:
    enum class Target { Window, Field, Other };
    Target targetAt(QPoint global, QPointF* twips) const;

    Form1& f;
    AppState& st;
};
