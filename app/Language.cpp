#include "app/Language.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "ui/ClickLabel.h"
#include "ui/Panel.h"
#include "ui/ReadingField.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

Language::Language(Form1& form) : f(form), st(form.st) {}

void Language::Label12Click()
{
    ChooseLanguage();
}

void Language::Label13Click()
{
    ChooseLanguage();
    const bool en = true;
    f.Label18->setCaption(Texts::namePrompt.in(en));
    f.setWindowTitle(Texts::windowCaption.in(en));
    f.info->setTitle(Texts::menuInfo.in(en));
    f.help->setText(Texts::menuHelp.in(en));
    f.rst->setText(Texts::menuAuthor.in(en));
    f.tune->setTitle(Texts::menuTune.in(en));
    f.updchk->setText(Texts::menuUpdateCheck.in(en));
    const TextPair* captions[] = {&Texts::frame1, &Texts::frame2, &Texts::frame3,
                                  &Texts::frame4, &Texts::frame5, &Texts::frame6};
    for (int k = 0; k < AppState::panelCount; ++k)
        f.frames()[k]->setTitle(captions[k]->in(en));
    f.Label7->setCaption(Texts::fixedPosition.in(en));
    f.Label9->setCaption(Texts::startReading.in(en));
    f.Label14->setCaption(Texts::clipboardLabel.in(en));
    f.Label4->setCaption(Texts::timeOfDemonstration.in(en));
    f.Label5->setCaption(Texts::amountOfSymbols.in(en));
    f.Label10->setCaption(Texts::textReadingTime.in(en));
    f.Label11->setCaption("0" + Texts::seconds.in(en));
    f.Label20->setCaption("0" + Texts::minutes.in(en));
    f.Label8->setCaption(Texts::readCaption.in(en));
    f.Label17->setCaption(Texts::colorOfObjects.in(en));
    f.Label16->setCaption(Texts::fontOfObjects.in(en));
    // The lists' handlers go by position, so the items keep their order.
    f.List1->clear();
    for (const TextPair& item : Texts::fontItems)
        f.List1->addItem(item.in(en));
    f.List2->clear();
    for (const TextPair& item : Texts::colourItems)
        f.List2->addItem(item.in(en));
    st.eng = true;
}

void Language::ChooseLanguage()
{
    f.Label13->setVisible(false);
    f.Label12->setVisible(false);
    f.Label18->setVisible(true);
    f.Text1->setVisible(true);
    f.Text1->setFocus(); // the name can be typed at once
    f.Label1->setCaption("2");
}
