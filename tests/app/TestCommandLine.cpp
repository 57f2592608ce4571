// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "books/BookFormats.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The program's own command line, run as a reader runs it: no window, nothing of the user's
// touched.
class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void printsTheTextItWouldRead_data();
    void printsTheTextItWouldRead();
    void printsTheContents_data();
    void printsTheContents();
    void aFileItCannotReadGivesTheBoxsReason_data();
    void aFileItCannotReadGivesTheBoxsReason();
    void aPipeIsReadInNoFormat_data();
    void aPipeIsReadInNoFormat();
    void helpAndVersion();
    void helpInTheLocalesLanguage_data();
    void helpInTheLocalesLanguage();
    void anUnknownOptionEndsWithTheUsage_data();
    void anUnknownOptionEndsWithTheUsage();
    void aSecondStartHandsTheFileOver();
    void aCrashedProgramsSocketIsTakenOver();

private:
    // What one run of the program left behind. A code of -1 means that it did not start, did not
    // end in time or crashed; the program's own codes checked here are 0 for success, 1 for a file
    // it cannot read and 2 for wrong arguments.
    struct Run {
        int code = -1;
        QByteArray out;
        QByteArray err;
    };
    Run velorn(const QStringList& arguments, const QString& language = QStringLiteral("C.UTF-8"));
    QProcessEnvironment environment(const QString& language) const;
    // Puts the bytes in a file in the home directory and gives its full path, or a null string
    // when the file could not be written whole.
    QString write(const QString& name, const QByteArray& bytes);
    QString socketPath() const;
    // Replacing it deletes the former directory with all it holds.
    std::unique_ptr<QTemporaryDir> home;
};

// Qt Test calls this before each test function and again before each row of its data, so no row
// sees the files, profile or socket of another.
void TestCommandLine::init()
{
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    QVERIFY(QDir(home->path()).mkdir(QStringLiteral("runtime")));
    // mkdir leaves the mode to the umask, while a runtime directory under the XDG rules must be
    // open to its owner alone.
    QVERIFY(QFile::setPermissions(home->filePath("runtime"), QFileDevice::ReadOwner |
                                                                 QFileDevice::WriteOwner |
                                                                 QFileDevice::ExeOwner));
}

// Has to be the very path the program works out from XDG_RUNTIME_DIR and the user's id: the tests
// listen there in its place, or look there for the socket it made.
QString TestCommandLine::socketPath() const
{
    return home->filePath(QStringLiteral("runtime/velorn-%1.socket").arg(::getuid()));
}

// Runs the program to its end and collects what it printed. The call blocks without running this
// thread's event loop, so a test whose own server has to answer the program cannot use it.
TestCommandLine::Run TestCommandLine::velorn(const QStringList& arguments, const QString& language)
{
    QProcess p;
    p.setProcessEnvironment(environment(language));
    // Relative names on the command line are looked up here.
    p.setWorkingDirectory(home->path());
    p.start(QStringLiteral(VELORN_PROGRAM), arguments);
    // A program that hangs, or never started, comes back as an empty Run with code -1, which fails
    // any check of the code; the destructor of QProcess then kills what still runs.
    if (!p.waitForFinished(60000))
        return {};
    // After a crash exitCode() means nothing, so -1 stands for it.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// The system's environment with the display taken away and every place for the user's files moved
// into the temporary home.
QProcessEnvironment TestCommandLine::environment(const QString& language) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // No display at all: the command must not need one.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Named outright so that Qt does not pick another platform that works without a display: a run
    // that tries to open a window then fails, and the tests notice.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home->path());
    // The data and cache directories are only named, never made by the tests. If one exists after
    // a run, the program created it.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home->filePath("data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home->filePath("cache"));
    env.insert(QStringLiteral("LANG"), language);
    // LC_ALL outranks LANG and the other LC_ variables, so a setting inherited from the system
    // cannot change the language of the messages.
    env.insert(QStringLiteral("LC_ALL"), language);
    // The user's own running program is never asked.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home->filePath("runtime"));
    return env;
}

