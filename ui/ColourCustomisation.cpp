#include "ui/ColourCustomisation.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "platform/Platform.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QListWidget>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <utility>

ColourCustomisation::ColourCustomisation(Form1& form) : f(form) {}

qint32 ColourCustomisation::ChooseColorDialog()
{
    // The table is kept as the 64 bytes the dialog record takes, four per colour.
    Platform::CustomColours custom{};
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = qFromLittleEndian<qint32>(f.st.customColors.data() + 4 * i);
    const qint32 colour = f.platform.chooseColour(&f, custom);
    if (colour == Platform::noColour)
        return Platform::noColour;
    for (std::size_t i = 0; i < custom.size(); ++i)
        qToLittleEndian(custom[i], f.st.customColors.data() + 4 * i);
    return colour;
}

void ColourCustomisation::List2Click()
{
    f.reading.StartOfList();
    const qint32 colour = ChooseColorDialog();
    // A refused colour ends the click here: the groups keep theirs and reading stays paused.
    if (colour != Platform::noColour && !setChosen(f.List2->currentRow(), colour))
        return;
    IndicationsColor();
    ColorOfHelp();
    FrameColor();
    f.reading.EndOfList();
}

bool ColourCustomisation::setChosen(int item, qint32 colour)
{
    // By the list's positions: the control, and whether its background takes the colour.
    const std::array<std::pair<QWidget*, bool>, 11> targets{{{f.Text1, true},
                                                             {f.Text1, false},
                                                             {f.surface, true},
                                                             {f.Drive1, true},
                                                             {f.Drive1, false},
                                                             {f.Dir1, true},
                                                             {f.Dir1, false},
                                                             {f.File1, true},
                                                             {f.File1, false},
                                                             {f.Label3, false},
                                                             {f.Frame1, false}}};
    if (item < 0 || item >= static_cast<int>(targets.size()))
        return true; // no item selected
    const auto& [control, back] = targets[static_cast<std::size_t>(item)];
    return back ? ControlColours::setBackColour(control, colour)
                : ControlColours::setTextColour(control, colour);
}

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
