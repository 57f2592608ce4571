#include "ui/ColourCustomisation.h"

#include "app/Form1.h"
#include "ui/ClickLabel.h"
#include "ui/ControlColours.h"
#include "ui/Panel.h"
#include "ui/WindowSurface.h"

#include <initializer_list>

ColourCustomisation::ColourCustomisation(Form1& form) : f(form) {}

void ColourCustomisation::FrameColor()
{
    const qint32 back = ControlColours::backColour(f.surface);
    for (Panel* p : f.frames())
        ControlColours::setBackColour(p, back);
}

void ColourCustomisation::IndicationsColor()
{
    const qint32 colour = ControlColours::textColour(f.Label3);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label6, f.Label11, f.Label2, f.Label20})
        ControlColours::setTextColour(w, colour);
}

void ColourCustomisation::ColorOfHelp()
{
    const qint32 colour = ControlColours::textColour(f.Frame1);
    for (QWidget* w : f.hintGroup())
        ControlColours::setTextColour(w, colour);
}