QString TestCommandLine::write(const QString& name, const QByteArray& bytes)
{
    const QString path = home->filePath(name);
    QFile f(path);
    // The file is closed, and its buffer written out, when f leaves the scope, so the program
    // started next finds all the bytes.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestCommandLine::printsTheTextItWouldRead_data()
{
    // The types have to match what the rows stream in. Qt Test stores a plain string literal as a
    // QString, so a QByteArray column needs its values wrapped in QByteArray.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString russian = QStringLiteral("Мороз и солнце;\nдень чудесный!\n");
    QTest::newRow("a text file in UTF-8") << "poem.txt" << russian.toUtf8() << russian;
    QTest::newRow("a text file in windows-1251, its lines kept")
        << "poem.txt"
        << QByteArray("\xCC\xEE\xF0\xEE\xE7 \xE8 \xF1\xEE\xEB\xED\xF6\xE5;\r\n\xE4\xE5\xED\xFC "
                      "\xF7\xF3\xE4\xE5\xF1\xED\xFB\xE9!\r\n")
        << QStringLiteral("Мороз и солнце;\r\nдень чудесный!\r\n");
    // Each paragraph comes out as a line of its own, though the markup has no line break between
    // them.
    QTest::newRow("an FB2") << "poem.fb2"
                            << BookFiles::fb2(QStringLiteral("<section><p>Мороз и солнце</p>"
                                                             "<p>день чудесный</p></section>"))
                            << QStringLiteral("Мороз и солнце\nдень чудесный\n");
    // Web pages saved from the web: the encoding declared, or found by the rules of texts.
    QTest::newRow("a web page in windows-1251, declared")
        << "page.html"
        << QByteArray("<html><head><meta charset=\"windows-1251\"><title>T</title><style>p{}"
                      "</style></head><body><nav>menu</nav><p>\xCC\xEE\xF0\xEE\xE7 \xE8 "
                      "\xF1\xEE\xEB\xED\xF6\xE5</p><script>x()</script></body></html>")
        << QStringLiteral("Мороз и солнце\n");
    // With no declaration the bytes alone have to tell KOI8-R from windows-1251, where the same
    // values are also letters.
    QTest::newRow("a web page in KOI8-R, undeclared")
        << "page.htm"
        << QByteArray("<html><body><p>\xED\xCF\xD2\xCF\xDA \xC9 \xD3\xCF\xCC\xCE\xC3\xC5, "
                      "\xC4\xC5\xCE\xD8 \xDE\xD5\xC4\xC5\xD3\xCE\xD9\xCA! \xED\xCF\xD2\xCF\xDA "
                      "\xC9 \xD3\xCF\xCC\xCE\xC3\xC5.</p></body></html>")
        << QStringLiteral("Мороз и солнце, день чудесный! Мороз и солнце.\n");
    // Declarations a browser does not take: UTF-7 is passed over, UTF-16 in ASCII is UTF-8.
    QTest::newRow("a web page in windows-1251 declaring UTF-7")
        << "page.html"
        << QByteArray("<html><head><meta charset=\"utf-7\"></head><body><p>\xCC\xEE\xF0\xEE"
                      "\xE7 \xE8 \xF1\xEE\xEB\xED\xF6\xE5, \xE4\xE5\xED\xFC \xF7\xF3\xE4\xE5"
                      "\xF1\xED\xFB\xE9!</p></body></html>")
        << QStringLiteral("Мороз и солнце, день чудесный!\n");
    QTest::newRow("a web page in UTF-8 declaring UTF-16")
        << "page.html"
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\">"
                      "<p>\xD0\x9C\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB7 \xE2\x80\x94 frost</p>")
        << QStringLiteral("Мороз — frost\n");
    // Of the two references only &amp; is predefined in XML; &hearts; is one of HTML's names, and
    // the page declares no DTD for it. The bold element does not break the line.
    QTest::newRow("an XHTML page with references")
        << "page.xhtml" << QByteArray("<p>plain &amp; <b>bold</b> &hearts;</p>")
        << QStringLiteral("plain & bold ♥\n");
    // The marks of the heading and the emphasis are gone from the text, and the blank line between
    // the two blocks becomes a single line break.
    QTest::newRow("Markdown in windows-1251")
        << "poem.md" << QByteArray("# \xCC\xEE\xF0\xEE\xE7\n\n*\xE8* \xF1\xEE\xEB\xED\xF6\xE5\n")
        << QStringLiteral("Мороз\nи солнце\n");
    QTest::newRow("an EPUB") << "poem.epub"
                             << BookFiles::epub(
                                    {{"c1", "c1.xhtml", BookFiles::xhtml("<p>Frost and sun</p>")}},
                                    {"c1"})
                             << QStringLiteral("Frost and sun\n");
    // The charset 204 of font f0 is RTF's number for Russian, so \'cc is read as the windows-1251
    // byte CC, the letter М. The title in the info group is no part of the text.
    QTest::newRow("an RTF in windows-1251 by its fonts")
        << "poem.rtf"
        << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset204 Times;}}{\\info{\\title T}}\\f0 "
                      "\\'cc\\'ee\\'f0\\'ee\\'e7 \\'e8 \\'f1\\'ee\\'eb\\'ed\\'f6\\'e5\\par}")
        << QStringLiteral("Мороз и солнце\n");
    // Kindle and DjVu books, made by the tools named beside them.
    const QString kindle = QStringLiteral(
        "The First Chapter\nThe quick brown fox jumps over the lazy dog.\n"
        "Съешь же ещё этих мягких французских булок, да выпей чаю.\nFirst item\nSecond item\n"
        "A sentence with a note1 in it.\nNotes\n1 The note's own text.");
    // Both formats hold the same book and have to give the same text. The reference to the note
    // stays in the sentence as its bare number, hence "note1".
    for (const char* name : {"kindle-kf7.mobi", "kindle-kf8.azw3"})
        QTest::newRow(name) << name << BookFiles::bytesOf(name) << kindle;
    QTest::newRow("a DjVu") << "djvu-text.djvu" << BookFiles::bytesOf("djvu-text.djvu")
                            << QStringLiteral("The first line\nof the first paragraph.\n"
                                              "Съешь же ещё этих булок.\nA region on page two.\n"
                                              "Its last line.\nThe third page, a layer of one "
                                              "string.");
}

