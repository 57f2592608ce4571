// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/TextFieldPlacement.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "reading/ParameterControls.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingLoop.h"
#include "reading/ReadingParameters.h"
#include "ui/DesignSizes.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using G = TwipGeometry;
namespace D = DesignSizes;

TextFieldPlacement::TextFieldPlacement(const ReadingControls& controls,
                                       const ParameterControls& parameterControls,
                                       QWidget& windowRef, AppState& state, Peers peers)
    : ui(controls), parametersUi(parameterControls), window(windowRef), st(state),
      reading(peers.reading), parameters(peers.parameters)
{
}

void TextFieldPlacement::TopPositionOfTextField()
{
    // Taken before the resize, since the shift below needs the old height: from 40 to 60 high, a
    // top at 100 moves to 90 and the middle stays at 120.
    const double oldHeight = G::height(ui.Text1);
    // The added line leaves room for a part line and gives a small amount at least one.
    // Text1TopLeft works from this count, so it is set before the field is placed.
    st.lineCount = reading.symbols() / D::lineSymbols + 1;
    const double height = st.lineCount * double(D::lineHeight);
    G::setHeight(ui.Text1, height);
    ui.Text1->setText(QString());
    // The field grows or shrinks about its vertical middle.
    G::setTop(ui.Text1, G::top(ui.Text1) - (height - oldHeight) / 2);
    if (st.randomMode)
        Text1TopLeft();
    else
        TextFieldMove();
}

void TextFieldPlacement::Text1TopLeft()
{
    G::setTop(ui.Text1, st.scaleY * (D::centreMiddle - st.lineCount * D::lineHeight / 2.0));
    G::setLeft(ui.Text1, st.scaleX * D::fieldLeft);
}

void TextFieldPlacement::TextFieldMove()
{
    QWidget* t = ui.Text1;
    // Bottom before top: a field taller than the room between the two limits ends with its top at
    // the upper one.
    if (G::top(t) + G::height(t) > D::lowestBottom * st.scaleY)
        G::setTop(t, D::lowestBottom * st.scaleY - G::height(t));
    if (G::top(t) < D::highestTop * st.scaleY)
        G::setTop(t, D::highestTop * st.scaleY);
    // The left edge is tested against the twips as they stand, then put at the scaled place.
    if (G::left(t) < D::leftmostLeft)
        G::setLeft(t, D::leftmostLeft * st.scaleX);
    // Applied last, so in a window too narrow for both side limits the right one wins.
    const double rightmost =
        G::fromPixelsX(window.width()) - G::width(t) - D::rightMargin * st.scaleX;
    if (G::left(t) > rightmost)
        G::setLeft(t, rightmost);
}

void TextFieldPlacement::RememberTextFieldPosition()
{
    // A place taken in accidental mode must not overwrite the one that the switch back restores.
    if (st.randomMode)
        return;
    st.fixedTop = G::top(ui.Text1);
    st.fixedLeft = G::left(ui.Text1);
}

// Each click flips the parity of the counter; odd is the accidental mode. The mode flag is set
// before the bars are, so their change handling already sees the new mode, and the amount bar is
// read into its saved value before it is given the other mode's.
void TextFieldPlacement::Label7Click()
{
    st.modeSwitchCount += 1;
    parameters.IndicationsOfScrollBarsValue();
    // Time first, amount second: each assignment runs the bars' change handling.
    if (st.modeSwitchCount % 2 != 0) {
        st.randomMode = true;
        st.savedFixedInterval = parametersUi.HScroll1->value();
        // A stored value outside the bar's range would be clamped by the bar without a change
        // event, and the mode would read with a value the bar does not show.
        st.randomInterval = std::clamp(st.randomInterval, parametersUi.HScroll1->minimum(),
                                       parametersUi.HScroll1->maximum());
        parametersUi.HScroll1->setValue(st.randomInterval);
        st.savedFixedSymbols = parametersUi.HScroll2->value();
        st.savedRandomSymbols = std::clamp(st.savedRandomSymbols, parametersUi.HScroll2->minimum(),
                                           parametersUi.HScroll2->maximum());
        st.randomSymbols = st.savedRandomSymbols;
        parametersUi.HScroll2->setValue(st.savedRandomSymbols);
        // Set directly as well, since a scroll bar already at this value reports no change.
        ui.Timer1->setInterval(st.randomInterval);
        ui.Label7->setCaption(Texts::accidentalPosition.translated());
    } else {
        st.randomMode = false;
        // The resize comes first because it shifts the top; the remembered place then overrides
        // that shift, unless the text has ended.
        TopPositionOfTextField();
        if (!st.textEnded) {
            G::setTop(ui.Text1, st.fixedTop);
            G::setLeft(ui.Text1, st.fixedLeft);
        }
        TextFieldMove();
        ui.Label7->setCaption(Texts::fixedPosition.translated());
        st.savedRandomSymbols = parametersUi.HScroll2->value();
        parametersUi.HScroll1->setValue(st.savedFixedInterval);
        if (st.savedFixedSymbols > parametersUi.HScroll2->maximum())
            st.savedFixedSymbols = parametersUi.HScroll2->maximum();
        parametersUi.HScroll2->setValue(st.savedFixedSymbols);
    }
}

void TextFieldPlacement::StopReadingIfTextFieldMoves()
{
    // The flag is set for a running timer alone, so a drop does not start a reading that was
    // already at rest.
    if (ui.Timer1->isActive()) {
        st.pausedByDrag = true;
        reading.StopTimer();
    }
}

void TextFieldPlacement::StartReadingIfTextFieldStop()
{
    if (st.pausedByDrag) {
        reading.StartReading();
        st.pausedByDrag = false;
    }
}

void TextFieldPlacement::Text1MouseMove(QPoint fieldPixels)
{
    // The grip is measured from the field's own corner, in twips, so that a drop can subtract it.
    st.grabX = static_cast<float>(G::fromPixelsX(fieldPixels.x()));
    st.grabY = static_cast<float>(G::fromPixelsY(fieldPixels.y()));
}

// The point is given relative to the surface for Window and to the field for Field; for Other it
// is left untouched.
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
    // childAt gives the innermost widget, which may be a child of the field instead of the field
    // itself.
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
        G::setTop(ui.Text1, at.y() - st.grabY);
        G::setLeft(ui.Text1, at.x() - st.grabX);
        break;
    case Target::Field:
        // Here the point counts from the field's own corner: a top at 400, a grip at 30 and a drop
        // at 50 give 420.
        G::setTop(ui.Text1, G::top(ui.Text1) - st.grabY + at.y());
        G::setLeft(ui.Text1, G::left(ui.Text1) - st.grabX + at.x());
        break;
    case Target::Other: return; // the field stays, and the reading stays paused
    }
    // The place is remembered as dropped, before the limits move it; Label7Click applies them
    // again when it restores it.
    RememberTextFieldPosition();
    TextFieldMove();
    StartReadingIfTextFieldStop();
}
