// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reading/TextFieldPlacement.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "reading/ReadingSession.h"
#include "ui/DesignSizes.h"
#include "ui/ParameterControls.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using G = TwipGeometry;
namespace D = DesignSizes;

// Sizes and places the reading field in twips and switches between the fixed and the accidental
// mode. The amount of symbols gives the line count and the height; then the accidental mode takes
// the central place, while the fixed mode is only held inside the limits. A drag runs from
// Text1MouseMove(), which keeps the grip, through DragOver(), which pauses the reading, to
// DragDrop(), which moves the field and resumes. The fixed place is kept in AppState, so that a
// switch back can restore it.
TextFieldPlacement::TextFieldPlacement(const ReadingControls& controls,
                                       const ParameterControls& parameterControls,
                                       QWidget& windowRef, AppState& state,
                                       ReadingSession& sessionRef)
    : ui(controls), parametersUi(parameterControls), window(windowRef), st(state),
      session(sessionRef)
{
}

void TextFieldPlacement::TopPositionOfTextField()
{
    // Read before the new height is set, as the shift below needs both: a field growing from 600
    // to 1000 twips has its top raised by 200.
    const double oldHeight = G::height(ui.Text1);
    // A word at a time stands on one line, whatever the amount of symbols.
    m_lineCount = session.rule().showsWords() ? 1 : session.symbols() / D::lineSymbols + 1;
    // The line count drops the remainder and adds one to cover a part line, so an amount of
    // exactly lineSymbols already gives 2 lines.
    const double height = m_lineCount * double(D::lineHeight);
    G::setHeight(ui.Text1, height);
    ui.Text1->setText(QString());
    // The field grows or shrinks about its vertical middle.
    G::setTop(ui.Text1, G::top(ui.Text1) - (height - oldHeight) / 2);
    if (session.isRandom())
        Text1TopLeft();
    else
        TextFieldMove();
}

void TextFieldPlacement::Text1TopLeft()
{
    // Uses the line count TopPositionOfTextField() set last; before its first call the count is 0.
    G::setTop(ui.Text1, st.scaleY * (D::centreMiddle - m_lineCount * D::lineHeight / 2.0));
    G::setLeft(ui.Text1, st.scaleX * D::fieldLeft);
}

void TextFieldPlacement::TextFieldMove()
{
    QWidget* t = ui.Text1;
    // The bottom limit goes first and the top limit last, so a field too tall for both keeps its
    // top in view. At scale 1, with limits 100 and 1000 and a height of 1200, the top goes to -200
    // and then to 100.
    if (G::top(t) + G::height(t) > D::lowestBottom * st.scaleY)
        G::setTop(t, D::lowestBottom * st.scaleY - G::height(t));
    if (G::top(t) < D::highestTop * st.scaleY)
        G::setTop(t, D::highestTop * st.scaleY);
    // The left edge is tested against the twips as they stand, then put at the scaled place.
    if (G::left(t) < D::leftmostLeft)
        G::setLeft(t, D::leftmostLeft * st.scaleX);
    // This limit comes after the left one and so wins when the field is too wide for both.
    const double rightmost =
        G::fromPixelsX(window.width()) - G::width(t) - D::rightMargin * st.scaleX;
    if (G::left(t) > rightmost)
        G::setLeft(t, rightmost);
}

void TextFieldPlacement::RememberTextFieldPosition()
{
    // The accidental mode's place must not replace the fixed one kept for the switch back.
    if (session.isRandom())
        return;
    st.fixedTop = G::top(ui.Text1);
    st.fixedLeft = G::left(ui.Text1);
}