void TestCommandLine::printsTheTextItWouldRead()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = write(name, bytes);
    const Run run = velorn({QStringLiteral("--text"), path});
    // Compared before the code, so that a failing run shows what the program complained of.
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.code, 0);
    // Line breaks at the two ends do not count, those inside do: the \r\n after the first line of
    // the windows-1251 poem has to come through.
    QCOMPARE(QString::fromUtf8(run.out).trimmed(), text.trimmed());
    // Neither a profile, nor the database, nor a cache.
    QVERIFY(!QDir(home->filePath("data")).exists());
    QVERIFY(!QDir(home->filePath("cache")).exists());
}

void TestCommandLine::printsTheContents_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("contents");
    QString english;
    for (const char* heading : {"CHAPTER I.", "CHAPTER II. The Storm", "CHAPTER III"})
        english +=
            QLatin1String(heading) + QStringLiteral("\n\n") + QString(95, u'x') + u'\n' + u'\n';
    // The percentage is the heading's place in characters over the length of the text, rounded to
    // the nearest tenth. The intro takes 8 characters and the chapters 109, 120 and 110, 347 in
    // all. The headings stand at 8, 117 and 237, which gives 2.3, 33.7 and 68.3; the last is
    // 68.2997 before rounding.
    QTest::newRow("a text of chapters, in tenths of a percent")
        << "book.txt" << QByteArray("Intro.\n\n") + english.toUtf8()
        << "CHAPTER I.\t2.3\nCHAPTER II. The Storm\t33.7\nCHAPTER III\t68.3\n";
    const QString russian = QStringLiteral("ЧАСТЬ ПЕРВАЯ\r\n\r\nГлава 1\r\n\r\nМороз.\r\n\r\n"
                                           "Глава 2\r\n\r\nСолнце.\r\n\r\nЧАСТЬ ВТОРАЯ\r\n\r\n"
                                           "Глава 3\r\n\r\nДень.\r\n");
    // Both characters of each \r\n count. The text has 93 characters and the headings after the
    // first stand at 16, 37, 59 and 75: 17.2, 39.8, 63.4 and 80.6 percent. The file's name is
    // Cyrillic too, so the argument has to survive the locale.
    QTest::newRow("parts and chapters in windows-1251, two blanks a level below")
        << "книга.txt" << QByteArray(QStringEncoder("windows-1251").encode(russian))
        << "ЧАСТЬ ПЕРВАЯ\t0.0\n  Глава 1\t17.2\n  Глава 2\t39.8\nЧАСТЬ ВТОРАЯ\t63.4\n"
           "  Глава 3\t80.6\n";
    QTest::newRow("fewer than three headings: nothing")
        << "short.txt" << QByteArray("Chapter 1\n\nText.\n\nChapter 2\n\nText.\n") << "";
    // Three lines start with the word and a number, which would be enough for a list if each were
    // taken for a heading.
    QTest::newRow("headings in prose: nothing")
        << "prose.txt"
        << QByteArray("Chapter and verse.\nChapter 1 came first.\nChapter 2 came next.\n"
                      "Chapter 3\nwas last.\n")
        << "";
    // Having no contents is no error: the test still expects code 0 and nothing on the error
    // output.
    QTest::newRow("a book without contents: nothing")
        << "poem.rtf" << QByteArray("{\\rtf1\\ansi Frost and sun\\par}") << "";
}

