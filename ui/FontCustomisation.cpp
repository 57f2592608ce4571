// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FontCustomisation.h"

#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "ui/FaceName.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QLineEdit>
#include <QListWidget>

// Applies the typeface picked in the font dialog to the controls that one entry of the font list
// stands for, and lets two groups copy the face of a leading control. List1Click runs the picker,
// objectsOf turns the row into controls, and setFace changes the family of each. FontOfHelp and
// FontOfIndications need no picker: they read the face from Frame1 or Label3, so the leader must
// have its face before they run.
FontCustomisation::FontCustomisation(const MainControls& controls, QWidget& mainWindow,
                                     Platform& platformRef, ReadingSession& readingSession)
    : ui(controls), window(mainWindow), platform(platformRef), reading(readingSession)
{
}

void FontCustomisation::List1Click()
{
    reading.pause(ReadingSession::Pause::Picker);
    if (const auto chosen = platform.chooseFont(&window)) {
        // Only the face is taken, whole; sizes and styles stay with the controls.
        const QString face = FaceName::picked(*chosen);
        // Without a selected row this is empty, so the loop below does nothing and reading
        // resumes, even if the face has no name.
        const std::vector<QWidget*> objects = objectsOf(ui.List1->currentRow());
        // A face without a name is refused: the click ends here and reading stays paused.
        if (face.isEmpty() && !objects.empty())
            return;
        for (QWidget* w : objects)
            setFace(w, face);
    }
    // A cancelled picker skips the block above and comes straight here, with the fonts untouched.
    reading.resume(ReadingSession::Pause::Picker);
}

std::vector<QWidget*> FontCustomisation::objectsOf(int item) const
{
    switch (item) {
    case 0: return {ui.Text1};
    case 1: return {ui.Drive1};
    case 2: return {ui.Dir1};
    case 3: return {ui.File1};
    // Label3 leads, and the six after it are those FontOfIndications sets, so the two lists must
    // be changed together.
    case 4: return {ui.Label3, ui.Label6, ui.Label11, ui.Label2, ui.Label20, ui.Text2, ui.Text4};
    case 5: {
        std::vector<QWidget*> hints{ui.Frame1};
        for (QWidget* w : ui.hintGroup())
            hints.push_back(w);
        return hints;
    }
    default: return {}; // no item selected
    }
}

void FontCustomisation::setFace(QWidget* w, const QString& face)
{
    // font() gives read-only access, so a copy is changed and handed back; size, weight and slant
    // travel with it.
    QFont font = w->font();
    font.setFamily(face);
    w->setFont(font);
}

void FontCustomisation::FontOfHelp()
{
    const QString face = ui.Frame1->font().family();
    for (QWidget* w : ui.hintGroup())
        setFace(w, face);
}

void FontCustomisation::FontOfIndications()
{
    const QString face = ui.Label3->font().family();
    for (QWidget* w : std::initializer_list<QWidget*>{ui.Label6, ui.Label11, ui.Label2, ui.Label20,
                                                      ui.Text2, ui.Text4})
        setFace(w, face);
}
