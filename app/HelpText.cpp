// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpText.h"

#include "BuildSettings.h"

#include <QStringList>

#include <initializer_list>

namespace {
// A block of the text: its lead paragraph and the sub-items that stand under it.
struct Block {
    const char* lead;
    std::initializer_list<const char*> items;
};

const QString separator(53, QLatin1Char('_'));

// Breaks a paragraph at blanks; every line of it begins with the prefix.
QStringList wrap(const QString& paragraph, const QString& prefix)
{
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

QString compose(const char* introduction, const char* title, std::initializer_list<Block> items)
{
    const QString tab(QLatin1Char('\t'));
    QStringList lines = wrap(QString::fromUtf8(introduction), QString());
    lines << QString() << separator << QString();
    lines << wrap(QString::fromUtf8(title), QString());
    for (const Block& b : items) {
        lines << QString() << wrap(QString::fromUtf8(b.lead), QString());
        for (const char* item : b.items)
            lines << wrap(QString::fromUtf8(item), tab);
    }
    lines << QString() << separator << QString();
    lines << QString::fromUtf8(VELORN_AUTHOR_SITE) << QString::fromUtf8(VELORN_AUTHOR_EMAIL);
    return lines.join(QLatin1Char('\n'));
}
} // namespace

QString HelpText::english()
{
    return compose(
        "This program was designed to train mental skills of a human. Using it you will be able "
        "to read 500 words per minute. The only thing you need is 10 minutes every day for 2 "
        "months. Regular training will also help you to improve your memory.",
        "Main functions of the program Velorn.",
        {
            {"1. User can save his tunings to his own file. After the language will be chosen you "
             "will be asked to enter your name, which will be used to make your data file. In the "
             "end of its work program will suggest you two things :",
             {"- Register new user.", "- Save changing in tunings."}},
            {"2. Two regimes of reading are available in this program :",
             {"- In fixed one you will see text field standing in one exact place. It can be "
              "draged to any other place.",
              "- In accidental regime text field changes its position periodically."}},
            {"3. User has an opportunity to read text from the clipboard.", {}},
            {"4. Program remembers name of the last text file, which can be read in any other "
             "time.",
             {}},
            {"5. It is possible to get information about quantity of read text.", {}},
            {"6. User can change fonts and colors of any object.", {}},
            {"7. Interface optimizes automatically to different screen sizes.", {}},
            {"8. Program checks updates on its web site, if it is, user will be asked to download "
             "new version of the program.",
             {}},
            {"9. Every 5-7 minutes program shows banners for 8 seconds. Click them and you will "
             "visit some useful web site.",
             {}},
            {"10. There some other not very important, but useful functions :",
             {"program stops reading if you minimize its window or move text field;",
              "you can hide all elements of the interface by clicking in free field;",
              "user can enter time of demonstration and amount of symbols manually by clicking "
              "on the numbers near horizontal scroll bars;",
              "you can see size of the file in a caption of the program;"}},
        });
}

QString HelpText::russian()
{
    return compose(
        "Программа разработана для тренировки навыков быстрого чтения и запоминания визуальной "
        "информации. Уже через 2 месяца, занимаясь по 10 минут в день, вы сможете читать со "
        "скоростью 500 слов в минуту. Регулярные занятия с этой программой позволят развить "
        "отличную память и внимание.",
        "Функции программы Velorn.",
        {
            {"1. Программа позволяет пользователю сохранять все свои настройки в отдельный файл. "
             "После того, как будет выбран язык интерфейса, вам будет предложено ввести своё имя, "
             "которое будет использовано для создания личного файла настроек. После завершения "
             "работы, программа может предложить следующее :",
             {"- Зарегистрировать пользователя.", "- Сохранить изменения в настройках."}},
            {"2. Пользователю доступны два режима чтения :",
             {"- В фиксированном режиме текстовое окно находится только в одном месте. Его "
              "положение можно изменить, перетащив окно мышкой.",
              "- В случайном режиме текстовое окно периодически меняет своё положение. Это "
              "способствует более эффективному овладению навыками быстрого чтения."}},
            {"3. Возможно читать текст из буфера обмена.", {}},
            {"4. Программа запоминает название последнего текстового файла, чтение которого "
             "можно будет продолжить в любое время.",
             {}},
            {"5. Во время работы программы пользователь имеет возможность получить информацию о "
             "количестве прочитанного :",
             {"- Информация о количестве знаков или процентов текста, прочитанных к настоящему "
              "моменту в данном тексте.",
              "- Информация об общем времени, потраченном на чтение, при этом в поле "
              "\"прочитано\" будет отображаться общее количество прочитанных знаков."}},
            {"6. Пользователь может изменять цвета и шрифты видимых объектов.", {}},
            {"7. Интерфейс автоматически оптимизируется под различные экранные разрешения.", {}},
            {"8. Программа проверяет наличие обновлений на сайте разработчика, если таковые "
             "имеются, пользователю будет предложено скачать новую версию программы.",
             {}},
            {"9. Через каждые 5-7 минут, программа, в течении 8 секунд, демонстрирует рекламные "
             "баннеры, кликнув на которые, пользователь попадёт на сайт рекламодателя.",
             {}},
            {"10. Также программа обладает рядом других менее важных но всё же полезных функций :",
             {"автоматическая приостановка чтения при сворачивании программы и при "
              "перетаскивании текстового окна;",
              "возможность скрыть элементы интерфейса, щёлкнув в чистом поле;",
              "пользователь может вручную вводить время демонстрации и количество символов, для "
              "этого достаточно кликнуть на соответствующие цифры рядом с бегунками;",
              "программа демонстрирует размер выбранного текстового файла в своём заголовке;"}},
        });
}
