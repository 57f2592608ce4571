<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Texts</name>
    <message>
        <source>Velorn</source>
        <translation>Velorn</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введите своё имя</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Программа</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Автор</translation>
    </message>
    <message>
        <source>Tunings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Encoding of the text</source>
        <translation>Кодировка текста</translation>
    </message>
    <message>
        <source>Automatically</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>CP866 (DOS)</source>
        <translation>CP866 (DOS)</translation>
    </message>
    <message>
        <source>Mac Cyrillic</source>
        <translation>Mac (кириллица)</translation>
    </message>
    <message>
        <source>Release of </source>
        <translation>Выпуск от </translation>
    </message>
    <message>
        <source>Choose drive</source>
        <translation>Выбор диска</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Choose file</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Parameters of reading</source>
        <translation>Параметры считывания</translation>
    </message>
    <message>
        <source>Read already</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Интерфейс</translation>
    </message>
    <message>
        <source>Fixed position of text field</source>
        <translation>Фиксированное положение текста</translation>
    </message>
    <message>
        <source>Accidental position of text field</source>
        <translation>Случайное положение текста</translation>
    </message>
    <message>
        <source>Start reading</source>
        <translation>Начать считывание</translation>
    </message>
    <message>
        <source>Stop reading</source>
        <translation>Остановить считывание</translation>
    </message>
    <message>
        <source>Text from clipboard</source>
        <translation>Текст из буфера обмена</translation>
    </message>
    <message>
        <source>Time of demonstration</source>
        <translation>Время демонстрации</translation>
    </message>
    <message>
        <source>Amount of symbols</source>
        <translation>Количество символов</translation>
    </message>
    <message>
        <source>Text reading time</source>
        <translation>Время чтения текста</translation>
    </message>
    <message>
        <source>Total time of reading</source>
        <translation>Общее время чтения</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Прочитано</translation>
    </message>
    <message>
        <source>Color of objects</source>
        <translation>Цвет объектов</translation>
    </message>
    <message>
        <source>Font of objects</source>
        <translation>Шрифт объектов</translation>
    </message>
    <message>
        <source>Reading field</source>
        <translation>Поле чтения</translation>
    </message>
    <message>
        <source>The part of the text shown now</source>
        <translation>Часть текста, показанная сейчас</translation>
    </message>
    <message>
        <source>Milliseconds each part of the text is shown</source>
        <translation>Сколько миллисекунд показывается каждая часть текста</translation>
    </message>
    <message>
        <source>Characters shown at once</source>
        <translation>Сколько символов показывается за один раз</translation>
    </message>
    <message>
        <source>Type the value and press Enter</source>
        <translation>Введите значение и нажмите Enter</translation>
    </message>
    <message>
        <source>Language of the program</source>
        <translation>Язык программы</translation>
    </message>
    <message>
        <source>Sponsor&apos;s banner</source>
        <translation>Баннер спонсора</translation>
    </message>
    <message>
        <source>  sec</source>
        <translation>  сек</translation>
    </message>
    <message>
        <source>  min</source>
        <translation>  мин</translation>
    </message>
    <message>
        <source>  %</source>
        <translation>  %</translation>
    </message>
    <message>
        <source> simbols</source>
        <translation> знаков</translation>
    </message>
    <message>
        <source> KB</source>
        <translation> КБ</translation>
    </message>
    <message>
        <source> B</source>
        <translation> Б</translation>
    </message>
    <message>
        <source>End of text</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>Choose text file</source>
        <translation>Выберите текстовый файл</translation>
    </message>
    <message>
        <source>   &gt;&gt;&gt;&gt;   </source>
        <translation>   &gt;&gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>Velorn   &gt;&gt;&gt;&gt;   Text from clipboard   &gt;&gt;&gt;&gt;   </source>
        <translation>Velorn   &gt;&gt;&gt;&gt;   Текст из буфера обмена   &gt;&gt;&gt;&gt;   </translation>
    </message>
    <message>
        <source>Read </source>
        <translation>Прочитано </translation>
    </message>
    <message>
        <source>  simbols</source>
        <translation>  знаков</translation>
    </message>
    <message>
        <source>Continue reading  &lt;&lt;  </source>
        <translation>Продолжить чтение файла  &lt;&lt;  </translation>
    </message>
    <message>
        <source>  &gt;&gt;  ?</source>
        <translation>  &gt;&gt;  ?</translation>
    </message>
    <message>
        <source>Closing program</source>
        <translation>Завершение работы</translation>
    </message>
    <message>
        <source>Save changes to user  &lt;&lt;&lt;  </source>
        <translation>Сохранить настройки для пользователя  &lt;&lt;&lt;  </translation>
    </message>
    <message>
        <source>Register user  &lt;&lt;&lt;  </source>
        <translation>Зарегистрировать пользователя  &lt;&lt;&lt;  </translation>
    </message>
    <message>
        <source>  &gt;&gt;&gt;  ?</source>
        <translation>  &gt;&gt;&gt;  ?</translation>
    </message>
    <message>
        <source>A new version of the program is available on the author&apos;s web site<byte value="xd"/>
