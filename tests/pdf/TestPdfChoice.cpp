// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "PdfFixture.h"
#include "TextCompare.h"

#include "core/Texts.h"
#include "database/BookIdentity.h"
#include "pdf/PdfBook.h"
#include "pdf/PdfCache.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>

using Pages = QList<PdfFixture::Page>;

namespace {

// Pages of prose under a running head, with a numbered foot: what is read is the prose alone.
Pages prose(int pages)
{
    Pages book;
    // The sentence number runs on over the pages, so page 1 holds sentences 0 to 5, page 2 starts
    // at 6, and each line asks for a number of its own.
    int n = 0;
    for (int p = 1; p <= pages; ++p) {
        PdfFixture::Page page;
        for (int l = 0; l < 6; ++l)
            page.texts.append({PdfFixture::sentence(n++), QPointF(60, 100 + 16 * l)});
        // The head has the same words and place on each page, and the foot differs only in its
        // number. The six lines of prose stand well between them, at heights 100 to 180.
        page.texts.append({"A Course in Fast Reading", QPointF(60, 40), 9});
        page.texts.append({QStringLiteral("page %1").arg(p), QPointF(280, 800), 9});
        book.append(page);
    }
    return book;
}

// Gives an empty array both for an empty file and for one that cannot be opened. A test that must
// tell the two apart checks for emptiness itself, as damagedCacheIsReadAgain does.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Reading = MainWindowFixture::Reading;

// Chooses the text by its name in the list and lets the fixture read it to the end. The result is
// held in r before Label9 is clicked, so the click has no part in what is compared.
Reading readThrough(MainWindowFixture& fx, const QString& name)
{
    fx.chooseText(name);
    const Reading r = fx.readToTheEnd();
    fx.click(fx.form->Label9);
    return r;
}

} // namespace

// One object serves all the tests and their data rows, so init gives each run a new window and
// resets the counters. The tests choose files as a user would and look at the window, the boxes
// and the progress. The hook eachPdfPage tells a PDF that was read, one call a page, from a text
// that came out of the cache, no call at all.
class TestPdfChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void readsAsATextFileOfItsText();
    void faultGivesItsBoxAndLeavesTheOpenText_data();
    void faultGivesItsBoxAndLeavesTheOpenText();
    void progressWhileReading_data();
    void progressWhileReading();
    void secondOpeningReadsTheCache();
    void damagedCacheIsReadAgain_data();
    void damagedCacheIsReadAgain();
    void cacheThatCannotBeWritten();

private:
    // The reference holds only as long as fx does: init makes another form for the next run.
    Form1& form() { return *fx->form; }
    QString writePdf(const QString& name, const Pages& pages);
    // Opens the text the faults and the Cancel must leave as it is, and reads a chunk of it.
    void openTextBefore();
    void verifyTextBeforeStays();
    // Every PDF read from now on waits at its first page until release is set.
    void readSlowly()
    {
        // The page is counted before the wait. Once release is true it stays so for the rest of
        // the test, so the pages after the first do not stop here.
        form().opening.eachPdfPage = [this](int, int) {
            ++pagesRead;
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    }
    void countPages()
    {
        // Takes the place of the hook set by readSlowly, as there is one hook at a time, and
        // counts without waiting.
        form().opening.eachPdfPage = [this](int, int) { ++pagesRead; };
    }

    std::unique_ptr<MainWindowFixture> fx;
    // Atomic, as the page hook waits on this value while the progress callback sets it: the two
    // have to run on different threads, or the wait would not end.
    std::atomic<bool> release{false};
    std::atomic<int> pagesRead{0};
    // What the window showed before the second choice: openTextBefore fills these three and
    // verifyTextBeforeStays compares with them, so the calls go in that order.
    QString captionBefore;
    QString fieldBefore;
    double percentBefore = 0;
};