void TestCommandLine::printsTheContents()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, contents);
    const Run run = velorn({QStringLiteral("--contents"), write(name, bytes)});
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.code, 0);
    // Compared without trimming, since the indents, the tabs and the last line break are part of
    // the format.
    QCOMPARE(QString::fromUtf8(run.out), contents);
    QVERIFY(!QDir(home->filePath("data")).exists());
}

void TestCommandLine::aFileItCannotReadGivesTheBoxsReason_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    // A null QByteArray tells the test to write no file at all; an empty one that is not null
    // would make an empty file.
    QTest::newRow("no such text")
        << "none.txt" << QByteArray() << "C.UTF-8"
        << "This text can't be read: none.txt\nThe file cannot be opened.";
    QTest::newRow("no such book, in Russian")
        << "none.epub" << QByteArray() << "ru_RU.UTF-8"
        << "Книгу нельзя прочитать: none.epub\nФайл не открывается.";
    // Starts with the signature of a zip entry, but no archive follows. Only the first line of the
    // message is fixed here; the reason after it is left open.
    QTest::newRow("a damaged archive")
        << "broken.epub" << QByteArray("PK\x03\x04 not a zip") << "C.UTF-8"
        << "This book can't be read: broken.epub\n";
}

void TestCommandLine::aFileItCannotReadGivesTheBoxsReason()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    // Asks isNull() and not isEmpty(), to keep a missing file apart from an empty one.
    const QString path = bytes.isNull() ? home->filePath(name) : write(name, bytes);
    for (const char* option : {"--text", "--contents"}) {
        const Run run = velorn({QLatin1String(option), path}, language);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        QVERIFY2(QString::fromUtf8(run.err).startsWith(reason), run.err.constData());
    }
}

void TestCommandLine::aPipeIsReadInNoFormat_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    for (const char* name :
         {"text.txt", "book.fb2", "book.fb2.zip", "book.epub", "book.pdf", "page.html", "notes.md",
          "letter.docx", "letter.odt", "book.mobi", "book.djvu", "letter.rtf"}) {
        // The message calls a .txt file a text and the other names in the list books, so
        // "text.txt" gives "This text can't be read: text.txt" and "book.fb2.zip" gives "This book
        // can't be read: book.fb2.zip".
        const QString what =
            QLatin1String(name).endsWith(u".txt") ? QStringLiteral("text") : QStringLiteral("book");
        QTest::newRow(name) << name << "C.UTF-8"
                            << QStringLiteral("This %1 can't be read: %2\nIt is not a regular "
                                              "file (a pipe, a device or a socket); only files "
                                              "are read.\n")
                                   .arg(what, QLatin1String(name));
    }
    QTest::newRow("in Russian") << "book.epub"
                                << "ru_RU.UTF-8"
                                << "Книгу нельзя прочитать: book.epub\nЭто не обычный файл "
                                   "(канал, устройство или сокет); читаются только файлы.\n";
}

// Opened, a pipe would wait for a writer for ever: it is looked at first, whatever its name.
void TestCommandLine::aPipeIsReadInNoFormat()
{
    QFETCH(QString, name);
    QFETCH(QString, language);
    QFETCH(QString, reason);
    const QString path = home->filePath(name);
    // Nobody ever opens the other end. A program that opened the pipe for reading would hang until
    // velorn() gives up after a minute, and the code would be -1 instead of 1.
    QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    for (const char* option : {"--text", "--contents"}) {
        const Run run = velorn({QLatin1String(option), path}, language);
        QCOMPARE(run.code, 1);
        QCOMPARE(run.out, QByteArray());
        // The whole message is compared here. It names the file without its folder, though the
        // program was given the full path.
        QCOMPARE(QString::fromUtf8(run.err), reason);
    }
}