Do you want to download it ?</source>
        <translation>На сайте разработчика выложена новая версия программы<byte value="xd"/>
Скачать файл ?</translation>
    </message>
    <message>
        <source>No updates are available</source>
        <translation>Обновлений не обнаружено</translation>
    </message>
    <message>
        <source>Your computer is not connected to Internet</source>
        <translation>Ваш компьютер не подключён к Интернету</translation>
    </message>
    <message>
        <source>Checing connection</source>
        <translation>Проверка соединения</translation>
    </message>
    <message>
        <source>Check for updates is allowed</source>
        <translation>Проверка обновлений разрешена</translation>
    </message>
    <message>
        <source>Check for updates is restricted</source>
        <translation>Проверка обновлений запрещена</translation>
    </message>
    <message>
        <source>Time to check for updates</source>
        <translation>Время проверки</translation>
    </message>
    <message>
        <source>Check when start</source>
        <translation>Проверять при запуске</translation>
    </message>
    <message>
        <source>Check when finish</source>
        <translation>Проверять при выходе</translation>
    </message>
    <message>
        <source>Day to check for updates</source>
        <translation>День проверки</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пон</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wen</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
    </message>
    <message>
        <source>Check now</source>
        <translation>Проверить сейчас</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Wrong amount of symbols</source>
        <translation>Неправильный ввод количества символов</translation>
    </message>
    <message>
        <source>Wrong time of demonstration</source>
        <translation>Неправильный ввод времени демонстрации</translation>
    </message>
    <message>
        <source>This disk can&apos;t be chosen</source>
        <translation>Диск не доступен</translation>
    </message>
    <message>
        <source>Text field background</source>
        <translation>Фон текста</translation>
    </message>
    <message>
        <source>Text to read</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>General background</source>
        <translation>Общий фон</translation>
    </message>
    <message>
        <source>Drive background</source>
        <translation>Фон выбора диска</translation>
    </message>
    <message>
        <source>Font of drive dialog</source>
        <translation>Шрифт выбора диска</translation>
    </message>
    <message>
        <source>Folder background</source>
        <translation>Фон выбора папки</translation>
    </message>
    <message>
        <source>Font of folder dialog</source>
        <translation>Шрифт выбора папки</translation>
    </message>
    <message>
        <source>File background</source>
        <translation>Фон выбора файла</translation>
    </message>
    <message>
        <source>Font of file dialog</source>
        <translation>Шрифт выбора файла</translation>
    </message>
    <message>
        <source>Indications</source>
        <translation>Индикация данных</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Drive dialog</source>
        <translation>Выбор диска</translation>
    </message>
    <message>
        <source>Folder dialog</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>File dialog</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>The user&apos;s settings file cannot be read. It is left as it is; until the program ends the default settings are used, and they are not saved.

</source>
        <translation>Файл настроек пользователя не удаётся прочитать. Он останется как есть, а до конца работы программы действуют настройки по умолчанию, и они не будут сохранены.

</translation>
    </message>
    <message>
        <source>This book can&apos;t be read: </source>
        <translation>Книгу нельзя прочитать: </translation>
    </message>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Файл не открывается.</translation>
    </message>
    <message>
        <source>the file has changed since it was chosen: choose it again.</source>
        <translation>файл изменился с тех пор, как его выбрали: выберите его снова.</translation>
    </message>
    <message>
        <source>This text can&apos;t be read: </source>
        <translation>Текст нельзя прочитать: </translation>
    </message>
    <message>
        <source>Without options Velorn opens its window: a trainer for speed reading.
