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

    // A bar moved: labels and boxes follow, the mode keeps the value.
    void ScrollBarsChangeValue();
    // Any change of a parameter pauses reading.
    void ManualChangeOfScrollBarsValue();
    // Typing in the amount box pauses reading.
    void Text2Change();
    // Enter in an entry box starts reading, or asks for a text.
    void Text2Text3PressEnter();
    // Opens the amount entry box in place of its value label.
    void Label2Click();
    // Opens the time entry box in place of its value label.
    void Label6Click();
    // Closes the entry boxes; the value labels show again.
    void IndicationsOfScrollBarsValue();
    // Hides both entry boxes; the labels take their text.
    void Text2Text4VisibleFalse();
    // Shows both value labels.
    void Label2Label6VisibleTrue();
    // Takes the typed values, or reports a wrong one and keeps the bar.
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
