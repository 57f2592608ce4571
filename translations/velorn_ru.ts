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
        <source>the file cannot be opened.</source>
        <translation>файл не открывается.</translation>
    </message>
    <message>
        <source>it is not a zip archive, or the archive is damaged.</source>
        <translation>это не zip-архив, или архив повреждён.</translation>
    </message>
    <message>
        <source>its markup is damaged (broken XML).</source>
        <translation>её разметка повреждена (ошибка в XML).</translation>
    </message>
    <message>
        <source>it is written in an encoding the program does not know.</source>
        <translation>она записана в кодировке, которую программа не знает.</translation>
    </message>
    <message>
        <source>it is not an FB2 book, or the archive does not hold exactly one FB2 book.</source>
        <translation>это не книга FB2, или в архиве не ровно одна книга FB2.</translation>
    </message>
    <message>
        <source>the EPUB&apos;s list of contents is missing.</source>
        <translation>в EPUB нет списка его частей.</translation>
    </message>
    <message>
        <source>a part of the book is missing from the file.</source>
        <translation>в файле нет части книги.</translation>
    </message>
    <message>
        <source>the book is encrypted (copy protection); only its seller&apos;s reader can show it.</source>
        <translation>книга зашифрована (защита от копирования); показать её может только программа её продавца.</translation>
    </message>
    <message>
        <source>it unpacks to more text than a book can have; the file is damaged or hostile.</source>
        <translation>она распаковывается в больше текста, чем бывает в книге; файл повреждён или вредоносен.</translation>
    </message>
    <message>
        <source>there is no text in it.</source>
        <translation>в ней нет текста.</translation>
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
        <source>%1 characters a minute
%2 words a minute</source>
        <translation>%1 знаков в минуту
%2 слов в минуту</translation>
    </message>
    <message>
        <source>The last 60 days</source>
        <translation>Последние 60 дней</translation>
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
    <message>
        <source>Days of training: %1</source>
        <translation>Дней тренировки: %1</translation>
    </message>
    <message>
        <source>Minutes: %1</source>
        <translation>Минут: %1</translation>
    </message>
    <message>
        <source>Words: %1</source>
        <translation>Слов: %1</translation>
    </message>
    <message>
        <source>Best speed: %1 words a minute</source>
        <translation>Лучшая скорость: %1 слов в минуту</translation>
    </message>
    <message>
        <source>Best speed: none yet</source>
        <translation>Лучшая скорость: пока нет</translation>
    </message>
    <message>
        <source>Days in a row: %1</source>
        <translation>Дней подряд: %1</translation>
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
        <source>This PDF holds only pictures of pages</source>
        <translation>Этот PDF содержит только изображения страниц</translation>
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
</context>
</TS>
