// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "MainWindowFixture.h"
#include "PdfFixture.h"
#include "TextCompare.h"

#include "core/Texts.h"
#include "widgets/ClickLabel.h"
#include "widgets/FileList.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <limits>
#include <thread>

// Books are read on the opening thread as texts and PDFs are: the window paints, a long
// reading shows its progress, and Cancel or another file gives it up.
class TestBookOpening : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void progressWhileReading_data();
    void progressWhileReading();
    void anotherFileChosenWhileReading_data();
    void anotherFileChosenWhileReading();
    void aWebPageOpensAsABook();
    void aFileGivenAtTheStartIsTheTextAfterTheLogin_data();
    void aFileGivenAtTheStartIsTheTextAfterTheLogin();

private:
    Form1& form() { return *fx->form; }
    void writeBook(const QString& name)
    {
        const QString words = QStringLiteral("the book's own words ").repeated(2000);
        QList<BookFiles::Part> parts;
        QStringList spine;
        for (int k = 0; k < 8; ++k) {
            const QString id = QStringLiteral("c%1").arg(k);
            parts.append({id, id + ".xhtml", BookFiles::xhtml("<p>" + words + "</p>")});
            spine << id;
        }
        fx->writeText(name, BookFiles::epub(parts, spine));
    }
    // Every book read from now on waits at its first piece until release is set.
    void readSlowly()
    {
        form().opening.eachBookPiece = [this] {
            ++pieces;
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        form().opening.eachPdfPage = [this](int, int) { form().opening.eachBookPiece(); };
    }
    std::unique_ptr<MainWindowFixture> fx;
    std::atomic<bool> release{false};
    std::atomic<int> pieces{0};
};

void TestBookOpening::init()
{
    release = false;
    pieces = 0;
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
}

void TestBookOpening::cleanup()
{
    release = true;
    fx.reset();
}

void TestBookOpening::progressWhileReading_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read to the end") << "Long.epub"
                                     << "the book" << false;
    QTest::newRow("cancelled") << "Long.epub"
                               << "the book" << true;
    // A DjVu is read in a process of its own, which tells the pages as it goes.
    QTest::newRow("DjVu read to the end") << "Pages.djvu"
                                          << "The first" << false;
    QTest::newRow("DjVu cancelled") << "Pages.djvu"
                                    << "The first" << true;
}

void TestBookOpening::progressWhileReading()
{
    QFETCH(QString, name);
    QFETCH(QString, start);
    QFETCH(bool, cancel);
    if (name.endsWith(".djvu"))
        fx->writeText(name, BookFiles::bytesOf("djvu-text.djvu"));
    else
        writeBook(name);
    fx->writeText("Open.txt", QByteArray("one two three four five six ").repeated(40));
    fx->chooseText("Open.txt");
    fx->click(form().Label9);
    fx->tick();
    const QString fieldBefore = form().Text1->text();
    const QString captionBefore = form().windowTitle();
    readSlowly();
    int ticksSeen = 0;
    fx->platform.whileProgressOpen = [&] {
        if (++ticksSeen < 3)
            return;
        fx->platform.progressCancel = cancel;
        release = true;
    };
    fx->chooseText(name);

    QCOMPARE(fx->platform.progresses.size(), 1);
    const auto& shown = fx->platform.progresses.first();
    COMPARE_TEXT(shown.text, QStringLiteral("Открывается книга..."));
    COMPARE_TEXT(shown.title, Texts::openingTitle.translated());
    QVERIFY(!shown.open);
    for (const int v : shown.values)
        QVERIFY(v >= 0 && v <= Platform::Progress::steps);
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY(!form().session.isRunning()); // paused while the book was read
    if (cancel) {
        QCOMPARE(form().st.lastFileName, std::optional<QString>("Open.txt"));
        QCOMPARE(form().chooser.selectedFileName(), QStringLiteral("Open.txt"));
        QCOMPARE(form().windowTitle(), captionBefore);
        QCOMPARE(form().Text1->text(), fieldBefore);
        QVERIFY(form().session.hasText());
        return;
    }
    QCOMPARE(form().st.lastFileName, std::optional<QString>(name));
    fx->click(form().Label9);
    fx->tick();
    QVERIFY2(form().Text1->text().startsWith(start), qPrintable(form().Text1->text()));
}

