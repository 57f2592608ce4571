#pragma once

#include <QString>

class Form1;
struct AppState;
class QLineEdit;
class QScrollBar;

// The amount of symbols and the time of demonstration: scroll bars, value labels, entry boxes.
class ReadingParameters {
public:
    explicit ReadingParameters(Form1& form);

    void ScrollBarsChangeValue();
    void ManualChangeOfScrollBarsValue();
    void Text2Change();
    void Text2Text3PressEnter();
    void Label2Click();
    void Label6Click();
    void IndicationsOfScrollBarsValue();
    void Text2Text4VisibleFalse();
    void Label2Label6VisibleTrue();
    void CheckIfText2Text3IsNumeric();

    // A typed value as the scroll bar would take it: a number in the user's locale, rounded
    // half to even, inside the bar's range and 16 bits. False for anything else.
    static bool parseTypedValue(const QString& text, int minimum, int maximum, int* value);

private:
    bool takeTypedValue(QLineEdit* box, QScrollBar* bar);
    static void focusBox(QLineEdit* box);

    Form1& f;
    AppState& st;
};
