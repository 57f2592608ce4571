// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Language.h"

#include "core/AppState.h"
#include "core/Texts.h"
#include "ui/MainControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QCoreApplication>
#include <QLibraryInfo>

Language::Language(const MainControls& controls, AppState& state, std::function<void()> retranslate)
    : ui(controls), st(state), retranslateWindows(std::move(retranslate))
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
    retranslateWindows();
    st.eng = true;
}

void Language::ChooseLanguage()
{
    ui.Label13->setVisible(false);
    ui.Label12->setVisible(false);
    ui.Label18->setVisible(true);
    ui.Text1->setVisible(true);
    ui.Text1->setFocus(); // the name can be typed at once
    ui.Label1->setCaption("2");
}

void Language::focusDesktopLanguage(const QLocale& desktop)
{
    ClickLabel* first = desktop.language() == QLocale::Russian ? ui.Label12 : ui.Label13;
    first->setFocus(Qt::OtherFocusReason);
}