void TestPdfChoice::initTestCase()
{
    // Fixes how numbers and dates are written, whatever the locale of the machine that runs the
    // tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPdfChoice::init()
{
    // The object outlives each run, so a release or a page count left by the row before would
    // otherwise be taken over by the next one.
    release = false;
    pagesRead = 0;
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
}

void TestPdfChoice::cleanup()
{
    // A test that stops early at a failed check may leave the page hook waiting. It is let go
    // first, and only then is the window that owns the reading taken down.
    release = true;
    fx.reset();
}

QString TestPdfChoice::writePdf(const QString& name, const Pages& pages)
{
    const QString path = fx->texts.filePath(name);
    const QString problem = PdfFixture::write(path, pages);
    // qFail is called directly because the QFAIL macro ends in a bare return, which a method with
    // a result cannot have. The failure is recorded, and the path is still returned.
    if (!problem.isEmpty())
        QTest::qFail(qPrintable(problem), __FILE__, __LINE__);
    return path;
}

void TestPdfChoice::openTextBefore()
{
    // 240 words, so that a chunk or two leaves plenty unread and verifyTextBeforeStays can still
    // see the percentage grow.
    fx->writeText("Open.txt", QByteArray("one two three four five six ").repeated(40));
    fx->chooseText("Open.txt");
    fx->click(form().Label9);
    fx->tick();
    // Taken after the tick, when the first chunk is in the field and the percentage has been moved
    // by it.
    captionBefore = form().windowTitle();
    fieldBefore = form().Text1->text();
    percentBefore = form().session.percentRead();
}

void TestPdfChoice::verifyTextBeforeStays()
{
    // A failed check here returns from this helper only. The calling test goes on, though it is
    // already marked as failed.
    QVERIFY(form().session.textFile().isOpen());
    QVERIFY(form().session.hasText());
    QCOMPARE(form().st.lastFileName, std::optional<QString>("Open.txt"));
    QCOMPARE(form().chooser.selectedFileName(), QStringLiteral("Open.txt"));
    QCOMPARE(form().windowTitle(), captionBefore);
    QCOMPARE(form().Text1->text(), fieldBefore);
    QCOMPARE(form().session.percentRead(), percentBefore);
    QVERIFY(!form().session.isRunning()); // paused, as any use of the lists pauses it
    // Going on with the reading shows that the old text is still there to be read, and not only
    // its caption and last chunk.
    fx->click(form().Label9);
    fx->tick();
    QVERIFY(form().session.percentRead() > percentBefore);
}

// The PDF's text, heads and feet left out, goes through the rules a text file's does; the
// caption names the book without its extension and gives the PDF's size.
void TestPdfChoice::readsAsATextFileOfItsText()
{
    // The extension is in capitals, so the choice of the PDF reader must not hang on its case.
    // Three pages are enough for the repeated head and foot to be left out.
    const QString path = writePdf("Fast Reading.PDF", prose(3));
    // The PDF's text is also taken directly, without the window, to make a text file of the same
    // words for the comparison below.
    const PdfBook::Result read = PdfBook::read(path);
    QCOMPARE(PdfBook::name(read.error), "none");
    QVERIFY(!read.text.contains("Course") && !read.text.contains("page 1"));
    QVERIFY(read.text.startsWith(PdfFixture::sentence(0)));
    // The byte order mark in front marks the text file as UTF-8.
    fx->writeText("Same.txt", "\xEF\xBB\xBF" + read.text.toUtf8());

    const Reading pdf = readThrough(*fx, "Fast Reading.PDF");
    const qint64 size = QFileInfo(path).size();
    // Checked before the next text is chosen, which changes the caption. The division drops the
    // remainder: 2047 bytes are shown as 1.
    QCOMPARE(form().windowTitle(),
             "Velorn   >>>>   Fast Reading   >>>>   " + QString::number(size / 1024) + " КБ");
    const Reading text = readThrough(*fx, "Same.txt");
    // The length is that of the text taken out of the PDF, in QString's characters, and not the
    // size of the PDF file.
    QCOMPARE(pdf.length, qint64(read.text.size()));
    QCOMPARE(pdf.fields, text.fields);
    // Keeps the comparison above from passing on two empty or nearly empty lists.
    QVERIFY(pdf.fields.size() > 5);
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestPdfChoice::faultGivesItsBoxAndLeavesTheOpenText_data()
{
    // The kind chooses how the test makes the file, and the reason is the second line expected in
    // the box.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("only pictures of pages") << "pictures"
                                            << "Этот PDF содержит только изображения страниц";
    QTest::newRow("blank pages") << "blank"
                                 << "В этом PDF нет текста";
    QTest::newRow("an empty file") << "empty"
                                   << "Этот PDF повреждён, его нельзя прочитать";
    QTest::newRow("a password") << "password"
                                << "Этот PDF открывается только с паролем";
    QTest::newRow("damaged") << "damaged"
                             << "Этот PDF повреждён, его нельзя прочитать";
    QTest::newRow("fonts that hide the letters") << "hidden"
                                                 << "Шрифты этого PDF скрывают его буквы";
    // This kind has no branch of its own in the test, which makes the link in its last else.
    QTest::newRow("a link to no file") << "link"
                                       << "Файл не открывается.";
}

void TestPdfChoice::faultGivesItsBoxAndLeavesTheOpenText()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString name = "Bad.pdf";
    // The references in these objects count on their order in the list given to handmade: the
    // catalog is 1, the page tree 2, the page 3 and the encryption 4.
    const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>";
    if (kind == "pictures") {
        // Two pages without any text. Only the flag set here parts them from the blank pages of
        // the next branch, and it changes the reason given.
        writePdf(name, Pages{{{}, true}, {{}, true}});
    } else if (kind == "blank") {
        writePdf(name, Pages{{}, {}});
    } else if (kind == "empty") {
        fx->writeText(name, {});
    } else if (kind == "password") {
        // Each run of 64 hex digits makes 32 bytes of filler for the encryption's entries. The
        // trailer has to name object 4 as /Encrypt, or the file would count as unprotected.
        fx->writeText(name, PdfFixture::handmade(
                                {catalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", page,
                                 "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" + QByteArray(64, '7') +
                                     "> /U <" + QByteArray(64, 'c') + "> >>"},
                                "/Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef>"
                                " <0123456789abcdef0123456789abcdef>]"));
    } else if (kind == "hidden") {
        // Apart from the blanks, all these bytes are above 0x7F and in a font that does not say
        // which letters they are. Doubled and tripled, they make no words.
        fx->writeText(name, PdfFixture::unmappedFont({"\xdf\xdf\xdf \xd7\xd7 \xfe\xfe\xfe "
                                                      "\xc6\xc6\xc6 \xdb\xdb \xd9\xd9\xd9"}));
    } else if (kind == "damaged") {
        // A sound PDF is written first and its first 600 bytes are kept. The cut loses the end of
        // the file, where a PDF has its cross-reference table and trailer.
        QByteArray whole = bytesOf(writePdf("Whole.pdf", prose(2)));
        QVERIFY(QFile::remove(fx->texts.filePath("Whole.pdf")));
        fx->writeText(name, whole.left(600));
    } else {
        // QFile::link takes the target first. Nothing is at the target, so the name exists in the
        // folder but opening it fails.
        QVERIFY(QFile::link(fx->texts.filePath("gone.pdf"), fx->texts.filePath(name)));
    }
    openTextBefore();
    fx->chooseText(name);
    // One box for one fault: a second box, from a later step of the same opening, would fail here.
    QCOMPARE(fx->platform.boxes.size(), 1);
    COMPARE_TEXT(fx->platform.boxes[0].text, "Книгу нельзя прочитать: " + name + "\n" + reason);
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::OkCritical));
    verifyTextBeforeStays();
}

