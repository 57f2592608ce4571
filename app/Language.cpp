#include "app/Language.h"

#include "app/Form1.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"

Language::Language(Form1& form) : f(form), st(form.st) {}

void Language::Label12Click()
{
    ChooseLanguage();
}

void Language::Label13Click()
{
    ChooseLanguage();
    // The English texts of the main window come with the full language switch.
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
