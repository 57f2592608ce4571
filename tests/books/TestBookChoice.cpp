// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringEncoder>
#include <QTest>
#include <QTimer>

namespace {

// Checks that books are chosen and read as plain text files are: listed by name, shown in fields,
// named in the caption, or refused with a reason. The same two chapters are built as FB2, EPUB and
// RTF, each read to the end by readThrough(), and the result is compared with that of a text file
// holding bookText. Other formats come from sample files. The tests of damaged books first set a
// text going and then choose the bad file, since a refusal must leave that text, its place and its
// caption as they were.
QStringList rows(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Two chapters of words of several lengths, so that chunks cut back and carry over.
const QString chapterOne = QStringLiteral(
    "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный, пора, красавица, "
    "проснись.");
const QString chapterTwo = QStringLiteral(
    "Вечор, ты помнишь, вьюга злилась, на мутном небе мгла носилась; луна, как бледное "
    "пятно, сквозь тучи мрачные желтела.");
// The text the books below hold, paragraph by paragraph.
const QString bookText = QStringLiteral("Глава\n") + chapterOne + u'\n' + chapterTwo + u'\n';

// Written in windows-1251, so the declared encoding has to be followed. The body of notes holds a
// word that bookText lacks: a reader that took the notes in would fail the comparison of lengths.
QByteArray fb2Book()
{
    return BookFiles::fb2(
        QStringLiteral("<title><p>Глава</p></title><section><p>%1</p><p>%2</p></section>")
            .arg(chapterOne, chapterTwo),
        "windows-1251", QStringLiteral("<body name=\"notes\"><p>Сноска</p></body>"));
}

// The parts are given as b, then a, and the reading order as a, then b, so a reader that followed
// the order of the files would put chapter two first. The line break between heading and paragraph
// must not add an empty line.
QByteArray epubBook()
{
    return BookFiles::epub(
        {{"b", "b.xhtml", BookFiles::xhtml("<p>" + chapterTwo + "</p>")},
         {"a", "a.xhtml", BookFiles::xhtml("<h2>Глава</h2>\n<p>" + chapterOne + "</p>")}},
        {"a", "b"});
}

// The book as Word writes Russian in RTF: letters as \\uN with a \\'hh fallback in windows-1251.
QByteArray rtfBook()
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\uc1{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 ";
    QStringEncoder cp1251("windows-1251");
    for (const QChar c : bookText) {
        if (c == u'\n')
            rtf += "\\par\n";
        else if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(c.unicode()) + "\\'" +
                   QByteArray(cp1251.encode(QString(c))).toHex();
    }
    // Closes the group opened by the very first brace.
    return rtf + '}';
}

using Reading = MainWindowFixture::Reading;

} // namespace

class TestBookChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void fileListShowsTextsAndBooks();
    void bookReadsAsAFileOfItsText_data();
    void bookReadsAsAFileOfItsText();
    void captionNamesTheBookAndItsFileSize_data();
    void captionNamesTheBookAndItsFileSize();
    void damagedBookLeavesTheOpenTextAsItWas_data();
    void damagedBookLeavesTheOpenTextAsItWas();

private:
    Reading readThrough(const QString& name, const QByteArray& bytes, bool resumeHalf);
};

