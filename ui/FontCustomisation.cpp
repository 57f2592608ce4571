#include "ui/FontCustomisation.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "platform/Platform.h"
#include "ui/FaceName.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QLineEdit>
#include <QListWidget>

FontCustomisation::FontCustomisation(Form1& form) : f(form) {}

void FontCustomisation::List1Click()
{
    f.reading.StartOfList();
    if (const auto chosen = f.platform.chooseFont(&f)) {
        // Only the face is taken, whole; sizes and styles stay with the controls.
        const QString face = FaceName::picked(*chosen);
        const std::vector<QWidget*> objects = objectsOf(f.List1->currentRow());
        // A face without a name is refused: the click ends here and reading stays paused.
        if (face.isEmpty() && !objects.empty())
            return;
        for (QWidget* w : objects)
            setFace(w, face);
    }
    f.reading.EndOfList();
}

std::vector<QWidget*> FontCustomisation::objectsOf(int item) const
{
    switch (item) {
    case 0: return {f.Text1};
    case 1: return {f.Drive1};
    case 2: return {f.Dir1};
    case 3: return {f.File1};
    case 4: return {f.Label3, f.Label6, f.Label11, f.Label2, f.Label20, f.Text2, f.Text4};
    case 5: {
        std::vector<QWidget*> hints{f.Frame1};
        for (QWidget* w : f.hintGroup())
            hints.push_back(w);
        return hints;
    }
    default: return {}; // no item selected
    }
}

void FontCustomisation::setFace(QWidget* w, const QString& face)
{
    QFont font = w->font();
    font.setFamily(face);
    w->setFont(font);
}

void FontCustomisation::FontOfHelp()
{
    const QString face = f.Frame1->font().family();
    for (QWidget* w : f.hintGroup())
        setFace(w, face);
}

void FontCustomisation::FontOfIndications()
{
    const QString face = f.Label3->font().family();
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label6, f.Label11, f.Label2, f.Label20,
                                                      f.Text2, f.Text4})
        setFace(w, face);
}
