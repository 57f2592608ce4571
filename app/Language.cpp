#include "app/Language.h"

#include "app/Form1.h"
#include "app/Subsystems.h"
#include "app/Texts.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Language::Language(Form1& form) : f(form), st(form.st)
{
    install(QStringLiteral("ru")); // every run starts in Russian
}

void Language::install(const QString& language)
{
    QCoreApplication::removeTranslator(&programTexts);
    if (Texts::loadTranslation(programTexts, language))
        QCoreApplication::installTranslator(&programTexts);
    // Qt's own texts: the buttons of the boxes, the colour and font pickers. Without Qt's
    // translations installed on the system they stay English, as Qt is built.
    QCoreApplication::removeTranslator(&qtTexts);
    if (language != QLatin1String("en") &&
        qtTexts.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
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
