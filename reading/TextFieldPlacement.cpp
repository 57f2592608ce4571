#include "reading/TextFieldPlacement.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"
#include "ui/TwipGeometry.h"
#include "ui/WindowSurface.h"

#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using G = TwipGeometry;
namespace D = DesignSizes;

TextFieldPlacement::TextFieldPlacement(Form1& form) : f(form), st(form.st) {}

void TextFieldPlacement::TopPositionOfTextField()
{
    const double oldHeight = G::height(f.Text1);
    st.lineCount = f.reading.symbols() / D::lineSymbols + 1;
    const double height = st.lineCount * double(D::lineHeight);
    G::setHeight(f.Text1, height);
    f.Text1->setText(QString());
    // The field grows or shrinks about its vertical middle.
    G::setTop(f.Text1, G::top(f.Text1) - (height - oldHeight) / 2);
    if (st.randomMode)
        Text1TopLeft();
    else
        TextFieldMove();
}

void TextFieldPlacement::Text1TopLeft()
{
    G::setTop(f.Text1, st.scaleY * (D::centreMiddle - st.lineCount * D::lineHeight / 2.0));
    G::setLeft(f.Text1, st.scaleX * D::fieldLeft);
}

void TextFieldPlacement::TextFieldMove()
{
    QWidget* t = f.Text1;
    if (G::top(t) + G::height(t) > D::lowestBottom * st.scaleY)
        G::setTop(t, D::lowestBottom * st.scaleY - G::height(t));
    if (G::top(t) < D::highestTop * st.scaleY)
        G::setTop(t, D::highestTop * st.scaleY);
    // The left edge is tested against the twips as they stand, then put at the scaled place.
    if (G::left(t) < D::leftmostLeft)
        G::setLeft(t, D::leftmostLeft * st.scaleX);
    const double rightmost = f.windowWidth() - G::width(t) - D::rightMargin * st.scaleX;
    if (G::left(t) > rightmost)
        G::setLeft(t, rightmost);
}

void TextFieldPlacement::RememberTextFieldPosition()
{
    if (st.randomMode)
        return;
    st.fixedTop = G::top(f.Text1);
    st.fixedLeft = G::left(f.Text1);
}

void TextFieldPlacement::Label7Click()
{
    st.modeSwitchCount += 1;
    f.parameters.IndicationsOfScrollBarsValue();
    // Time first, amount second: each assignment runs the bars' change handling.
    if (st.modeSwitchCount % 2 != 0) {
        st.randomMode = true;
        st.savedFixedInterval = f.HScroll1->value();
        // A stored value outside the bar's range would be clamped by the bar without a change
        // event, and the mode would read with a value the bar does not show.
        st.randomInterval =
            std::clamp(st.randomInterval, f.HScroll1->minimum(), f.HScroll1->maximum());
        f.HScroll1->setValue(st.randomInterval);
        st.savedFixedSymbols = f.HScroll2->value();
        st.savedRandomSymbols =
            std::clamp(st.savedRandomSymbols, f.HScroll2->minimum(), f.HScroll2->maximum());
        st.randomSymbols = st.savedRandomSymbols;
        f.HScroll2->setValue(st.savedRandomSymbols);
        f.Timer1->setInterval(st.randomInterval);
        f.Label7->setCaption(Texts::accidentalPosition.in(st.eng));
    } else {
        st.randomMode = false;
        TopPositionOfTextField();
        if (!st.textEnded) {
            G::setTop(f.Text1, st.fixedTop);
            G::setLeft(f.Text1, st.fixedLeft);
        }
        TextFieldMove();
        f.Label7->setCaption(Texts::fixedPosition.in(st.eng));
        st.savedRandomSymbols = f.HScroll2->value();
        f.HScroll1->setValue(st.savedFixedInterval);
        if (st.savedFixedSymbols > f.HScroll2->maximum())
            st.savedFixedSymbols = f.HScroll2->maximum();
        f.HScroll2->setValue(st.savedFixedSymbols);
    }
}

void TextFieldPlacement::StopReadingIfTextFieldMoves()
{
    if (f.Timer1->isActive()) {
        st.pausedByDrag = true;
        f.reading.StopTimer();
    }
}

void TextFieldPlacement::StartReadingIfTextFieldStop()
{
    if (st.pausedByDrag) {
        f.reading.StartReading();
        st.pausedByDrag = false;
    }
}

void TextFieldPlacement::Text1MouseMove(QPoint fieldPixels)
{
    st.grabX = static_cast<float>(G::fromPixelsX(fieldPixels.x()));
    st.grabY = static_cast<float>(G::fromPixelsY(fieldPixels.y()));
}

TextFieldPlacement::Target TextFieldPlacement::targetAt(QPoint global, QPointF* twips) const
{
    const QPoint onWindow = f.surface->mapFromGlobal(global);
    if (!f.surface->rect().contains(onWindow))
        return Target::Other;
    QWidget* under = f.surface->childAt(onWindow);
    if (!under) {
        *twips = {G::fromPixelsX(onWindow.x()), G::fromPixelsY(onWindow.y())};
        return Target::Window;
    }
    if (under == f.Text1 || f.Text1->isAncestorOf(under)) {
        const QPoint onField = f.Text1->mapFromGlobal(global);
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
        G::setTop(f.Text1, at.y() - st.grabY);
        G::setLeft(f.Text1, at.x() - st.grabX);
        break;
    case Target::Field:
        G::setTop(f.Text1, G::top(f.Text1) - st.grabY + at.y());
        G::setLeft(f.Text1, G::left(f.Text1) - st.grabX + at.x());
        break;
    case Target::Other: return; // the field stays, and the reading stays paused
    }
    RememberTextFieldPosition();
    TextFieldMove();
    StartReadingIfTextFieldStop();
}
