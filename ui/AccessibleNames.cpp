// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/AccessibleNames.h"

#include "core/Texts.h"
#include "ui/MainControls.h"
#include "widgets/AccessibleParts.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace AccessibleNames {
namespace {

// Gives the main window's controls the names and descriptions that assistive tools read, in the
// language in force when apply() runs. apply() goes through the controls and passes each text to
// name(), which translates it at once and stores plain strings, so apply() has to run again after
// the language or the login state changes.
void name(QWidget* w, const Text& text, const Text* help = nullptr)
{
    w->setAccessibleName(text.translated());
    // Without help the description is emptied, so Text1 loses its reading help when it is named as
    // the name box again.
    w->setAccessibleDescription(help ? help->translated() : QString());
}

} // namespace

void apply(const MainControls& ui, bool loggedIn)
{
    name(ui.Drive1, Texts::frame1);
    name(ui.Dir1, Texts::frame2);
    name(ui.File1, Texts::frame3);
    name(ui.List2, Texts::colorOfObjects);
    name(ui.List1, Texts::fontOfObjects);
    if (loggedIn)
        name(ui.Text1, Texts::readingFieldName, &Texts::readingFieldHelp);
    else
        name(ui.Text1, Texts::namePrompt);
    // Comes after all six controls have been named, Text1 included, so their new names are in
    // place when nameAfter() runs.
    for (QWidget* list : std::initializer_list<QWidget*>{ui.Drive1, ui.Dir1, ui.File1, ui.List1,
                                                         ui.List2, ui.Text1})
        AccessibleParts::nameAfter(list);

    name(ui.HScroll1, Texts::timeOfDemonstration, &Texts::timeHelp);
    name(ui.Label6, Texts::timeOfDemonstration, &Texts::timeHelp);
    name(ui.Text4, Texts::timeOfDemonstration, &Texts::entryHelp);
    name(ui.HScroll2, Texts::amountOfSymbols, &Texts::amountHelp);
    name(ui.Label2, Texts::amountOfSymbols, &Texts::amountHelp);
    name(ui.Text2, Texts::amountOfSymbols, &Texts::entryHelp);

    name(ui.Label3, Texts::readCaption);
    name(ui.Label11, Texts::textReadingTime);
    name(ui.Label20, Texts::textReadingTime);
    for (ClickLabel* language : {ui.Label12, ui.Label13}) {
        language->setAccessibleName(QString()); // heard in its own language, as it is written
        language->setAccessibleDescription(Texts::languageHelp.translated());
    }
}

} // namespace AccessibleNames
