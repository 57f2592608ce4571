#include "ui/FontCustomisation.h"

#include "app/Form1.h"
#include "ui/ClickLabel.h"
#include "ui/Panel.h"

#include <QLineEdit>

FontCustomisation::FontCustomisation(Form1& form) : f(form) {}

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
