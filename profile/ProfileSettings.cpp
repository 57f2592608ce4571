#include "profile/ProfileSettings.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "sources/DriveList.h"
#include "sources/FileList.h"
#include "sources/FolderList.h"
#include "ui/ClickLabel.h"
#include "ui/ControlColours.h"
#include "ui/Panel.h"
#include "ui/ReadingField.h"
#include "ui/WindowSurface.h"

using namespace ControlColours;

ProfileSettings ProfileSettings::capture(const Form1& f)
{
    ProfileSettings s;
    s.text1Back = backColour(f.Text1);
    s.text1Text = textColour(f.Text1);
    s.formBack = backColour(f.surface);
    s.drive1Back = backColour(f.Drive1);
    s.dir1Back = backColour(f.Dir1);
    s.file1Back = backColour(f.File1);
    s.fixedInterval = f.st.fixedInterval;
    s.randomInterval = f.st.randomInterval;
    s.text1Size = float(f.Text1->font().pointSizeF());
    s.fixedSymbols = f.st.fixedSymbols;
    s.hintColour = textColour(f.Frame1);
    s.randomSymbols = f.st.randomSymbols;
    s.hintFont = f.Frame1->font().family();
    s.text1Font = f.Text1->font().family();
    s.drive1Font = f.Drive1->font().family();
    s.dir1Font = f.Dir1->font().family();
    s.file1Font = f.File1->font().family();
    s.drive1Text = textColour(f.Drive1);
    s.dir1Text = textColour(f.Dir1);
    s.file1Text = textColour(f.File1);
    s.indicationColour = textColour(f.Label3);
    s.indicationFont = f.Label3->font().family();
    return s;
}
