// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>

struct ParameterControls;
struct ReadingControls;
class ReadingSession;
class QWidget;
struct AppState;

// Size and place of the reading field in the fixed and the accidental mode, and the switch
// between the two.
class TextFieldPlacement {
public:
    TextFieldPlacement(const ReadingControls& controls, const ParameterControls& parameterControls,
                       QWidget& windowRef, AppState& state, ReadingSession& session);

    // Field height from the amount of symbols, about its middle.
    void TopPositionOfTextField();
    // Puts the field back at its central place.
    void Text1TopLeft();
    // Keeps the field inside the window after it moved.
    void TextFieldMove();
    // Keeps the fixed mode's place for the next switch.
    void RememberTextFieldPosition();
    // The fixed/accidental switch, each mode keeping its own parameters (the entry boxes are
    // closed first).
    void Label7Click();
    // Pauses reading while the field is dragged.
    void StopReadingIfTextFieldMoves();
    // Resumes reading once the drag is over.
    void StartReadingIfTextFieldStop();

    // Lines of the field, as the amount of symbols asks.
    int lineCount() const { return m_lineCount; }

    // The bars' values each mode had when the other took over, given back at the next switch.
    struct SavedPair {
        int fixedInterval = 0;
        int fixedSymbols = 0;
        int randomSymbols = 0;
    };
    const SavedPair& saved() const { return m_saved; }
    // The accidental mode's amount as a profile or the defaults give it.
    void keepRandomSymbols(int symbols) { m_saved.randomSymbols = symbols; }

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
    ReadingSession& session;
    int m_lineCount = 0;
    int m_modeSwitches = 0;
    SavedPair m_saved;
    QPointF m_grab; // where in the field a drag took it, in twips
};
