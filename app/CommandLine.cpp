// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "books/BookFormats.h"
#include "books/BookText.h"
#include "core/Texts.h"
#include "sources/TextOpening.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

void write(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

int printText(const QString& path)
{
    QString problem;
    const bool ok = TextOpening::readWhole(
        path, [](const QString& piece) { write(stdout, piece); }, problem);
    std::fflush(stdout);
    if (ok)
        return 0;
    write(stderr, problem + u'\n');
    return 1;
}

// One entry a line: two blanks a level below the top, the title, a tab and the share of the
// text before it.
int printContents(const QString& path)
{
    BookText::Contents contents;
    qint64 length = 0;
    QString problem;
    if (!TextOpening::readContents(path, contents, length, problem)) {
        write(stderr, problem + u'\n');
        return 1;
    }
    QString out;
    for (const BookText::ContentsEntry& e : contents) {
        const double share =
            length > 0 ? 100.0 * static_cast<double>(e.offset) / static_cast<double>(length) : 0;
        out += QString(2 * std::max(e.level, 0), u' ') + QString(e.title).replace(u'\n', u' ') +
               u'\t' + QString::number(share, 'f', 1) + u'\n';
    }
    write(stdout, out);
    std::fflush(stdout);
    return 0;
}

// The formats the plugins declare, in lines of at most 80 columns.
QString formatLines(const QString& language)
{
    const QString indent = QStringLiteral("  ");
    QStringList lines{indent};
    const QStringList names = BookFormats::namesList(language).split(QStringLiteral(", "));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString name = names[i] + (i + 1 < names.size() ? QStringLiteral(",") : QString());
        if (lines.last().size() > indent.size() && lines.last().size() + 1 + name.size() > 80)
            lines << indent;
        if (lines.last().size() > indent.size())
            lines.last() += u' ';
        lines.last() += name;
    }
    return lines.join(u'\n');
}

} // namespace

std::optional<int> CommandLine::run(int argc, char* argv[])
{
    if (argc < 2)
        return std::nullopt;
    const QString option = QString::fromLocal8Bit(argv[1]);
    const bool takesFile =
        option == QLatin1String("--text") || option == QLatin1String("--contents");
    if (!takesFile && option != QLatin1String("--help") && option != QLatin1String("-h") &&
        option != QLatin1String("--version"))
        return std::nullopt;
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELORN_VERSION));
    // The messages go in the language of the user's locale: there is no window to choose it.
    QTranslator texts;
    QString language = QStringLiteral("en");
    if (QLocale().language() == QLocale::Russian &&
        Texts::loadTranslation(texts, QStringLiteral("ru"))) {
        QCoreApplication::installTranslator(&texts);
        language = QStringLiteral("ru");
    }
    if (option == QLatin1String("--version")) {
        write(stdout, QStringLiteral("velorn %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (option == QLatin1String("--text") && argc == 3)
        return printText(QString::fromLocal8Bit(argv[2]));
    if (option == QLatin1String("--contents") && argc == 3)
        return printContents(QString::fromLocal8Bit(argv[2]));
    const QString usage =
        QStringLiteral("usage: velorn [--text FILE | --contents FILE | --help | --version]\n\n") +
        Texts::usage.translated().arg(formatLines(language)) + u'\n';
    const bool asked = !takesFile;
    write(asked ? stdout : stderr, usage);
    return asked ? 0 : 2;
}