%1
  --text FILE  prints the text Velorn would read from FILE (a text file or a book
               of a format below) in UTF-8, and ends
  --contents FILE  prints the contents of FILE, an entry a line: its title, a
               tab and the share of the text before it in percent, and ends
  --help       prints this help
  --version    prints the version

Books:
%2</source>
        <translation>Без параметров Velorn открывает своё окно: тренажёр скорочтения.
%1
  --text ФАЙЛ  выводит текст, который Velorn прочитал бы из ФАЙЛА (текстового файла или
               книги одного из форматов ниже), в UTF-8 и завершается
  --contents ФАЙЛ  выводит содержание ФАЙЛА, по главе в строке: её заголовок,
               табуляцию и долю текста перед ней в процентах, и завершается
  --help       выводит эту справку
  --version    выводит версию

Книги:
%2</translation>
    </message>
    <message>
        <source>usage: velorn [FILE | --text FILE | --contents FILE | --help | --version]</source>
        <translation>использование: velorn [ФАЙЛ | --text ФАЙЛ | --contents ФАЙЛ | --help | --version]</translation>
    </message>
    <message>
        <source>  velorn FILE  opens the window and reads FILE once the reader is in; while Velorn
               runs, hands FILE to it and ends</source>
        <translation>  velorn ФАЙЛ  открывает окно и читает ФАЙЛ, когда читатель вошёл; если Velorn
               уже запущен, передаёт ФАЙЛ ему и завершается</translation>
    </message>
    <message>
        <source>velorn: unknown option %1</source>
        <translation>velorn: неизвестный параметр %1</translation>
    </message>
    <message>
        <source>velorn: Velorn is running but does not answer; try again.</source>
        <translation>velorn: Velorn запущен, но не отвечает; попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>It is not a zip archive, or the archive is damaged.</source>
        <translation>Это не zip-архив, или архив повреждён.</translation>
    </message>
    <message>
        <source>Its markup is damaged (broken XML).</source>
        <translation>Её разметка повреждена (ошибка в XML).</translation>
    </message>
    <message>
        <source>It is written in an encoding the program does not know.</source>
        <translation>Она записана в кодировке, которую программа не знает.</translation>
    </message>
    <message>
        <source>It is not an FB2 book, or the archive does not hold exactly one FB2 book.</source>
        <translation>Это не книга FB2, или в архиве не ровно одна книга FB2.</translation>
    </message>
    <message>
        <source>The EPUB&apos;s list of contents is missing.</source>
        <translation>В EPUB нет списка его частей.</translation>
    </message>
    <message>
        <source>A part of the book is missing from the file.</source>
        <translation>В файле нет части книги.</translation>
    </message>
    <message>
        <source>The book is encrypted (copy protection); only its seller&apos;s reader can show it.</source>
        <translation>Книга зашифрована (защита от копирования); показать её может только программа её продавца.</translation>
    </message>
    <message>
        <source>Its archive is protected by a password.</source>
        <translation>Его архив защищён паролем.</translation>
    </message>
    <message>
        <source>It holds more text than a book can have; the file is damaged or hostile.</source>
        <translation>В ней больше текста, чем бывает в книге; файл повреждён или вредоносен.</translation>
    </message>
    <message>
        <source>Its markup is nested too deep, deeper than any document&apos;s; the file is damaged or hostile.</source>
        <translation>Её разметка вложена слишком глубоко, глубже, чем в любом документе; файл повреждён или вредоносен.</translation>
    </message>
    <message>
        <source>It unpacks to more text than a book can have; the file is damaged or hostile.</source>
        <translation>Она распаковывается в больше текста, чем бывает в книге; файл повреждён или вредоносен.</translation>
    </message>
    <message>
        <source>There is no text in it.</source>
        <translation>В ней нет текста.</translation>
    </message>
    <message>
        <source>This DjVu holds only pictures of pages.</source>
        <translation>Этот DjVu содержит только изображения страниц.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be read.</source>
        <translation>Файл повреждён и не может быть прочитан.</translation>
    </message>
    <message>
        <source>It is not a regular file (a pipe, a device or a socket); only files are read.</source>
        <translation>Это не обычный файл (канал, устройство или сокет); читаются только файлы.</translation>
    </message>
    <message>
        <source>Reading it took too long for its size; the file is damaged or hostile.</source>
        <translation>Чтение заняло слишком много времени для такого размера; файл повреждён или вредоносен.</translation>
    </message>
    <message>
        <source>The program&apos;s reader of this format is not installed; install the program again.</source>
        <translation>Модуль программы для чтения этого формата не установлен; установите программу заново.</translation>
    </message>
    <message>
        <source>The program&apos;s reader of this format is broken; install the program again.</source>
        <translation>Модуль программы для чтения этого формата повреждён; установите программу заново.</translation>
    </message>
    <message>
        <source>Part: </source>
        <translation>Часть: </translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Прогресс</translation>
    </message>
    <message>
        <source>Check understanding</source>
        <translation>Проверить понимание</translation>
    </message>
    <message>
        <source>Check understanding after reading</source>
        <translation>Проверять понимание после чтения</translation>
    </message>
    <message>
        <source>Understanding</source>
        <translation>Понимание</translation>
    </message>
    <message numerus="yes">
        <source>Question %1 of %n</source>
        <translation>
            <numerusform>Вопрос %1 из %n</numerusform>
            <numerusform>Вопрос %1 из %n</numerusform>
            <numerusform>Вопрос %1 из %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Which of these stood in what you just read?</source>
        <translation>Что из этого было в только что прочитанном?</translation>
    </message>
    <message>
        <source>Which word is missing?</source>
        <translation>Какого слова не хватает?</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n answered right</source>
        <translation>
            <numerusform>Верно %1 из %n</numerusform>
            <numerusform>Верно %1 из %n</numerusform>
            <numerusform>Верно %1 из %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Effective speed: %n words a minute</source>
        <translation>
            <numerusform>Скорость с пониманием: %n слово в минуту</numerusform>
            <numerusform>Скорость с пониманием: %n слова в минуту</numerusform>
            <numerusform>Скорость с пониманием: %n слов в минуту</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Time for the next run: %n ms</source>
        <translation>
            <numerusform>Время для следующего чтения: %n мс</numerusform>
            <numerusform>Время для следующего чтения: %n мс</numerusform>
            <numerusform>Время для следующего чтения: %n мс</numerusform>
        </translation>
    </message>
    <message>
        <source>Take it</source>
        <translation>Принять</translation>
    </message>
    <message numerus="yes">
        <source>Keep %n ms</source>
        <translation>
            <numerusform>Оставить %n мс</numerusform>
            <numerusform>Оставить %n мс</numerusform>
            <numerusform>Оставить %n мс</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This run showed %n words: a check needs 100 words or more.</source>
        <translation>
            <numerusform>Показано %n слово: для проверки нужно не меньше 100 слов.</numerusform>
            <numerusform>Показано %n слова: для проверки нужно не меньше 100 слов.</numerusform>
            <numerusform>Показано %n слов: для проверки нужно не меньше 100 слов.</numerusform>
        </translation>
    </message>
    <message>
        <source>This run showed too few whole sentences to ask about.</source>
        <translation>Целых предложений показано слишком мало для вопросов.</translation>
    </message>
    <message>
        <source>Choice %1</source>
        <translation>Ответ %1</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Minutes left</source>
        <translation>Осталось минут</translation>
    </message>
    <message>
        <source>being read</source>
        <translation>читается сейчас</translation>
    </message>
    <message>
        <source>Left in the text: %1 min at %2 characters a minute</source>
        <translation>До конца текста: %1 мин при %2 знаках в минуту</translation>
    </message>
    <message>
        <source>Read from here</source>
        <translation>Читать отсюда</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message numerus="yes">
        <source>%n characters a minute</source>
        <translation>
            <numerusform>%n знак в минуту</numerusform>
            <numerusform>%n знака в минуту</numerusform>
            <numerusform>%n знаков в минуту</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words a minute</source>
        <translation>
            <numerusform>%n слово в минуту</numerusform>
            <numerusform>%n слова в минуту</numerusform>
            <numerusform>%n слов в минуту</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The last %n days</source>
        <translation>
            <numerusform>Последний %n день</numerusform>
            <numerusform>Последние %n дня</numerusform>
            <numerusform>Последние %n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Words per minute</source>
        <translation>Слов в минуту</translation>
    </message>
    <message>
        <source>Mean of the day</source>
        <translation>Среднее за день</translation>
    </message>
    <message>
        <source>Best run</source>
        <translation>Лучший подход</translation>
    </message>
    <message>
        <source>Minutes of reading a day</source>
        <translation>Минут чтения в день</translation>
    </message>
    <message numerus="yes">
        <source>Days of training: %n</source>
        <translation>
            <numerusform>%n день тренировки</numerusform>
            <numerusform>%n дня тренировки</numerusform>
            <numerusform>%n дней тренировки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes: %n</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Words: %n</source>
        <translation>
            <numerusform>%n слово</numerusform>
            <numerusform>%n слова</numerusform>
            <numerusform>%n слов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best speed: %n words a minute</source>
        <translation>
            <numerusform>Лучшая скорость: %n слово в минуту</numerusform>
            <numerusform>Лучшая скорость: %n слова в минуту</numerusform>
            <numerusform>Лучшая скорость: %n слов в минуту</numerusform>
        </translation>
    </message>
    <message>
        <source>Best speed: none yet</source>
        <translation>Лучшая скорость: пока нет</translation>
    </message>
    <message numerus="yes">
        <source>Days in a row: %n</source>
        <translation>
            <numerusform>%n день подряд</numerusform>
            <numerusform>%n дня подряд</numerusform>
            <numerusform>%n дней подряд</numerusform>
        </translation>
    </message>
    <message>
        <source>Export to CSV...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Export the journal</source>
        <translation>Экспорт журнала</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The journal could not be written to the file.

