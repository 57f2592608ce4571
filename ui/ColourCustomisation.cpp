// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/ColourCustomisation.h"

#include "core/AppState.h"
#include "platform/ColourReference.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"
#include "widgets/WordField.h"

#include <QListWidget>
#include <QtEndian>

#include <array>
#include <initializer_list>
#include <utility>

// Applies colours picked by the user to the main window and carries them over to the controls that
// follow. A click pauses the reading, opens the picker through Platform, gives the colour to the
// target and resumes; List2Click() also refreshes the three dependent groups by reading the colour
// back from their leading control. The controls themselves hold the current colours, while
// AppState holds the picker's custom ones. Controls, window, state, platform and session are kept
// as references and must outlive this object.
ColourCustomisation::ColourCustomisation(const MainControls& controls, QWidget& mainWindow,
                                         AppState& state, Platform& platformRef,
                                         ReadingSession& readingSession)
    : ui(controls), window(mainWindow), st(state), platform(platformRef), reading(readingSession)
{
}

qint32 ColourCustomisation::ChooseColorDialog()
{
    // The table is kept as the 64 bytes the dialog record takes, four per colour.
    Platform::CustomColours custom{};
    // Colour i occupies bytes 4i to 4i + 3, lowest byte first on any machine; colour 2 starts at
    // byte 8.
    for (std::size_t i = 0; i < custom.size(); ++i)
        custom[i] = qFromLittleEndian<qint32>(st.customColors.data() + 4 * i);
    const qint32 colour = platform.chooseColour(&window, custom);
    if (colour == Platform::noColour)
        return Platform::noColour;
    // Reached only when a colour was chosen, so a cancelled dialog leaves the stored table as it
    // was.
    for (std::size_t i = 0; i < custom.size(); ++i)
        qToLittleEndian(custom[i], st.customColors.data() + 4 * i);
    return colour;
}

void ColourCustomisation::List2Click()
{
    reading.pause(ReadingSession::Pause::Picker);
    const qint32 colour = ChooseColorDialog();
    // A refused colour ends the click here: the groups keep theirs and reading stays paused.
    if (colour != Platform::noColour && !setChosen(ui.List2->currentRow(), colour))
        return;
    // Runs after a cancel too, when it just applies the present colours again. It must follow
    // setChosen(), because the groups read what that call has set.
    IndicationsColor();
    ColorOfHelp();
    FrameColor();
    reading.resume(ReadingSession::Pause::Picker);
}

void ColourCustomisation::FocalColourClick()
{
    reading.pause(ReadingSession::Pause::Picker);
    const qint32 colour = ChooseColorDialog();
    // A cancel skips only the colour; the resume below is reached either way, so the pause cannot
    // outlast the dialog.
    if (colour != Platform::noColour)
        ui.wordField->setFocalColour(ColourReference::toColor(colour));
    reading.resume(ReadingSession::Pause::Picker);
}

bool ColourCustomisation::setChosen(int item, qint32 colour)
{
    // By the list's positions: the control, and whether its background takes the colour.
    const std::array<std::pair<QWidget*, bool>, 11> targets{{{ui.Text1, true},
                                                             {ui.Text1, false},
                                                             {ui.surface, true},
                                                             {ui.Drive1, true},
                                                             {ui.Drive1, false},
                                                             {ui.Dir1, true},
                                                             {ui.Dir1, false},
                                                             {ui.File1, true},
                                                             {ui.File1, false},
                                                             {ui.Label3, false},
                                                             {ui.Frame1, false}}};
    // Tested before the cast, since -1, the row of a list with no selection, would become a huge
    // index. The result is true because nothing was refused: List2Click() then goes on to resume
    // the reading.
    if (item < 0 || item >= static_cast<int>(targets.size()))
        return true; // no item selected
    // Item 2 sets the surface's background, item 9 Label3's text colour and item 10 Frame1's;
    // these three lead the groups, while the other items change a single control.
    const auto& [control, back] = targets[static_cast<std::size_t>(item)];
    return back ? ControlColours::setBackColour(control, colour)
                : ControlColours::setTextColour(control, colour);
}

void ColourCustomisation::FrameColor()
{
    const qint32 back = ControlColours::backColour(ui.surface);
    for (Panel* p : ui.frames())
        ControlColours::setBackColour(p, back);
}

void ColourCustomisation::IndicationsColor()
{
    const qint32 colour = ControlColours::textColour(ui.Label3);
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label6, ui.Label11, ui.Label2, ui.Label20})
        ControlColours::setTextColour(w, colour);
}

void ColourCustomisation::ColorOfHelp()
{
    // Frame1 is read for its text colour here, while its background comes from the surface in
    // FrameColor(), so the two calls do not depend on each other's order.
    const qint32 colour = ControlColours::textColour(ui.Frame1);
    for (QWidget* w : ui.hintGroup())
        ControlColours::setTextColour(w, colour);
}