void TestPdfChoice::progressWhileReading_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read to the end") << false;
    QTest::newRow("cancelled") << true;
}

// A PDF that takes long shows the opening's progress, page by page; its Cancel leaves the
// text open before as it was, with no box.
void TestPdfChoice::progressWhileReading()
{
    QFETCH(bool, cancel);
    writePdf("Long.pdf", prose(4));
    openTextBefore();
    readSlowly();
    int ticksSeen = 0;
    // The first two calls do nothing, so the progress is seen open with the reading held at its
    // first page, and the third lets it go on.
    fx->platform.whileProgressOpen = [&] {
        if (++ticksSeen < 3)
            return;
        // Set before release. The other way round, all four pages could be read before the Cancel
        // was noticed.
        fx->platform.progressCancel = cancel;
        // Needed for the Cancel too: the page hook looks at release alone and would wait on.
        release = true;
    };
    fx->chooseText("Long.pdf");

    QCOMPARE(fx->platform.progresses.size(), 1);
    const auto& shown = fx->platform.progresses.first();
    COMPARE_TEXT(shown.text, QStringLiteral("Чтение страниц PDF..."));
    COMPARE_TEXT(shown.cancelText, Texts::cancelOpening.translated());
    COMPARE_TEXT(shown.title, Texts::openingTitle.translated());
    QCOMPARE(shown.owner, &form());
    QVERIFY(!shown.open);
    for (const int v : shown.values)
        QVERIFY(v >= 0 && v <= Platform::Progress::steps);
    QVERIFY(fx->platform.boxes.isEmpty());
    if (cancel) {
        verifyTextBeforeStays();
        // Nothing was kept of a reading given up: the next opening reads the PDF again.
        pagesRead = 0;
        countPages();
        fx->chooseText("Long.pdf");
        // Four calls for four pages. Had the reading given up been kept in the cache, the count
        // would be 0.
        QCOMPARE(pagesRead.load(), 4);
        return;
    }
    QCOMPARE(pagesRead.load(), 4);
    QCOMPARE(form().st.lastFileName, std::optional<QString>("Long.pdf"));
    QVERIFY(form().windowTitle().contains("Long"));
    fx->click(form().Label9);
    fx->tick();
    // The field holds one chunk, so the sentence is asked to start with it and not to equal it.
    QVERIFY(PdfFixture::sentence(0).startsWith(form().Text1->text().trimmed()));
}