</source>
        <translation>Журнал не удалось записать в файл.

</translation>
    </message>
    <message>
        <source>The training journal cannot be used. Its file is left as it is; until the program ends, reading goes on without a journal.

</source>
        <translation>Журнал тренировок недоступен. Его файл останется как есть, а до конца работы программы чтение идёт без журнала.

</translation>
    </message>
    <message>
        <source>The charts cannot be shown: their part of the program is not installed.</source>
        <translation>Графики не могут быть показаны: эта часть программы не установлена.</translation>
    </message>
    <message>
        <source>This PDF holds only pictures of pages</source>
        <translation>Этот PDF содержит только изображения страниц</translation>
    </message>
    <message>
        <source>This PDF&apos;s fonts hide its letters</source>
        <translation>Шрифты этого PDF скрывают его буквы</translation>
    </message>
    <message>
        <source>This PDF needs a password to open</source>
        <translation>Этот PDF открывается только с паролем</translation>
    </message>
    <message>
        <source>This PDF is damaged and cannot be read</source>
        <translation>Этот PDF повреждён, его нельзя прочитать</translation>
    </message>
    <message>
        <source>This PDF holds no text</source>
        <translation>В этом PDF нет текста</translation>
    </message>
    <message>
        <source>The file of reading places and the training journal cannot be opened or written. Until the program ends reading goes on without it; the file is left as it is.

