// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "BuildSettings.h"
#include "books/BookFormats.h"
#include "books/BookText.h"
#include "core/Texts.h"
#include "platform/LocalInstance.h"
#include "sources/TextOpening.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace {

// Decides whether a start of the program ends at once with an exit code or goes on to open a
// window. run() takes the option from the first argument: the program's own options are answered
// here by printText(), printContents() or usage(), and otherwise fileAmong() looks for a file,
// stepping over Qt's options with the help of qtOption(), before a running instance is asked to
// take it. The codes are 0 for success, 1 for a failed reading or an instance that does not
// answer, and 2 for wrong usage. Output leaves as UTF-8 through write(), errors on stderr.
void write(std::FILE* to, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    // The length is given outright, so a null character inside the text does not cut the output
    // short.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), to);
}

int printText(const QString& path)
{
    QString problem;
    // Each piece is written as it arrives, so when the reading fails midway, the text before the
    // failure is already out and only the exit code and the message tell that it is incomplete.
    const bool ok = TextOpening::readWhole(
        path, [](const QString& piece) { write(stdout, piece); }, problem);
    // Flushed before the message, so that on a shared terminal the error comes after the text it
    // cuts off.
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
        // An entry at offset 250 of a text of 1000 gives 25.0; an empty text gives 0 instead of a
        // division by zero.
        const double share =
            length > 0 ? 100.0 * static_cast<double>(e.offset) / static_cast<double>(length) : 0;
        // Level 2 gives four blanks and a negative level none. A line break in a title becomes a
        // blank, or the entry would spread over two lines.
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
        // The comma joins the name before the width is measured, so it counts towards the 80
        // columns.
        const QString name = names[i] + (i + 1 < names.size() ? QStringLiteral(",") : QString());
        // The 1 is the blank between names: a line of 70 takes a name of 9 (70 + 1 + 9 = 80),
        // while one of 10 starts a new line. A line holding only the indent takes its name
        // whatever the length, so no blank line appears.
        if (lines.last().size() > indent.size() && lines.last().size() + 1 + name.size() > 80)
            lines << indent;
        if (lines.last().size() > indent.size())
            lines.last() += u' ';
        lines.last() += name;
    }
    return lines.join(u'\n');
}

QString usage(const QString& language)
{
    // Both places are filled by one arg() call, so a percent sign and digit in the first value are
    // not taken for the second place.
    return Texts::usageLine.translated() + QStringLiteral("\n\n") +
           Texts::usage.translated().arg(Texts::usageFile.translated(), formatLines(language)) +
           u'\n';
}

// The options of Qt's own (QGuiApplication's and QApplication's), which it takes from the
// arguments whether written with one dash or two, and whether each takes a value.
std::optional<bool> qtOption(QString name)
{
    if (name.startsWith(QLatin1String("--")))
        name.remove(0, 1);
    static const QStringList withValue = {
        QStringLiteral("-platform"),        QStringLiteral("-platformpluginpath"),
        QStringLiteral("-platformtheme"),   QStringLiteral("-plugin"),
        QStringLiteral("-qwindowgeometry"), QStringLiteral("-qwindowicon"),
        QStringLiteral("-qwindowtitle"),    QStringLiteral("-display"),
        QStringLiteral("-geometry"),        QStringLiteral("-name"),
        QStringLiteral("-title"),           QStringLiteral("-session"),
        QStringLiteral("-style"),           QStringLiteral("-stylesheet"),
        QStringLiteral("-qmljsdebugger")};
    static const QStringList alone = {QStringLiteral("-reverse"), QStringLiteral("-widgetcount"),
                                      QStringLiteral("-nograb"), QStringLiteral("-dograb"),
                                      QStringLiteral("-sync")};
    const QString bare = name.section(u'=', 0, 0);
    // True means that the value is the next argument: "--style fusion" gives true,
    // "--style=fusion" carries its own value and gives false. No value at all means that the
    // option is not Qt's.
    if (withValue.contains(bare))
        return !name.contains(u'=');
    if (alone.contains(name))
        return false;
    return std::nullopt;
}

