// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HelpText.h"

#include "BuildSettings.h"

#include <QTest>

namespace {
// A block of a help text: its lead, then its sub-items, as single lines.
using Block = QStringList;

// One block in both languages. The two sides need not have the same shape: item 5 is a lead alone
// in English but a lead with two sub-items in Russian. The name only labels a failure, so
// "separator" may occur twice.
struct Row {
    const char* name;
    Block english;
    Block russian;
};

// It has no leading tab, so blocksOf() reads this line as a block made of a lead alone.
const QString separator(53, QLatin1Char('_'));

// Both texts, block by block, as the window shows them once their lines are joined again.
const QList<Row>& table()
{
    // Built once, on the first call. The order is part of the test, because blocks are matched to
    // rows by position; a row added or moved here must follow the order of the text.
    static const QList<Row> rows = {
        {"introduction",
         {"This program was designed to train mental skills of a human. Using it you will be "
          "able to read 500 words per minute. The only thing you need is 10 minutes every day "
          "for 2 months. Regular training will also help you to improve your memory."},
         {"Программа разработана для тренировки навыков быстрого чтения и запоминания "
          "визуальной информации. Уже через 2 месяца, занимаясь по 10 минут в день, вы сможете "
          "читать со скоростью 500 слов в минуту. Регулярные занятия с этой программой позволят "
          "развить отличную память и внимание."}},
        {"separator", {separator}, {separator}},
        {"title", {"Main functions of the program Velorn."}, {"Функции программы Velorn."}},
        {"item 1",
         {"1. User can save his tunings to his own file. After the language will be chosen you "
          "will be asked to enter your name, which will be used to make your data file. In the "
          "end of its work program will suggest you two things :",
          "- Register new user.", "- Save changing in tunings."},
         {"1. Программа позволяет пользователю сохранять все свои настройки в отдельный файл. "
          "После того, как будет выбран язык интерфейса, вам будет предложено ввести своё имя, "
          "которое будет использовано для создания личного файла настроек. После завершения "
          "работы, программа может предложить следующее :",
          "- Зарегистрировать пользователя.", "- Сохранить изменения в настройках."}},
        {"item 2",
         {"2. Two regimes of reading are available in this program :",
          "- In fixed one you will see text field standing in one exact place. It can be draged "
          "to any other place.",
          "- In accidental regime text field changes its position periodically."},
         {"2. Пользователю доступны два режима чтения :",
          "- В фиксированном режиме текстовое окно находится только в одном месте. Его "
          "положение можно изменить, перетащив окно мышкой.",
          "- В случайном режиме текстовое окно периодически меняет своё положение. Это "
          "способствует более эффективному овладению навыками быстрого чтения."}},
        {"item 3",
         {"3. User has an opportunity to read text from the clipboard."},
         {"3. Возможно читать текст из буфера обмена."}},
        {"item 4",
         {"4. Program remembers name of the last text file, which can be read in any other "
          "time."},
         {"4. Программа запоминает название последнего текстового файла, чтение которого можно "
          "будет продолжить в любое время."}},
        {"item 5",
         {"5. It is possible to get information about quantity of read text."},
         {"5. Во время работы программы пользователь имеет возможность получить информацию о "
          "количестве прочитанного :",
          "- Информация о количестве знаков или процентов текста, прочитанных к настоящему "
          "моменту в данном тексте.",
          "- Информация об общем времени, потраченном на чтение, при этом в поле \"прочитано\" "
          "будет отображаться общее количество прочитанных знаков."}},
        {"item 6",
         {"6. User can change fonts and colors of any object."},
         {"6. Пользователь может изменять цвета и шрифты видимых объектов."}},
        {"item 7",
         {"7. Interface optimizes automatically to different screen sizes."},
         {"7. Интерфейс автоматически оптимизируется под различные экранные разрешения."}},
        {"item 8",
         {"8. Program checks updates on its web site, if it is, user will be asked to download "
          "new version of the program."},
         {"8. Программа проверяет наличие обновлений на сайте разработчика, если таковые "
          "имеются, пользователю будет предложено скачать новую версию программы."}},
        {"item 9",
         {"9. Every 5-7 minutes program shows banners for 8 seconds. Click them and you will "
          "visit some useful web site."},
         {"9. Через каждые 5-7 минут, программа, в течении 8 секунд, демонстрирует рекламные "
          "баннеры, кликнув на которые, пользователь попадёт на сайт рекламодателя."}},
        {"item 10",
         {"10. There some other not very important, but useful functions :",
          "program stops reading if you minimize its window or move text field;",
          "you can hide all elements of the interface by clicking in free field;",
          "user can enter time of demonstration and amount of symbols manually by clicking on "
          "the numbers near horizontal scroll bars;",
          "you can see size of the file in a caption of the program;"},
         {"10. Также программа обладает рядом других менее важных но всё же полезных функций :",
          "автоматическая приостановка чтения при сворачивании программы и при перетаскивании "
          "текстового окна;",
          "возможность скрыть элементы интерфейса, щёлкнув в чистом поле;",
          "пользователь может вручную вводить время демонстрации и количество символов, для "
          "этого достаточно кликнуть на соответствующие цифры рядом с бегунками;",
          "программа демонстрирует размер выбранного текстового файла в своём заголовке;"}},
        {"separator", {separator}, {separator}},
    };
    return rows;
}

// The blocks of a text: blank lines part them; the lines of a lead are joined by blanks; a
// sub-item runs over lines that begin with a tab, and the next one starts where the lines
// joined so far give the expected sub-item.
QList<Block> blocksOf(const QString& text, const QList<Block>& expected, QStringList* contact)
{
    // Starts with one empty group, so that last() is valid for the very first line.
    QList<QStringList> groups(1);
    // Empty parts are kept by split(), and they are what separates the groups. Two blank lines in
    // a row therefore give an extra, empty block, and a line break at the end of the text gives an
    // empty last group, which would be taken as the contact; both make the test fail.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty())
            groups.append(QStringList());
        else
            groups.last() << line;
    }
    *contact = groups.takeLast();
    // The contact group is already off the list, so the blocks built here line up with the table's
    // rows.
    QList<Block> blocks;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // Element 0 is the lead and exists from the start, so lead lines can be added to it at
        // once; sub-items follow from element 1.
        Block block{QString()};
        // A group beyond the expected ones gets an empty block to compare with, so surplus text is
        // still parsed and shows up in the count.
        const Block want = g < expected.size() ? expected[g] : Block();
        for (const QString& line : groups[g]) {
            // A line without a tab goes to the lead even if sub-items have already begun, so a
            // continuation line that lost its tab spoils the lead and is noticed.
            if (!line.startsWith(QLatin1Char('\t'))) {
                block[0] += (block[0].isEmpty() ? QString() : QStringLiteral(" ")) + line;
                continue;
            }
            const QString part = line.mid(1);
            // Line breaks alone can't tell a new sub-item from a continuation, and item 10's
            // sub-items have no dash, so the expected text decides. In English item 2 the first
            // tabbed line opens element 1; further ones are joined to it until it equals the
            // expected text ending in "to any other place.", and the next opens element 2. If a
            // sub-item differs from the table, the lines after it are all joined to it, so the
            // failure shows one long item. value() gives a null string past the end.
            const bool startsItem =
                block.size() == 1 || block.last() == want.value(block.size() - 1);
            if (startsItem)
                block << part;
            else
                block.last() += QLatin1Char(' ') + part;
        }
        blocks << block;
    }
    return blocks;
}
} // namespace