</source>
        <translation>Файл мест чтения и дневника тренировок нельзя открыть или записать. До конца работы программы чтение идёт без него; файл оставлен как есть.

</translation>
    </message>
    <message>
        <source>The file of reading places and the training journal is damaged. Until the program ends reading goes on without it; the file is left as it is, to be repaired or removed by hand.

</source>
        <translation>Файл мест чтения и дневника тренировок повреждён. До конца работы программы чтение идёт без него; файл оставлен как есть, чтобы его можно было восстановить или удалить вручную.

</translation>
    </message>
    <message>
        <source>The file of reading places and the training journal is in use by another running program. Until this one ends reading goes on without it.

</source>
        <translation>Файл мест чтения и дневника тренировок занят другой работающей программой. До конца работы этой программы чтение идёт без него.

</translation>
    </message>
    <message>
        <source>The file of reading places and the training journal was written by a newer version of the program. Until the program ends reading goes on without it; the file is left as it is.

</source>
        <translation>Файл мест чтения и дневника тренировок записан более новой версией программы. До конца работы программы чтение идёт без него; файл оставлен как есть.

</translation>
    </message>
    <message>
        <source>Opening the text</source>
        <translation>Открытие текста</translation>
    </message>
    <message>
        <source>Counting the characters of the text...</source>
        <translation>Подсчёт символов текста...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reading the pages of the PDF...</source>
        <translation>Чтение страниц PDF...</translation>
    </message>
    <message>
        <source>Opening the book...</source>
        <translation>Открывается книга...</translation>
    </message>
    <message>
        <source>This program was designed to train mental skills of a human. Using it you will be able to read 500 words per minute. The only thing you need is 10 minutes every day for 2 months. Regular training will also help you to improve your memory.</source>
        <translation>Программа разработана для тренировки навыков быстрого чтения и запоминания визуальной информации. Уже через 2 месяца, занимаясь по 10 минут в день, вы сможете читать со скоростью 500 слов в минуту. Регулярные занятия с этой программой позволят развить отличную память и внимание.</translation>
    </message>
    <message>
        <source>Main functions of the program Velorn.</source>
        <translation>Функции программы Velorn.</translation>
    </message>
    <message>
        <source>1. User can save his tunings to his own file. After the language will be chosen you will be asked to enter your name, which will be used to make your data file. In the end of its work program will suggest you two things :
