// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <functional>

struct AppState;
struct MainControls;

// The choice of the interface language at the start of a run. The windows start in Russian,
// the language they are designed in; the texts' source strings are English.
class Language {
public:
    // `retranslate` sets every window's texts anew in the language installed.
    Language(const MainControls& controls, AppState& state, std::function<void()> retranslate);

    // Russian chosen: the texts stay as designed.
    void Label12Click();
    // English chosen: every text of the window switches to English.
    void Label13Click();
    // Either choice: the language labels give way to the name entry.
    void ChooseLanguage();
    // The keyboard starts on the desktop's language: Russian under a Russian locale, English
    // under any other; Enter then chooses it.
    void focusDesktopLanguage(const QLocale& desktop);

private:
    // Puts in place the translators of `language` ("ru", "en"): the program's own and Qt's.
    // English, the language of the source strings, has no translation of its own: then none
    // is installed.
    void install(const QString& language);

    const MainControls& ui;
    AppState& st;
    std::function<void()> retranslateWindows;
    QTranslator programTexts; // translations/velorn_<language>.ts
    QTranslator qtTexts;      // Qt's own, from the system's Qt translations
};
