#include "app/Language.h"

#include "app/Form1.h"
#include "app/Texts.h"
#include "ui/ClickLabel.h"
#include "ui/ReadingField.h"

#include <QCoreApplication>

Language::Language(Form1& form) : f(form), st(form.st)
{
    install(QStringLiteral("ru"));
}

void Language::install(const QString& language)
{
    QCoreApplication::removeTranslator(&programTexts);
    if (Texts::loadTranslation(programTexts, language))
        QCoreApplication::installTranslator(&programTexts);
}

void Language::Label12Click()
{
    ChooseLanguage();
}

void Language::Label13Click()
{
    ChooseLanguage();
    install(QStringLiteral("en"));
    f.retranslate();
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
