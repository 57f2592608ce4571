// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpText.h"

#include "BuildSettings.h"
#include "core/Texts.h"

#include <QStringList>

namespace {
// Assembles the help text for one language as a single string with its line breaks already in
// place. Each paragraph is wrapped to a fixed number of characters, and the resulting lines are
// joined at the end. Separators divide the introduction, the titled blocks and the closing contact
// lines.
const QString separator(53, QLatin1Char('_'));

// Breaks a paragraph at blanks; every line of it begins with the prefix.
QStringList wrap(const QString& paragraph, const QString& prefix)
{
    // The limit counts the words and blanks only; the prefix comes on top of it.
    const int length = prefix.isEmpty() ? HelpText::lineLength : HelpText::subItemLength;
    // A colon set off by a blank stays with the word before it.
    QStringList words;
    for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String(":") && !words.isEmpty())
            words.last() += QStringLiteral(" :");
        else
            words << word;
    }
    QStringList lines;
    QString line;
    for (const QString& word : words) {
        // The 1 is the joining blank: with a limit of 10, 4 + 1 + 5 still fits. A longer word gets
        // its own line, uncut.
        if (!line.isEmpty() && line.size() + 1 + word.size() > length) {
            lines << prefix + line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << prefix + line;
    return lines;
}

} // namespace

QString HelpText::inLanguage(const QString& language)
{
    const QString tab(QLatin1Char('\t'));
    QStringList lines = wrap(Texts::helpIntroduction.inLanguage(language), QString());
    lines << QString() << separator << QString();
    lines << wrap(Texts::helpTitle.inLanguage(language), QString());
    for (const Text& block : Texts::helpBlocks) {
        // Splitting yields at least one part even for an empty text, so first() is valid.
        const QStringList paragraphs = block.inLanguage(language).split(QLatin1Char('\n'));
        lines << QString() << wrap(paragraphs.first(), QString());
        for (qsizetype k = 1; k < paragraphs.size(); ++k)
            lines << wrap(paragraphs[k], tab);
    }
    lines << QString() << separator << QString();
    lines << QString::fromUtf8(VELORN_AUTHOR_SITE) << QString::fromUtf8(VELORN_AUTHOR_EMAIL);
    return lines.join(QLatin1Char('\n'));
}