void TestBookChoice::initTestCase()
{
    // A fixed default keeps whatever is formatted by locale the same on each machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// Each call has a fixture of its own, so the book and the text it is compared with share no state.
// To resume, the saved name and percent and the answer Yes must be in place before the file is
// chosen, as the choice is what brings the question.
Reading TestBookChoice::readThrough(const QString& name, const QByteArray& bytes, bool resumeHalf)
{
    MainWindowFixture fx;
    fx.logIn();
    fx.writeText(name, bytes);
    if (resumeHalf) {
        fx.form->st.savedFileName = name;
        fx.form->st.savedPercent = 50;
        fx.platform.answers.enqueue(Platform::AnswerYes);
    }
    fx.chooseText(name);
    return fx.readToTheEnd();
}

void TestBookChoice::fileListShowsTextsAndBooks()
{
    MainWindowFixture fx;
    // The content is a mere "x", so the list can go by the name alone. Two of the twelve are left
    // out: a zip whose name does not say FB2, and a picture.
    for (const char* name : {"10 war.epub", "2 peace.fb2", "1 notes.txt", "3 anna.FB2.zip",
                             "4 paper.pdf", "5 archive.zip", "6 notes.md", "7 REPORT.PDF",
                             "8 kindle.azw3", "9 scan.djvu", "11 letter.rtf", "12 picture.png"})
        fx.writeText(name, "x");
    fx.logIn();
    fx.form->chooser.setFolder(fx.texts.path());
    // Numbers in names sort by value, so 10 comes after 9 and not after 1. Capitals in an
    // extension make no difference.
    QCOMPARE(rows(fx.form->File1),
             QStringList({"1 notes.txt", "2 peace.fb2", "3 anna.FB2.zip", "4 paper.pdf",
                          "6 notes.md", "7 REPORT.PDF", "8 kindle.azw3", "9 scan.djvu",
                          "10 war.epub", "11 letter.rtf"}));
}

void TestBookChoice::bookReadsAsAFileOfItsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("resumeHalf");
    const QByteArray fb2 = fb2Book();
    for (const bool resume : {false, true}) {
        const char* how = resume ? ", resumed at half" : "";
        QTest::addRow("FB2%s", how) << "Book.fb2" << fb2 << resume;
        QTest::addRow("zipped FB2%s", how)
            << "Book.fb2.zip" << BookFiles::zip({{"Book.fb2", fb2}}) << resume;
        QTest::addRow("EPUB%s", how) << "Book.epub" << epubBook() << resume;
        QTest::addRow("RTF%s", how) << "Book.rtf" << rtfBook() << resume;
        // Works on a copy, since replace() changes the array it is called on. The tags are ASCII,
        // so they are found in the windows-1251 bytes; the last paragraph loses its closing tag
        // and must still read the same.
        QTest::addRow("FB2 with a tag left open%s", how)
            << "Book.fb2" << QByteArray(fb2).replace("</p></section>", "</section>") << resume;
        // Chapter two has an open paragraph and a bare <br>, which XML does not allow. It has to
        // be read more leniently, and the break must not add a line.
        QTest::addRow("EPUB with a part that is no XML%s", how)
            << "Book.epub"
            << BookFiles::epub(
                   {{"b", "b.xhtml", ("<html><body><p>" + chapterTwo + "<br></body>").toUtf8()},
                    {"a", "a.xhtml",
                     BookFiles::xhtml("<h2>Глава</h2>\n<p>" + chapterOne + "</p>")}},
                   {"a", "b"})
            << resume;
    }
}

// The book's text goes through the rules a text file's does: the same fields, the same counts
// and percents, the same place to resume from.
void TestBookChoice::bookReadsAsAFileOfItsText()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, resumeHalf);
    const Reading book = readThrough(name, bytes, resumeHalf);
    // The byte order mark settles the encoding of the text file, so no guess takes part in the
    // comparison.
    const Reading text =
        readThrough("Book.txt", QByteArray("\xEF\xBB\xBF") + bookText.toUtf8(), resumeHalf);
    // The length is in UTF-16 units, not bytes, and shows that the text has neither lost nor
    // gained anything, the mark included.
    QCOMPARE(book.length, qint64(bookText.size()));
    QCOMPARE(book.length, text.length);
    QCOMPARE(book.fields, text.fields);
    QCOMPARE(book.percents, text.percents);
    // Guards against two empty or nearly empty readings that agree for no good reason.
    QVERIFY(book.fields.size() > 3);
}

void TestBookChoice::captionNamesTheBookAndItsFileSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("FB2") << "War and Peace.fb2" << fb2Book() << "War and Peace";
    // Both endings go, so "War.fb2.zip" is shown as "War" and not as "War.fb2".
    QTest::newRow("zipped FB2") << "War.fb2.zip" << BookFiles::zip({{"War.fb2", fb2Book()}})
                                << "War";
    // The last dot alone marks the ending, here in capitals; the dot within the name stays.
    QTest::newRow("EPUB") << "Anna.Karenina.EPUB" << epubBook() << "Anna.Karenina";
    // Each through its own plugin.
    QTest::newRow("RTF") << "Letter.rtf" << QByteArray("{\\rtf1\\ansi Dear reader,\\par}")
                         << "Letter";
    QTest::newRow("AZW3") << "Kindle.azw3" << BookFiles::bytesOf("kindle-kf8.azw3") << "Kindle";
    QTest::newRow("MOBI") << "Kindle.mobi" << BookFiles::bytesOf("kindle-kf7.mobi") << "Kindle";
    QTest::newRow("DjVu") << "Scan.djvu" << BookFiles::bytesOf("djvu-text.djvu") << "Scan";
}