// Checks the help text of each language against the table, regardless of where its lines are
// wrapped.
class TestHelpText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bothTextsAsTheTableHasThem_data();
    void bothTextsAsTheTableHasThem();
};

// One row for each language, so that a mismatch in one does not keep the other from being checked.
void TestHelpText::bothTextsAsTheTableHasThem_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("English") << true;
    QTest::newRow("Russian") << false;
}

void TestHelpText::bothTextsAsTheTableHasThem()
{
    QFETCH(bool, english);
    QList<Block> expected;
    // Collected before the text is split, because blocksOf() needs the expected sub-items to find
    // where each one ends.
    for (const Row& row : table())
        expected << (english ? row.english : row.russian);
    const QString text =
        HelpText::inLanguage(english ? QStringLiteral("en") : QStringLiteral("ru"));
    QStringList contact;
    const QList<Block> blocks = blocksOf(text, expected, &contact);
    // Must come before the loop: a mismatch leaves the function here, so blocks[k] can't run past
    // the end.
    QCOMPARE(blocks.size(), expected.size());
    for (qsizetype k = 0; k < expected.size(); ++k) {
        // expected was filled in table order, one block for each row, so k finds the row's name.
        // Both sides are printed with a bar between lead and sub-items, as in "two things :|-
        // Register new user.", which shows where a block was divided.
        const QByteArray name = table()[k].name;
        QVERIFY2(blocks[k] == expected[k],
                 name + ":\n" + blocks[k].join(QLatin1Char('|')).toUtf8() + "\nexpected:\n" +
                     expected[k].join(QLatin1Char('|')).toUtf8());
    }
    // The last group must be exactly two lines, the site and then the address, the same in both
    // languages. They come from the build settings and so are not in the table.
    QCOMPARE(contact, QStringList({QString::fromUtf8(VELORN_AUTHOR_SITE),
                                   QString::fromUtf8(VELORN_AUTHOR_EMAIL)}));
}

// No application object is created, so HelpText::inLanguage() has to work without one.
QTEST_APPLESS_MAIN(TestHelpText)
#include "TestHelpText.moc"