// The text is kept in the cache under the book's identity; the same book opened again, under
// another name too, is read from there without Poppler.
void TestPdfChoice::secondOpeningReadsTheCache()
{
    const QString path = writePdf("Book.pdf", prose(3));
    const QString folder = QDir(fx->platform.cacheHome()).filePath("velorn");
    // The later look into the folder goes by this path, so it is first made sure that the cache
    // uses the folder under the fixture's own cache home.
    QCOMPARE(PdfCache::folder(), folder);
    countPages();
    const Reading first = readThrough(*fx, "Book.pdf");
    QCOMPARE(pagesRead.load(), 3);
    // Taken while the file still has its first name. The result may be empty, so it is checked
    // before it is used.
    const auto identity = BookIdentity::of(path);
    QVERIFY(identity);
    QVERIFY(QFileInfo::exists(PdfCache::fileFor(folder, *identity)));
    // One book leaves one file, with nothing else beside it from the writing.
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);

    pagesRead = 0;
    QVERIFY(QFile::rename(path, fx->texts.filePath("Renamed.pdf")));
    form().chooser.setFolder(QDir::rootPath()); // the file list is read anew
    const Reading second = readThrough(*fx, "Renamed.pdf");
    // No page was read, so the text came from the cache although the name is another.
    QCOMPARE(pagesRead.load(), 0);
    QCOMPARE(second.length, first.length);
    QCOMPARE(second.fields, first.fields);
    // The caption follows the name chosen now, not the one under which the text was first read.
    QVERIFY(form().windowTitle().contains("Renamed"));
}

void TestPdfChoice::damagedCacheIsReadAgain_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("empty") << "empty";
    QTest::newRow("cut off") << "cut";
    QTest::newRow("a character changed") << "changed";
    QTest::newRow("longer") << "longer";
    QTest::newRow("no cache file at all") << "garbage";
    QTest::newRow("kept by other rules") << "version";
    QTest::newRow("a folder in its place") << "folder";
}