void TestBookChoice::captionNamesTheBookAndItsFileSize()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    MainWindowFixture fx;
    fx.logIn();
    fx.writeText(name, bytes);
    fx.chooseText(name);
    const qint64 size = bytes.size();
    // Whole kilobytes, rounded down, and just above 1024: a file of 1024 bytes is shown in bytes,
    // one of 2047 as 1 КБ. The RTF above, 29 bytes long, takes the branch for bytes.
    const QString unit =
        size > 1024 ? QString::number(size / 1024) + " КБ" : QString::number(size) + " Б";
    QCOMPARE(fx.form->windowTitle(), "Velorn   >>>>   " + shown + "   >>>>   " + unit);
    // The name is remembered with its ending, though the caption drops it.
    QCOMPARE(fx.form->st.lastFileName, std::optional<QString>(name));
    QVERIFY(fx.form->session.hasText());
    QVERIFY(fx.platform.boxes.isEmpty());
    // A book's markup ends a paragraph at each line; a scanned page's lines are its layout.
    QCOMPARE(fx.form->session.textFile().linesEndParagraphs(), !name.endsWith(".djvu"));
}

void TestBookChoice::damagedBookLeavesTheOpenTextAsItWas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // The last 20 bytes are cut off, so the document stops before its end. A single paragraph left
    // open is forgiven in the tests above; this is not.
    QTest::newRow("damaged XML")
        << "Broken.fb2" << BookFiles::fb2("<p>open</p>").chopped(20)
        << "Книгу нельзя прочитать: Broken.fb2\nЕё разметка повреждена (ошибка в XML).";
    // The first four bytes are the signature of a zip entry, so the file looks like an archive at
    // its start and fails further in.
    QTest::newRow("damaged zip")
        << "Broken.fb2.zip" << QByteArray("PK\x03\x04 no archive")
        << "Книгу нельзя прочитать: Broken.fb2.zip\nЭто не zip-архив, или архив повреждён.";
    // The book lists part b but gives no bytes for it. The message has to name the part by its
    // path in the archive.
    QTest::newRow("missing part")
        << "Broken.epub"
        << BookFiles::epub({{"a", "a.xhtml", BookFiles::xhtml("<p>a</p>")}, {"b", "b.xhtml", {}}},
                           {"a", "b"})
        << "Книгу нельзя прочитать: Broken.epub\nВ файле нет части книги.\nЧасть: "
           "OEBPS/b.xhtml";
    // The part itself is plain; its mention in encryption.xml is enough for the book to be refused
    // as encrypted.
    QTest::newRow("encrypted")
        << "Locked.epub"
        << BookFiles::epub({{"a", "a.xhtml", BookFiles::xhtml("<p>a</p>")}}, {"a"}, 3,
                           {{"META-INF/encryption.xml",
                             "<encryption><EncryptedData><CipherData><CipherReference "
                             "URI=\"OEBPS/a.xhtml\"/></CipherData></EncryptedData></encryption>"}})
        << "Книгу нельзя прочитать: Locked.epub\nКнига зашифрована (защита от копирования); "
           "показать её может только программа её продавца.";
    QTest::newRow("Kindle book with DRM")
        << "Locked.azw3" << BookFiles::bytesOf("kindle-drm.azw3")
        << "Книгу нельзя прочитать: Locked.azw3\nКнига зашифрована (защита от копирования); "
           "показать её может только программа её продавца.";
    QTest::newRow("DjVu of pictures")
        << "Scan.djvu" << BookFiles::bytesOf("djvu-pictures.djvu")
        << "Книгу нельзя прочитать: Scan.djvu\nЭтот DjVu содержит только изображения страниц.";
    // Found by fuzz_djvu: DjVuLibre's text decoder reads through a null pointer on it (djvutxt
    // dies too); read in a process of its own, it is only damaged.
    QTest::newRow("DjVu that crashes DjVuLibre")
        << "Crash.djvu" << BookFiles::bytesOf("djvu-crashes-djvulibre.djvu")
        << "Книгу нельзя прочитать: Crash.djvu\nФайл повреждён и не может быть прочитан.";
    // The name promises RTF and the opening {\rtf is not there. The file is refused and not shown
    // as plain text.
    QTest::newRow("no RTF") << "Letter.rtf" << QByteArray("Dear reader")
                            << "Книгу нельзя прочитать: Letter.rtf\nФайл повреждён и не может "
                               "быть прочитан.";
    // Each says what is wrong: a bound of text, not broken XML; no archive's unpacking.
    QTest::newRow("ODT of two billion spaces")
        << "Spaces.odt"
        << BookFiles::zip({{"content.xml",
                            "<office:document-content xmlns:office=\"urn:oasis:names:tc:"
                            "opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:"
                            "opendocument:xmlns:text:1.0\"><office:body><office:text><text:p>a"
                            "<text:s text:c=\"2000000000\"/></text:p></office:text></office:body>"
                            "</office:document-content>"}})
        << "Книгу нельзя прочитать: Spaces.odt\nВ ней больше текста, чем бывает в книге; файл "
           "повреждён или вредоносен.\nЧасть: content.xml";
    // The 100,000 runs are never closed, so the markup is broken as well; the depth has to be
    // noticed first for this message to come.
    QTest::newRow("DOCX nested too deep")
        << "Deep.docx"
        << BookFiles::zip(
               {{"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                                      "wordprocessingml/2006/main\"><w:body>" +
                                          QByteArray("<w:r>").repeated(100000)}})
        << "Книгу нельзя прочитать: Deep.docx\nЕё разметка вложена слишком глубоко, глубже, чем в "
           "любом документе; файл повреждён или вредоносен.\nЧасть: word/document.xml";
    // The same depth in a file that is no archive, so the message ends without naming a part.
    QTest::newRow("web page nested too deep")
        << "Deep.html"
        << "<meta charset=utf-8>" + QByteArray("<div>").repeated(100000)
        << "Книгу нельзя прочитать: Deep.html\nЕё разметка вложена слишком глубоко, глубже, чем в "
           "любом документе; файл повреждён или вредоносен.";
    QByteArray forged = BookFiles::bytesOf("kindle-kf7.mobi");
    // The count is two bytes long with the high byte first, so 0xFF here claims at least 65,280
    // records.
    forged[76] = char(0xFF); // a record count the file cannot hold
    QTest::newRow("MOBI whose headers do not fit the file")
        << "Forged.mobi" << forged
        << "Книгу нельзя прочитать: Forged.mobi\nФайл повреждён и не может быть прочитан.";
}