void TestCommandLine::helpAndVersion()
{
    const Run version = velorn({QStringLiteral("--version")});
    QCOMPARE(version.code, 0);
    QVERIFY(version.out.startsWith("velorn "));
    const Run help = velorn({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    QVERIFY(help.out.contains("--text FILE"));
    QVERIFY(help.out.contains("--contents FILE  prints the contents of FILE"));
    // Bytes are compared with bytes, so the program has to print UTF-8 in this locale.
    QVERIFY(velorn({QStringLiteral("--help")}, QStringLiteral("ru_RU.UTF-8"))
                .out.contains("--contents ФАЙЛ  выводит содержание ФАЙЛА"));
    // Every format the plugins declare.
    for (const BookFormats::Format& f : BookFormats::all())
        QVERIFY2(help.out.contains(f.name.toUtf8()), qPrintable(f.name));
    // An option without its file is wrong usage, told by code 2, and not a file that cannot be
    // read, which is code 1.
    for (const char* option : {"--text", "--contents"}) {
        const Run wrong = velorn({QLatin1String(option)});
        QCOMPARE(wrong.code, 2);
        QVERIFY(wrong.err.startsWith("usage: velorn"));
    }
}

void TestCommandLine::helpInTheLocalesLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("English")
        << "C.UTF-8"
        << QStringList{"usage: velorn [FILE | --text FILE | --contents FILE | --help | --version]",
                       "  --text FILE  prints the text",
                       "  velorn FILE  opens the window and reads FILE",
                       "  --help       prints this help"};
    // The explanations start 15 characters in, in both languages: "--text ФАЙЛ" is 11 characters,
    // as "--text FILE" is, though its UTF-8 takes four bytes more. Padding counted in bytes would
    // break these lines.
    QTest::newRow("Russian") << "ru_RU.UTF-8"
                             << QStringList{
                                    "использование: velorn [ФАЙЛ | --text ФАЙЛ | --contents ФАЙЛ | "
                                    "--help | --version]",
                                    "  --text ФАЙЛ  выводит текст",
                                    "  velorn ФАЙЛ  открывает окно и читает ФАЙЛ",
                                    "  --help       выводит эту справку"};
}

void TestCommandLine::helpInTheLocalesLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, lines);
    const Run help = velorn({QStringLiteral("--help")}, language);
    QCOMPARE(help.code, 0);
    QCOMPARE(help.err, QByteArray());
    const QString out = QString::fromUtf8(help.out);
    // The usage has to be the whole first line; the line break added here rules out anything after
    // it.
    QVERIFY2(out.startsWith(lines.front() + u'\n'), help.out.constData());
    // The other lines need only begin this way, at the start of a line; more words may follow.
    for (const QString& line : lines)
        QVERIFY2(out.contains(u'\n' + line) || out.startsWith(line), qPrintable(line));
}

void TestCommandLine::anUnknownOptionEndsWithTheUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("a long option") << QStringList{"--bogus"} << "C.UTF-8"
                                   << "velorn: unknown option --bogus\n\nusage: velorn";
    // The file in front does not end the search for options.
    QTest::newRow("a short one after a file") << QStringList{"book.txt", "-x"} << "C.UTF-8"
                                              << "velorn: unknown option -x\n\nusage: velorn";
    // Qt's option and its value are accepted, and only the third argument is named. It also shows
    // that --texts is not taken for --text.
    QTest::newRow("after an option of Qt's")
        << QStringList{"-style", "Fusion", "--texts"} << "C.UTF-8"
        << "velorn: unknown option --texts\n";
    QTest::newRow("in Russian") << QStringList{"--bogus"} << "ru_RU.UTF-8"
                                << "velorn: неизвестный параметр --bogus\n\nиспользование: velorn";
}

// No window opens and no running program is asked: the option is told, and the usage.
void TestCommandLine::anUnknownOptionEndsWithTheUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, message);
    QLocalServer running;
    QVERIFY(running.listen(socketPath()));
    const Run run = velorn(arguments, language);
    QCOMPARE(run.code, 2);
    QCOMPARE(run.out, QByteArray());
    QVERIFY2(QString::fromUtf8(run.err).startsWith(message), run.err.constData());
    // The expected message stops at the usage's first words; --version stands at the end of that
    // line, so finding it shows that the list of options was printed too.
    QVERIFY(run.err.contains("--version"));
    QVERIFY(!running.hasPendingConnections());
}