void TextFieldPlacement::Label7Click()
{
    // The parity of the count picks the mode, not the session's own flag: the first click gives
    // accidental, the second fixed. The fixed branch thus runs only after the other has filled in
    // the fixed values of m_saved.
    m_modeSwitches += 1;
    SavedPair& saved = m_saved;
    QScrollBar* time = parametersUi.HScroll1;
    QScrollBar* amount = parametersUi.HScroll2;
    // Time first, amount second: each assignment runs the bars' change handling.
    if (m_modeSwitches % 2 != 0) {
        session.setMode(true);
        // Saved before the bar takes the accidental interval, which has no place in m_saved
        // because the session holds it.
        saved.fixedInterval = time->value();
        // A stored value outside the bar's range would be clamped by the bar without a change
        // event, and the mode would read with a value the bar does not show.
        const int interval = std::clamp(session.interval(true), time->minimum(), time->maximum());
        session.setValues(true, session.symbols(true), interval);
        time->setValue(interval);
        saved.fixedSymbols = amount->value();
        // On the first switch this is what keepRandomSymbols() gave, or else 0, which the clamp
        // brings into the bar's range.
        saved.randomSymbols = std::clamp(saved.randomSymbols, amount->minimum(), amount->maximum());
        session.setValues(true, saved.randomSymbols, session.interval(true));
        amount->setValue(saved.randomSymbols);
        ui.Label7->setCaption(Texts::accidentalPosition.translated());
    } else {
        // The mode changes first because TopPositionOfTextField() asks the session for it.
        session.setMode(false);
        TopPositionOfTextField();
        if (!session.ended()) {
            G::setTop(ui.Text1, st.fixedTop);
            G::setLeft(ui.Text1, st.fixedLeft);
        }
        // The restored place may lie outside the limits: DragDrop() keeps it before clamping, and
        // the window may have narrowed since.
        TextFieldMove();
        ui.Label7->setCaption(Texts::fixedPosition.translated());
        // Read before the bar takes the fixed amount below, or the accidental amount would be
        // lost.
        saved.randomSymbols = amount->value();
        time->setValue(saved.fixedInterval);
        saved.fixedSymbols = std::min(saved.fixedSymbols, amount->maximum());
        amount->setValue(saved.fixedSymbols);
    }
}

void TextFieldPlacement::StopReadingIfTextFieldMoves()
{
    session.pause(ReadingSession::Pause::Drag);
}

void TextFieldPlacement::StartReadingIfTextFieldStop()
{
    session.resume(ReadingSession::Pause::Drag);
}

void TextFieldPlacement::Text1MouseMove(QPoint fieldPixels)
{
    m_grab = {static_cast<float>(G::fromPixelsX(fieldPixels.x())),
              static_cast<float>(G::fromPixelsY(fieldPixels.y()))};
}

// Fills twips for Window, measured from the surface's corner, and for Field, measured from the
// field's own corner. For Other the caller's point is left as it was.
TextFieldPlacement::Target TextFieldPlacement::targetAt(QPoint global, QPointF* twips) const
{
    const QPoint onWindow = ui.surface->mapFromGlobal(global);
    if (!ui.surface->rect().contains(onWindow))
        return Target::Other;
    QWidget* under = ui.surface->childAt(onWindow);
    if (!under) {
        *twips = {G::fromPixelsX(onWindow.x()), G::fromPixelsY(onWindow.y())};
        return Target::Window;
    }
    // childAt() may give a widget inside the field, which counts as the field too.
    if (under == ui.Text1 || ui.Text1->isAncestorOf(under)) {
        const QPoint onField = ui.Text1->mapFromGlobal(global);
        *twips = {G::fromPixelsX(onField.x()), G::fromPixelsY(onField.y())};
        return Target::Field;
    }
    return Target::Other;
}

void TextFieldPlacement::DragOver(QPoint global)
{
    QPointF at;
    if (targetAt(global, &at) != Target::Other)
        StopReadingIfTextFieldMoves();
}

void TextFieldPlacement::DragDrop(QPoint global)
{
    QPointF at;
    switch (targetAt(global, &at)) {
    case Target::Window:
        // The grip is taken off so that the gripped point lands under the pointer: a drop at 3000
        // with a grip of 200 puts the top at 2800.
        G::setTop(ui.Text1, at.y() - m_grab.y());
        G::setLeft(ui.Text1, at.x() - m_grab.x());
        break;
    case Target::Field:
        // Here the point is relative to the field, so the field moves by the difference: from
        // 2000, gripped at 200 and dropped at 500, to 2300.
        G::setTop(ui.Text1, G::top(ui.Text1) - m_grab.y() + at.y());
        G::setLeft(ui.Text1, G::left(ui.Text1) - m_grab.x() + at.x());
        break;
    case Target::Other: return; // the field stays, and the reading stays paused
    }
    RememberTextFieldPosition();
    TextFieldMove();
    StartReadingIfTextFieldStop();
}