void TestBookChoice::damagedBookLeavesTheOpenTextAsItWas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    MainWindowFixture fx;
    fx.logIn();
    // 28 bytes x 40 = 1120, long enough for the text to have more to show after the ticks of this
    // test.
    fx.writeText("Open.txt", QByteArray("one two three four five six ").repeated(40));
    fx.writeText(name, bytes);
    fx.chooseText("Open.txt");
    // The text is set going and moved by one tick before its state is noted, so that a reset to
    // the start would be seen in the field and the percent.
    fx.click(fx.form->Label9);
    fx.tick();
    const QString caption = fx.form->windowTitle();
    const QString field = fx.form->Text1->text();
    const double percent = fx.form->session.percentRead();

    fx.chooseText(name);
    // One message and no more: a second would mean that the failure was reported at two places.
    QCOMPARE(fx.platform.boxes.size(), 1);
    QCOMPARE(fx.platform.boxes[0].text, reason);
    QCOMPARE(fx.platform.boxes[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(fx.platform.boxes[0].style, int(Platform::OkCritical));
    QVERIFY(fx.form->session.textFile().isOpen());
    QVERIFY(fx.form->session.hasText());
    // The name that was last opened with success stays, and the selection in the list goes back to
    // it as well.
    QCOMPARE(fx.form->st.lastFileName, std::optional<QString>("Open.txt"));
    QCOMPARE(fx.form->chooser.selectedFileName(), QStringLiteral("Open.txt"));
    QCOMPARE(fx.form->windowTitle(), caption);
    QCOMPARE(fx.form->Text1->text(), field);
    QCOMPARE(fx.form->session.percentRead(), percent);
    QVERIFY(!fx.form->session.isRunning()); // paused, as any use of the lists pauses it

    // The text goes on where it stood.
    fx.click(fx.form->Label9);
    fx.tick();
    // The percent has to grow and not just stay: the text is still readable after the refusal, not
    // merely still on show.
    QVERIFY(fx.form->session.percentRead() > percent);
}

QTEST_MAIN(TestBookChoice)
#include "TestBookChoice.moc"
