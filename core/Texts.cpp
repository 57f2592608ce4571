// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Texts.h"

#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {
QString translationsFolder()
{
    return QStringLiteral(":/i18n");
}

// Every translation the program carries, loaded once and never installed: some texts are
// recognised in whichever language showed them.
const std::vector<std::unique_ptr<QTranslator>>& everyTranslation()
{
    static const std::vector<std::unique_ptr<QTranslator>> all = [] {
        std::vector<std::unique_ptr<QTranslator>> loaded;
        const QStringList files =
            QDir(translationsFolder())
                .entryList({QStringLiteral("velorn_*.qm")}, QDir::Files, QDir::Name);
        for (const QString& file : files) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(file, translationsFolder()))
                loaded.push_back(std::move(t));
        }
        return loaded;
    }();
    return all;
}
} // namespace

QStringList Text::inEveryLanguage() const
{
    QStringList forms{QString::fromUtf8(source)};
    for (const auto& t : everyTranslation()) {
        const QString form = t->translate(context, source, disambiguation);
        if (!form.isEmpty() && !forms.contains(form))
            forms << form;
    }
    return forms;
}

bool Texts::loadTranslation(QTranslator& translator, const QString& language)
{
    return translator.load(QStringLiteral("velorn_") + language, translationsFolder());
}