// A stand-in for the running program at the user's socket, answering as it does.
void TestCommandLine::aSecondStartHandsTheFileOver()
{
    QLocalServer running;
    QVERIFY(running.listen(socketPath()));
    QByteArray received;
    connect(&running, &QLocalServer::newConnection, this, [&] {
        QLocalSocket* socket = running.nextPendingConnection();
        // The pointer is captured by value because the variable ends with the outer lambda, while
        // the bytes are gathered by reference in the test's own variable.
        connect(socket, &QLocalSocket::readyRead, socket, [&, socket] {
            // A stream may deliver the message in pieces, so they are added up.
            received += socket->readAll();
            // Four bytes are the length in front of the path; the answer waits at least for these.
            if (received.size() >= 4) {
                socket->putChar('1');
                // Sends the answer now instead of at the next turn of the event loop.
                socket->flush();
            }
        });
    });
    const QString book = write(QStringLiteral("book.txt"), "Frost and sun");
    QProcess second;
    second.setProcessEnvironment(environment(QStringLiteral("C.UTF-8")));
    second.setWorkingDirectory(home->path());
    // Relative to the second start's folder, and with no display to open a window on.
    second.start(QStringLiteral(VELORN_PROGRAM), {QStringLiteral("book.txt")});
    // Waits by running the event loop, since the server above lives in this same thread: with
    // waitForFinished() the second start would never get its answer.
    QTRY_VERIFY_WITH_TIMEOUT(second.state() == QProcess::NotRunning, 20000);
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(second.readAllStandardError(), QByteArray());
    const QByteArray path = book.toUtf8();
    // The message is the path's length in four bytes, the highest first, then the path in UTF-8. A
    // path of 300 bytes would start with 0, 0, 1, 44. The two upper bytes are written as zeros,
    // which holds for paths under 65536 bytes. The path is the full one although the start was
    // given "book.txt", because the running program may have another working folder.
    QCOMPARE(received,
             QByteArray("\0\0", 2) + char(path.size() >> 8) + char(path.size() & 255) + path);
    // The options that end the program on their own never ask it.
    received.clear();
    for (const QStringList& arguments :
         {QStringList{"--text", book}, QStringList{"--help"}, QStringList{"--version"}}) {
        const Run run = velorn(arguments);
        QCOMPARE(run.code, 0);
    }
    // Gives a connection made during the runs its chance to reach the handler above, which
    // velorn() does not do while it waits.
    QCoreApplication::processEvents();
    QVERIFY(!running.hasPendingConnections());
    QCOMPARE(received, QByteArray());
}

// The socket a crashed program left, which nothing answers, is no program: this start listens
// in its place, privately, and takes the next start's file.
void TestCommandLine::aCrashedProgramsSocketIsTakenOver()
{
    const QByteArray name = QFile::encodeName(socketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly less, so that a zero byte from the initialiser is left to end the path.
    QVERIFY(size_t(name.size()) < sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket's file and closing does not remove it. As nothing ever listened
    // on it, a connection there is refused, just as after a crash.
    QVERIFY(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    ::close(stale);
    QVERIFY(QFileInfo::exists(socketPath()));

    QProcess first;
    QProcessEnvironment env = environment(QStringLiteral("C.UTF-8"));
    // This start is meant to stay and open its window, which the xcb platform could not do without
    // a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    first.setProcessEnvironment(env);
    first.start(QStringLiteral(VELORN_PROGRAM), QStringList{});
    QLocalSocket socket;
    // The program needs time to start and replace the stale socket, so connecting is tried again
    // and again, up to 200 ms each time.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            socket.connectToServer(socketPath());
            return socket.waitForConnected(200);
        }(),
        20000);
    // No permission for the group or for others may be set: only the user's own processes can hand
    // over a file.
    QCOMPARE(QFileInfo(socketPath()).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                  QFileDevice::WriteOther),
             QFileDevice::Permissions());
    // Something other than a path is let go unanswered.
    socket.write(QByteArray("\0\0\0\x08relative", 12));
    // The message just sent is well formed, a length of 8 and the 8 letters of "relative", 12
    // bytes in all, but the path is not absolute. waitForDisconnected() returns false when the
    // socket is closed already, hence the second condition.
    QVERIFY(socket.waitForDisconnected(5000) || socket.state() == QLocalSocket::UnconnectedState);
    QCOMPARE(socket.bytesAvailable(), 0);

    // This start has no display, so it can end with code 0 only by handing its file to the first.
    const Run second = velorn({write(QStringLiteral("book.txt"), "Frost")});
    QCOMPARE(second.code, 0);
    // Neither the refused message nor the file handed over may have ended the first program.
    QCOMPARE(first.state(), QProcess::Running);
    first.terminate();
    // Waits for the program to be gone before its home directory is deleted.
    QVERIFY(first.waitForFinished(10000));
}

// A main without a GUI application: the tests themselves need no display, only the event loop for
// the local sockets.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