// The file to read among the arguments, or the first option that is neither ours nor Qt's.
bool fileAmong(int argc, char* argv[], QString& file, QString& unknown)
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        // What follows "--" is a file even if it begins with a dash. A file found earlier still
        // wins, and the rest is not looked at.
        if (argument == QLatin1String("--")) {
            if (i + 1 < argc && file.isEmpty())
                file = QString::fromLocal8Bit(argv[i + 1]);
            return true;
        }
        // A lone dash counts as a file name, not an option. The first name is kept and later ones
        // are passed over without an error.
        if (!argument.startsWith(u'-') || argument == QLatin1String("-")) {
            if (file.isEmpty())
                file = argument;
            continue;
        }
        const std::optional<bool> takesValue = qtOption(argument);
        if (!takesValue) {
            unknown = argument;
            return false;
        }
        // Steps over the option's value, which would otherwise be taken for the file. If the
        // option is the last argument, the loop simply ends.
        if (*takesValue)
            ++i;
    }
    return true;
}

} // namespace

std::optional<int> CommandLine::run(int argc, char* argv[], LocalInstance& instance, QString& file)
{
    // Only the first argument can be one of the program's own options: "--help" after a file name
    // reaches fileAmong() and is reported as unknown.
    const QString option = argc < 2 ? QString() : QString::fromLocal8Bit(argv[1]);
    const bool takesFile =
        option == QLatin1String("--text") || option == QLatin1String("--contents");
    const bool ours = takesFile || option == QLatin1String("--help") ||
                      option == QLatin1String("-h") || option == QLatin1String("--version");
    // Lives only as long as this call, since Qt allows one application object at a time and the
    // window needs its own afterwards.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velorn"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELORN_VERSION));
    // The messages go in the language of the user's locale: there is no window to choose it.
    QTranslator texts;
    // Changes to Russian only once the translation is loaded, so the format names in the usage
    // match the language of the text around them.
    QString language = QStringLiteral("en");
    if (QLocale().language() == QLocale::Russian &&
        Texts::loadTranslation(texts, QStringLiteral("ru"))) {
        QCoreApplication::installTranslator(&texts);
        language = QStringLiteral("ru");
    }
    if (!ours) {
        QString unknown;
        if (!fileAmong(argc, argv, file, unknown)) {
            write(stderr, Texts::unknownOption.translated().arg(unknown) + QStringLiteral("\n\n") +
                              usage(language));
            return 2;
        }
        // Made absolute here because a running instance may have another working directory. An
        // empty name stays empty: it means no file.
        if (!file.isEmpty())
            file = QFileInfo(file).absoluteFilePath();
        // Only NoneRunning lets this start go on; an instance that runs but does not answer ends
        // it with an error instead of a second window.
        switch (instance.handOver(file)) {
        case LocalInstance::HandOver::Taken: return 0;
        case LocalInstance::HandOver::NoAnswer:
            write(stderr, Texts::runningNoAnswer.translated() + u'\n');
            return 1;
        case LocalInstance::HandOver::NoneRunning: break;
        }
        return std::nullopt;
    }
    if (option == QLatin1String("--version")) {
        write(stdout, QStringLiteral("velorn %1\n").arg(QCoreApplication::applicationVersion()));
        return 0;
    }
    // Exactly one file is expected: with none or with two, "--text" and "--contents" fall through
    // to the usage below.
    if (option == QLatin1String("--text") && argc == 3)
        return printText(QString::fromLocal8Bit(argv[2]));
    if (option == QLatin1String("--contents") && argc == 3)
        return printContents(QString::fromLocal8Bit(argv[2]));
    // Help that was asked for goes to stdout with 0; the usage shown for a wrong call goes to
    // stderr with 2.
    const bool asked = !takesFile;
    write(asked ? stdout : stderr, usage(language));
    return asked ? 0 : 2;
}
