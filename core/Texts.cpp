// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Texts.h"

#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
// The resource folder shared by the list of all translations and by loadTranslation, so both look
// in the same place.
QString translationsFolder()
{
    return QStringLiteral(":/i18n");
}

struct Translation {
    QString language; // of its file, velorn_<language>.qm
    // Held by pointer because a QTranslator, being a QObject, cannot be copied or moved as the
    // vector grows.
    std::unique_ptr<QTranslator> translator;
};

// Every translation the program carries, loaded once and never installed: some texts are
// recognised in whichever language showed them, and some are shown in a given language.
const std::vector<Translation>& everyTranslation()
{
    // Filled on the first call; later calls return the same list, whose translators live until the
    // program ends.
    static const std::vector<Translation> all = [] {
        std::vector<Translation> loaded;
        const QString prefix = QStringLiteral("velorn_");
        const QString suffix = QStringLiteral(".qm");
        const QStringList files =
            QDir(translationsFolder()).entryList({prefix + '*' + suffix}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            // A file that fails to load is left out. For "velorn_ru.qm" the language is 12 - 7 - 3
            // = 2 characters from position 7: "ru".
            auto t = std::make_unique<QTranslator>();
            if (t->load(file, translationsFolder()))
                loaded.push_back(
                    {file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size()),
                     std::move(t)});
        }
        return loaded;
    }();
    return all;
}
} // namespace

QString Text::inLanguage(const QString& language) const
{
    for (const Translation& t : everyTranslation()) {
        if (t.language != language)
            continue;
        // An empty form means this translation lacks the text, so the loop goes on and English is
        // the fallback.
        const QString form = t.translator->translate(context, source, disambiguation);
        if (!form.isEmpty())
            return form;
    }
    return QString::fromUtf8(source);
}

QStringList Text::inEveryLanguage() const
{
    // English always comes first; a form equal to one already listed is not repeated. Any %n stays
    // unreplaced.
    QStringList forms{QString::fromUtf8(source)};
    for (const Translation& t : everyTranslation()) {
        const QString form = t.translator->translate(context, source, disambiguation);
        if (!form.isEmpty() && !forms.contains(form))
            forms << form;
    }
    return forms;
}

bool Texts::loadTranslation(QTranslator& translator, const QString& language)
{
    // No ".qm" is given, as QTranslator tries that suffix itself.
    return translator.load(QStringLiteral("velorn_") + language, translationsFolder());
}