- Register new user.
- Save changing in tunings.</source>
        <translation>1. Программа позволяет пользователю сохранять все свои настройки в отдельный файл. После того, как будет выбран язык интерфейса, вам будет предложено ввести своё имя, которое будет использовано для создания личного файла настроек. После завершения работы, программа может предложить следующее :
- Зарегистрировать пользователя.
- Сохранить изменения в настройках.</translation>
    </message>
    <message>
        <source>2. Two regimes of reading are available in this program :
- In fixed one you will see text field standing in one exact place. It can be draged to any other place.
- In accidental regime text field changes its position periodically.</source>
        <translation>2. Пользователю доступны два режима чтения :
- В фиксированном режиме текстовое окно находится только в одном месте. Его положение можно изменить, перетащив окно мышкой.
- В случайном режиме текстовое окно периодически меняет своё положение. Это способствует более эффективному овладению навыками быстрого чтения.</translation>
    </message>
    <message>
        <source>3. User has an opportunity to read text from the clipboard.</source>
        <translation>3. Возможно читать текст из буфера обмена.</translation>
    </message>
    <message>
        <source>4. Program remembers name of the last text file, which can be read in any other time.</source>
        <translation>4. Программа запоминает название последнего текстового файла, чтение которого можно будет продолжить в любое время.</translation>
    </message>
    <message>
        <source>5. It is possible to get information about quantity of read text.</source>
        <translation>5. Во время работы программы пользователь имеет возможность получить информацию о количестве прочитанного :
- Информация о количестве знаков или процентов текста, прочитанных к настоящему моменту в данном тексте.
- Информация об общем времени, потраченном на чтение, при этом в поле &quot;прочитано&quot; будет отображаться общее количество прочитанных знаков.</translation>
    </message>
    <message>
        <source>6. User can change fonts and colors of any object.</source>
        <translation>6. Пользователь может изменять цвета и шрифты видимых объектов.</translation>
    </message>
    <message>
        <source>7. Interface optimizes automatically to different screen sizes.</source>
        <translation>7. Интерфейс автоматически оптимизируется под различные экранные разрешения.</translation>
    </message>
    <message>
        <source>8. Program checks updates on its web site, if it is, user will be asked to download new version of the program.</source>
        <translation>8. Программа проверяет наличие обновлений на сайте разработчика, если таковые имеются, пользователю будет предложено скачать новую версию программы.</translation>
    </message>
    <message>
        <source>9. Every 5-7 minutes program shows banners for 8 seconds. Click them and you will visit some useful web site.</source>
        <translation>9. Через каждые 5-7 минут, программа, в течении 8 секунд, демонстрирует рекламные баннеры, кликнув на которые, пользователь попадёт на сайт рекламодателя.</translation>
    </message>
    <message>
        <source>10. There some other not very important, but useful functions :
program stops reading if you minimize its window or move text field;
you can hide all elements of the interface by clicking in free field;
user can enter time of demonstration and amount of symbols manually by clicking on the numbers near horizontal scroll bars;
you can see size of the file in a caption of the program;</source>
        <translation>10. Также программа обладает рядом других менее важных но всё же полезных функций :
автоматическая приостановка чтения при сворачивании программы и при перетаскивании текстового окна;
возможность скрыть элементы интерфейса, щёлкнув в чистом поле;
пользователь может вручную вводить время демонстрации и количество символов, для этого достаточно кликнуть на соответствующие цифры рядом с бегунками;
программа демонстрирует размер выбранного текстового файла в своём заголовке;</translation>
    </message>
    <message>
        <source>The journal was written to the file

</source>
        <translation>Журнал записан в файл

