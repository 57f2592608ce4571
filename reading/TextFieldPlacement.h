// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

struct ParameterControls;
struct ReadingControls;
class ReadingLoop;
class ReadingParameters;
class QWidget;
struct AppState;

// Size and place of the reading field in the fixed and the accidental mode, and the switch
// between the two.
class TextFieldPlacement {
public:
    // Moving the field pauses the loop; the loop moves the field in accidental mode.
    struct Peers {
        ReadingLoop& reading;
        ReadingParameters& parameters;
    };
    TextFieldPlacement(const ReadingControls& controls, const ParameterControls& parameterControls,
                       QWidget& windowRef, AppState& state, Peers peers);

    // Field height from the amount of symbols, about its middle.
    void TopPositionOfTextField();
    // Puts the field back at its central place.
    void Text1TopLeft();
    // Keeps the field inside the window after it moved.
    void TextFieldMove();
    // Keeps the fixed mode's place for the next switch.
    void RememberTextFieldPosition();
    // The fixed/accidental switch, each mode keeping its own parameters.
    void Label7Click();
    // Pauses reading while the field is dragged.
    void StopReadingIfTextFieldMoves();
    // Resumes reading once the drag is over.
    void StartReadingIfTextFieldStop();

    // Pointer moves over the field keep the grip point of a drag to come.
    void Text1MouseMove(QPoint fieldPixels);
    // The field dragged over, or dropped at, a point of the screen.
    void DragOver(QPoint global);
    void DragDrop(QPoint global);

private:
    enum class Target { Window, Field, Other };
    Target targetAt(QPoint global, QPointF* twips) const;

    const ReadingControls& ui;
    const ParameterControls& parametersUi; // the amount and time bars
    QWidget& window;                       // its width bounds the field
    AppState& st;
    ReadingLoop& reading;
    ReadingParameters& parameters;
};