// A cache file that is not whole and unchanged is passed over: the PDF is read again and the
// file written anew.
void TestPdfChoice::damagedCacheIsReadAgain()
{
    QFETCH(QString, damage);
    const QString path = writePdf("Book.pdf", prose(2));
    // A second text, so that Book.pdf can be left and chosen anew further down.
    fx->writeText("Other.txt", "another text ");
    countPages();
    fx->chooseText("Book.pdf");
    const qint64 length = form().session.length();
    const auto identity = BookIdentity::of(path);
    QVERIFY(identity);
    const QString file = PdfCache::fileFor(PdfCache::folder(), *identity);
    // Kept to make the damaged copies from, and to compare with the file written anew at the end.
    const QByteArray good = bytesOf(file);
    QVERIFY(!good.isEmpty());

    QByteArray bad = good;
    // Each kind spoils the good bytes in one way. "changed" swaps one byte, 20 from the end, for
    // 'x', or for 'y' where it is 'x' already, so the length stays and the byte surely differs.
    // "version" alters only the number of the rules. When that number goes up in the cache, the
    // strings here must follow: the replacement would find nothing, the file would stay good and
    // the page count below would fail.
    if (damage == "empty")
        bad.clear();
    else if (damage == "cut")
        bad.chop(10);
    else if (damage == "changed")
        bad[bad.size() - 20] = bad[bad.size() - 20] == 'x' ? 'y' : 'x';
    else if (damage == "longer")
        bad += "more";
    else if (damage == "garbage")
        bad = QByteArray("no text of any PDF ").repeated(20);
    else if (damage == "version")
        bad.replace("text 3\n", "text 2\n"); // kept by the rules before
    // Also clears the way for the folder, which cannot be made where a file of that name stands.
    QVERIFY(QFile::remove(file));
    if (damage == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else {
        // Closed at the end of this block, so the bytes are on the disk before the book is chosen
        // again.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bad), bad.size());
    }

    pagesRead = 0;
    fx->chooseText("Other.txt");
    fx->chooseText("Book.pdf");
    // Both pages were read again. A damaged file taken as good would leave the count at 0.
    QCOMPARE(pagesRead.load(), 2);
    QCOMPARE(form().session.length(), length);
    QVERIFY(fx->platform.boxes.isEmpty());
    // With a folder in the cache file's place there are no bytes to compare. In the other rows the
    // new file must equal the first byte for byte, so what is written may depend only on the book
    // and the rules.
    if (damage != "folder")
        QCOMPARE(bytesOf(file), good);
}

// No cache where none can be written: the PDF opens all the same, read every time.
void TestPdfChoice::cacheThatCannotBeWritten()
{
    // A file where the cache folder would be: as root too, nothing can be made under it.
    const QString blocked = fx->writeText("not a folder", "x");
    // Set before the first PDF is chosen, so that both openings look for their cache under a plain
    // file.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(blocked));
    writePdf("Book.pdf", prose(2));
    fx->writeText("Other.txt", "another text ");
    countPages();
    const Reading first = readThrough(*fx, "Book.pdf");
    QCOMPARE(pagesRead.load(), 2);
    fx->chooseText("Other.txt");
    const Reading second = readThrough(*fx, "Book.pdf");
    // Two pages read twice: the count is not reset between the openings, so 4 shows that nothing
    // was kept.
    QCOMPARE(pagesRead.load(), 4);
    QCOMPARE(second.fields, first.fields);
    QVERIFY(fx->platform.boxes.isEmpty());
    // The environment belongs to the whole process, so the variable is put back for what runs
    // after this test.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(fx->platform.cacheHome()));
}

// Makes an application with a user interface, which the main window needs.
QTEST_MAIN(TestPdfChoice)
#include "TestPdfChoice.moc"
