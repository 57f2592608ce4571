/*
 * Keeps the wording of the interface as constants, with no state and no lookup by key: code names
 * a pair and passes the language flag to get a QString. Nothing here remembers which language is
 * on, so a text already set on a widget stays as it is until it is asked for and set again.
 * Several pairs are only pieces, with blanks, arrows or brackets at their ends, and are meant to
 * be joined to a value or a name. The arrays are read by position, so their order matters as much
 * as their words.
 */
#pragma once

#include <QString>

// Every text the user sees, as its Russian and English pair. The English one is used when
// the interface language is English at the moment the text is set or shown.
struct TextPair {
    // Both pointers refer to string literals, which live as long as the program, so a pair can be
    // copied freely and owns nothing. A pair built from a temporary buffer would dangle.
    const char* ru;
    const char* en;
    // Decodes the bytes as UTF-8, so the literals must reach the program in that encoding or the
    // Russian turns to garbage. The result is a new string, independent of the pair:
    // menuHelp.in(true) gives "Get help", in(false) gives "Справка".
    QString in(bool eng) const { return QString::fromUtf8(eng ? en : ru); }
};

namespace Texts {
// Window and menus
inline constexpr TextPair windowCaption{"Velorn", "Velorn"};
inline constexpr TextPair namePrompt{"Введите своё имя", "Enter your name"};
inline constexpr TextPair menuInfo{"Программа", "Program"};
inline constexpr TextPair menuHelp{"Справка", "Get help"};
inline constexpr TextPair menuAuthor{"Автор", "Author"};
inline constexpr TextPair menuTune{"Настройки", "Tunings"};
inline constexpr TextPair menuUpdateCheck{"Проверка обновлений", "Check for updates"};
inline constexpr TextPair helpCaption{"Справка", "Get help"};
// The blank at the end belongs to the text: whatever is appended follows directly.
inline constexpr TextPair aboutRelease{"Выпуск от ", "Release of "};

// Panels
inline constexpr TextPair frame1{"Выбор диска", "Choose drive"};
inline constexpr TextPair frame2{"Выбор папки", "Choose folder"};
inline constexpr TextPair frame3{"Выбор файла", "Choose file"};
inline constexpr TextPair frame4{"Параметры считывания", "Parameters of reading"};
inline constexpr TextPair frame5{"Прочитано", "Read already"};
inline constexpr TextPair frame6{"Интерфейс", "Interface"};

// Commands and captions
inline constexpr TextPair fixedPosition{"Фиксированное положение текста",
                                        "Fixed position of text field"};
inline constexpr TextPair accidentalPosition{"Случайное положение текста",
                                             "Accidental position of text field"};
inline constexpr TextPair startReading{"Начать считывание", "Start reading"};
inline constexpr TextPair stopReading{"Остановить считывание", "Stop reading"};
inline constexpr TextPair clipboardLabel{"Текст из буфера обмена", "Text from clipboard"};
inline constexpr TextPair timeOfDemonstration{"Время демонстрации", "Time of demonstration"};
inline constexpr TextPair amountOfSymbols{"Количество символов", "Amount of symbols"};
inline constexpr TextPair textReadingTime{"Время чтения текста", "Text reading time"};
inline constexpr TextPair totalReadingTime{"Общее время чтения", "Total time of reading"};
// The Russian is the same as in frame5 but the English differs, "Read" against "Read already", so
// the two pairs cannot be merged.
inline constexpr TextPair readCaption{"Прочитано", "Read"};
inline constexpr TextPair colorOfObjects{"Цвет объектов", "Color of objects"};
inline constexpr TextPair fontOfObjects{"Шрифт объектов", "Font of objects"};

// Units
inline constexpr TextPair seconds{"  сек", "  sec"};
inline constexpr TextPair minutes{"  мин", "  min"};
inline constexpr TextPair percent{"  %", "  %"};
// One blank leads here, where the seconds, minutes and percent have two, and resumeSymbols below
// has two as well. Swapping one for the other shifts the spacing of the line it ends.
inline constexpr TextPair symbols{" знаков", " simbols"};
inline constexpr TextPair kilobytes{" КБ", " KB"};
inline constexpr TextPair bytes{" Б", " B"};

// Notices in the reading field
inline constexpr TextPair endNotice{"Конец", "End of text"};
inline constexpr TextPair chooseFileNotice{"Выберите текстовый файл", "Choose text file"};

// Window caption while a text is chosen
inline constexpr TextPair captionArrows{"   >>>>   ", "   >>>>   "};
// Equals windowCaption, captionArrows, clipboardLabel and captionArrows joined, but written out as
// one literal. A change to any of those has to be repeated here to keep the captions alike.
inline constexpr TextPair clipboardCaption{"Velorn   >>>>   Текст из буфера обмена   >>>>   ",
                                           "Velorn   >>>>   Text from clipboard   >>>>   "};

// The offer to continue a file
inline constexpr TextPair resumeTitle{"Прочитано ", "Read "};
inline constexpr TextPair resumeSymbols{"  знаков", "  simbols"};
// The opening half of a question that resumeQuestionEnd closes. With book.txt between them the
// English reads "Continue reading  <<  book.txt  >>  ?", so the brackets of both halves must
// change together.
inline constexpr TextPair resumeQuestion{"Продолжить чтение файла  <<  ", "Continue reading  <<  "};
inline constexpr TextPair resumeQuestionEnd{"  >>  ?", "  >>  ?"};

// Closing the program
inline constexpr TextPair closingTitle{"Завершение работы", "Closing program"};
inline constexpr TextPair savePrompt{"Сохранить настройки для пользователя  <<<  ",
                                     "Save changes to user  <<<  "};
inline constexpr TextPair registerPrompt{"Зарегистрировать пользователя  <<<  ",
                                         "Register user  <<<  "};
// Closes both savePrompt and registerPrompt, which end in the matching "<<<", so a change of
// brackets touches three pairs.
inline constexpr TextPair promptEnd{"  >>>  ?", "  >>>  ?"};

// Update checks
inline constexpr TextPair newVersion{
    "На сайте разработчика выложена новая версия программы\r\nСкачать файл ?",
    "A new version of the program is available on the author's web site\r\nDo you want to "
    "download it ?"};
inline constexpr TextPair noUpdates{"Обновлений не обнаружено", "No updates are available"};
inline constexpr TextPair notConnected{"Ваш компьютер не подключён к Интернету",
                                       "Your computer is not connected to Internet"};
inline constexpr TextPair connectionTitle{"Проверка соединения", "Checing connection"};

// The update-check settings window
inline constexpr TextPair checksAllowed{"Проверка обновлений разрешена",
                                        "Check for updates is allowed"};
inline constexpr TextPair checksRestricted{"Проверка обновлений запрещена",
                                           "Check for updates is restricted"};
inline constexpr TextPair timeToCheck{"Время проверки", "Time to check for updates"};
inline constexpr TextPair checkAtStart{"Проверять при запуске", "Check when start"};
inline constexpr TextPair checkAtExit{"Проверять при выходе", "Check when finish"};
inline constexpr TextPair dayToCheck{"День проверки", "Day to check for updates"};
// Monday is at index 0 and Sunday at 6, whereas QDate::dayOfWeek() counts from 1 to 7. A day from
// Qt therefore needs 1 taken off: Thursday is 4 there and sits at index 3 here.
inline constexpr TextPair weekdays[] = {{"Пон", "Mon"}, {"Вт", "Tue"}, {"Ср", "Wen"}, {"Чт", "Thu"},
                                        {"Пт", "Fri"},  {"Сб", "Sat"}, {"Вс", "Sun"}};
inline constexpr TextPair checkNow{"Проверить сейчас", "Check now"};

// Error boxes
inline constexpr TextPair error{"Ошибка", "Error"};
inline constexpr TextPair wrongSymbols{"Неправильный ввод количества символов",
                                       "Wrong amount of symbols"};
inline constexpr TextPair wrongTime{"Неправильный ввод времени демонстрации",
                                    "Wrong time of demonstration"};
inline constexpr TextPair driveUnavailable{"Диск не доступен", "This disk can't be chosen"};
// Followed by the profile's path, a line break and the system's reason.
inline constexpr TextPair profileUnreadable{
    "Файл настроек пользователя не удаётся прочитать. Он останется как есть, а до конца работы "
    "программы действуют настройки по умолчанию, и они не будут сохранены.\n\n",
    "The user's settings file cannot be read. It is left as it is; until the program ends the "
    "default settings are used, and they are not saved.\n\n"};

// Items of the colour list and the font list, by position
inline constexpr TextPair colourItems[] = {
    {"Фон текста", "Text field background"},
    {"Текст", "Text to read"},
    {"Общий фон", "General background"},
    {"Фон выбора диска", "Drive background"},
    {"Шрифт выбора диска", "Font of drive dialog"},
    {"Фон выбора папки", "Folder background"},
    {"Шрифт выбора папки", "Font of folder dialog"},
    {"Фон выбора файла", "File background"},
    {"Шрифт выбора файла", "Font of file dialog"},
    {"Индикация данных", "Indications"},
    {"Подсказки", "Help"},
};
// Positions here do not agree with those of colourItems, which has separate entries for
// backgrounds: "Text to read" is 0 here and 1 there, "Help" is 5 here and 10 there. An index from
// one list must not be used in the other, and an entry put in the middle renumbers all after it.
inline constexpr TextPair fontItems[] = {
    {"Текст", "Text to read"},           {"Выбор диска", "Drive dialog"},
    {"Выбор папки", "Folder dialog"},    {"Выбор файла", "File dialog"},
    {"Индикация данных", "Indications"}, {"Подсказки", "Help"},
};
} // namespace Texts