</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>words a minute</source>
        <translation>слов в минуту</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Beyond the axis</source>
        <translation>За краем оси</translation>
    </message>
    <message>
        <source>Reading time: %1</source>
        <translation>Время чтения: %1</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>under 1 min</source>
        <translation>меньше 1 мин</translation>
    </message>
    <message numerus="yes">
        <source>Runs: %n</source>
        <translation>
            <numerusform>%n подход</numerusform>
            <numerusform>%n подхода</numerusform>
            <numerusform>%n подходов</numerusform>
        </translation>
    </message>
    <message>
        <source>Mean of 7 training days</source>
        <translation>Среднее за 7 дней тренировки</translation>
    </message>
    <message>
        <source>The whole journal</source>
        <translation>Весь журнал</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Runs of %1</source>
        <translation>Подходы %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Words a minute</source>
        <translation>Слов в минуту</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>T, ms</source>
        <translation>T, мс</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Understood</source>
        <translation>Понято</translation>
    </message>
    <message>
        <source>Understood: %1 %</source>
        <translation>Понято: %1 %</translation>
    </message>
    <message>
        <source>Effective speed</source>
        <translation>Скорость с пониманием</translation>
    </message>
    <message>
        <source>Share understood a day</source>
        <translation>Доля понятого за день</translation>
    </message>
    <message>
        <source>%1 % understood</source>
        <translation>понято %1 %</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>фиксированный</translation>
    </message>
    <message>
        <source>accidental</source>
        <translation>случайный</translation>
    </message>
    <message>
        <source>words</source>
        <translation>по словам</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Mode of the charts</source>
        <translation>Режим графиков</translation>
    </message>
    <message>
        <source>Period of the charts</source>
        <translation>Период графиков</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Chunks</source>
        <translation>Фрагментами</translation>
    </message>
    <message>
        <source>One word at a time</source>
        <translation>По одному слову</translation>
    </message>
    <message>
        <source>Words at a time</source>
        <translation>Слов за раз</translation>
    </message>
    <message>
        <source>One word</source>
        <translation>Одно слово</translation>
    </message>
    <message>
        <source>Two words</source>
        <translation>Два слова</translation>
    </message>
    <message>
        <source>Three words</source>
        <translation>Три слова</translation>
    </message>
    <message numerus="yes">
        <source>%n words/min</source>
        <translation>
            <numerusform>%n слово/мин</numerusform>
            <numerusform>%n слова/мин</numerusform>
            <numerusform>%n слов/мин</numerusform>
        </translation>
    </message>
    <message>
        <source>Colour of the focal letter...</source>
        <translation>Цвет опорной буквы...</translation>
    </message>
    <message>
        <source>Goal of a day, minutes:</source>
        <translation>Цель на день, минут:</translation>
    </message>
    <message>
        <source>Target speed:</source>
        <translation>Целевая скорость:</translation>
    </message>
    <message>
        <source>Today: %1 of %2</source>
        <translation>Сегодня: %1 из %2</translation>
    </message>
    <message>
        <source>Target speed</source>
        <translation>Целевая скорость</translation>
    </message>
    <message>
        <source>Goal of a day</source>
        <translation>Цель на день</translation>
    </message>
    <message>
        <source>Texts read</source>
        <translation>Прочитанные тексты</translation>
    </message>
    <message>
        <source>Last read</source>
        <translation>Последнее чтение</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Remove the run...</source>
        <translation>Удалить подход...</translation>
    </message>
    <message>
        <source>Clear the journal...</source>
        <translation>Очистить журнал...</translation>
    </message>
    <message>
        <source>Remove the run of %1 started at %2 from the journal?</source>
        <translation>Удалить из журнала подход %1, начатый в %2?</translation>
    </message>
    <message numerus="yes">
        <source>Remove the whole journal, %n runs? They cannot be brought back.</source>
        <translation>
            <numerusform>Удалить весь журнал: %n подход? Его не вернуть.</numerusform>
            <numerusform>Удалить весь журнал: %n подхода? Их не вернуть.</numerusform>
            <numerusform>Удалить весь журнал: %n подходов? Их не вернуть.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ms · %n words a minute</source>
        <translation>
            <numerusform>%1 мс · %n слово в минуту</numerusform>
            <numerusform>%1 мс · %n слова в минуту</numerusform>
            <numerusform>%1 мс · %n слов в минуту</numerusform>
        </translation>
    </message>
</context>
</TS>