// A key in the file list while a book is read gives it up and opens the next file.
void TestBookOpening::anotherFileChosenWhileReading_data()
{
    QTest::addColumn<QString>("book");
    QTest::newRow("EPUB") << "b long.epub";
    QTest::newRow("PDF") << "b long.pdf";
}

void TestBookOpening::anotherFileChosenWhileReading()
{
    QFETCH(QString, book);
    if (book.endsWith(".pdf")) {
        QList<PdfFixture::Page> pages(3);
        for (int p = 0; p < pages.size(); ++p)
            for (int l = 0; l < 6; ++l)
                pages[p].texts.append({PdfFixture::sentence(6 * p + l), QPointF(60, 100 + 16 * l)});
        const QString problem = PdfFixture::write(fx->texts.filePath(book), pages);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    } else {
        writeBook(book);
    }
    fx->writeText("c next one.txt", "the next text ");
    fx->writeText("a quick one.txt", "read me ");
    fx->chooseText("a quick one.txt");
    readSlowly();
    QTimer::singleShot(0, &form(), [&] {
        QTest::keyClick(form().File1, Qt::Key_Down);
        release = true;
    });
    fx->chooseText(book);
    QCOMPARE(form().chooser.selectedFileName(), QString("c next one.txt"));
    QCOMPARE(form().st.lastFileName, std::optional<QString>("c next one.txt"));
    QVERIFY(form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), qint64(QByteArray("the next text ").size()));
    QVERIFY(form().windowTitle().contains("c next one"));
    QVERIFY(fx->platform.boxes.isEmpty());
}

// A page saved from the web is in the file list and reads as a book: its caption without the
// extension, its text without the page's head and menus.
void TestBookOpening::aWebPageOpensAsABook()
{
    fx->writeText("saved page.html",
                  "<html><head><title>T</title></head><body><nav>Home | About</nav>"
                  "<h1>Frost</h1><p>and sun</p></body></html>");
    fx->chooseText("saved page.html");
    QVERIFY(form().session.hasText());
    QVERIFY(form().windowTitle().contains(" saved page "));
    fx->click(form().Label9);
    fx->tick();
    QCOMPARE(form().Text1->text().trimmed(), QStringLiteral("Frost and sun"));
}

void TestBookOpening::aFileGivenAtTheStartIsTheTextAfterTheLogin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("a book") << "given.epub" << true;
    QTest::newRow("a text") << "given.txt" << true;
    QTest::newRow("no such file") << "missing.txt" << false;
    QTest::newRow("no text or book") << "given.bin" << false;
}

// "Open with" starts the program with a file: after the language and the name it is the text,
// its folder in the lists and it highlighted; one that cannot be opened gives its box.
void TestBookOpening::aFileGivenAtTheStartIsTheTextAfterTheLogin()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    MainWindowFixture given;
    QDir(given.texts.path()).mkpath("far away");
    const QString folder = given.texts.filePath("far away");
    const QString path = QDir(folder).filePath(name);
    if (name.endsWith(".epub"))
        given.writeText(
            "far away/" + name,
            BookFiles::epub({{"c1", "c1.xhtml", BookFiles::xhtml("<p>given</p>")}}, {"c1"}));
    else if (!name.startsWith("missing"))
        given.writeText("far away/" + name, "given text ");
    given.form->openAfterLogin(path);
    given.logIn();
    Form1& f = *given.form;
    if (!opens) {
        QCOMPARE(given.platform.boxes.size(), 1);
        QVERIFY(given.platform.boxes.first().text.contains(name));
        QVERIFY(!f.session.hasText());
        QVERIFY(f.chooser.folder() != folder);
        return;
    }
    QVERIFY(given.platform.boxes.isEmpty());
    QCOMPARE(f.chooser.folder(), folder);
    QCOMPARE(f.chooser.selectedFileName(), name);
    QCOMPARE(f.st.lastFileName, std::optional<QString>(name));
    QVERIFY(f.session.hasText());
}

QTEST_MAIN(TestBookOpening)
#include "TestBookOpening.moc"
