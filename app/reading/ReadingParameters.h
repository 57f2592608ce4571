// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct AppState;
struct ParameterControls;
class Platform;
class ReadingSession;
class TextFieldPlacement;
class QWidget;
class QLineEdit;
class QScrollBar;

// The amount of symbols and the time of demonstration: scroll bars, value labels, entry boxes.
class ReadingParameters {
public:
    // A new amount resizes the field.
    struct Peers {
        TextFieldPlacement& placement;
    };
    ReadingParameters(const ParameterControls& controls, QWidget& windowRef, AppState& state,
                      ReadingSession& session, Platform& platformRef, Peers peerRefs);

    // A bar moved: labels and boxes follow, the mode keeps the value.
    void ScrollBarsChangeValue();
    // Any change of a parameter pauses reading.
    void ManualChangeOfScrollBarsValue();
    // Typing in the amount box pauses reading.
    void Text2Change();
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
    // A key while reading: the time of demonstration a step (about a twentieth) shorter (-1)
    // or longer (+1), within its bar's range; the reading goes on.
    void stepInterval(int direction);
    // A time of demonstration taken from elsewhere (the check of understanding's suggestion).
    void setInterval(int ms);

private:
    static bool takeTypedValue(const QString& typed, QScrollBar* bar);
    static void focusBox(QLineEdit* box);

    const ParameterControls& ui;
    QWidget& window; // its caption
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    const Peers peers;
};
