// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "database/Database.h"
#include "sources/EncodingChoice.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSqlQuery>
#include <QStringEncoder>
#include <QTest>

using Encoding = TextDecoder::Encoding;

namespace {
// Too short for the detector to know its code page: read as Windows-1251, it is noise.
const QString phrase = QStringLiteral("Дом, дом, дом. ");

QByteArray koi8(const QString& text)
{
    // KOI8-R has one byte for a character, so a text of 15 characters becomes 15 bytes. The
    // encoder is made anew for each call and keeps no state between texts.
    return QStringEncoder("KOI8-R")(text);
}
} // namespace

// Drives the main window through its fixture to test the menu in which a reader picks the encoding
// of a text file. A test logs in, writes files, chooses one and triggers an item of the menu; then
// it looks at the session, the menu and the database, since a choice has to reach all of them. The
// sample files are in KOI8-R and short enough to be guessed as Windows-1251, so the effect of a
// choice shows at once. The small helpers ask the fixture anew at each call and keep no pointers
// of their own.
class TestEncodingChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aChoiceIsReadAtOnceAndKeptForTheFile();
    void theRunGoesOnFromTheSamePlace();
    void onlyATextFileHasOne_data();
    void onlyATextFileHasOne();

private:
    // Goes through the fixture each time, so a call after restart() gets the form the fixture
    // holds then. It can be used only between init() and cleanup().
    Form1& form() { return *fx->form; }
    QMenu* menu() { return form().encoding; }
    // An empty optional asks for the automatic item. Separators are passed over before
    // encodingOf() is asked, and an encoding without an item ends the program, so callers need not
    // check for null.
    QAction* item(std::optional<Encoding> e)
    {
        for (QAction* a : menu()->actions())
            if (!a->isSeparator() && EncodingChoice::encodingOf(*a) == e)
                return a;
        qFatal("no such item");
    }
    QAction* checked()
    {
        for (QAction* a : menu()->actions())
            if (a->isChecked())
                return a;
        return nullptr;
    }
    // Has three kinds of answer: the name of the encoding, "guessed" where the place exists but
    // its encoding is NULL, and "no place" where there is no row. It looks at Anna's place in
    // koi8.txt alone, and by the end of the path, whatever directory the file is in.
    QString storedChoice()
    {
        QSqlQuery q(form().database.connection());
        q.exec("SELECT coalesce(p.encoding, 'guessed') FROM places p JOIN books b "
               "ON b.id = p.book WHERE p.user = 'Anna' AND b.path LIKE '%/koi8.txt'");
        return q.next() ? q.value(0).toString() : QStringLiteral("no place");
    }
    // What the field shows at the next few ticks, at 30 symbols.
    QString read(int ticks)
    {
        QString shown;
        for (int k = 0; k < ticks; ++k) {
            fx->tick();
            shown += form().Text1->text();
        }
        return shown;
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestEncodingChoice::init()
{
    // Qt Test calls init() before each test and each data row, so none of them sees the files,
    // logins or choices of another.
    fx = std::make_unique<MainWindowFixture>();
}

void TestEncodingChoice::cleanup()
{
    fx.reset();
}

void TestEncodingChoice::aChoiceIsReadAtOnceAndKeptForTheFile()
{
    QVERIFY(!menu()->menuAction()->isEnabled()); // no text before a login
    fx->logIn();
    fx->writeText("koi8.txt", koi8(phrase.repeated(4)));
    fx->writeText("other.txt", "Another text altogether.");
    fx->chooseText("koi8.txt");
    QVERIFY(menu()->menuAction()->isEnabled());
    // The wrong guess is the starting point the rest of the test needs; if the detector came to
    // know this text, a longer or shorter phrase would have to take its place.
    QCOMPARE(form().session.textFile().encoding(), Encoding::Windows1251);
    // Called directly, as the menu is never opened here. The check mark and the automatic item's
    // text are compared only after this call.
    form().encodingChoice.MenuShown();
    QCOMPARE(checked(), item(std::nullopt));
    QCOMPARE(TextCompare::plain(item(std::nullopt)->text()),
             QStringLiteral("Автоматически (Windows-1251)"));
    QCOMPARE(TextCompare::plain(item(Encoding::Ibm866)->text()), QStringLiteral("CP866 (DOS)"));
    QCOMPARE(TextCompare::plain(item(Encoding::MacCyrillic)->text()),
             QStringLiteral("Mac (кириллица)"));

    item(Encoding::Koi8R)->trigger();
    QCOMPARE(form().session.textFile().encoding(), Encoding::Koi8R);
    // One byte is one character: four phrases of 15 give 60.
    QCOMPARE(form().session.length(), phrase.size() * 4);
    QCOMPARE(storedChoice(), QStringLiteral("KOI8-R"));
    form().encodingChoice.MenuShown();
    QCOMPARE(checked(), item(Encoding::Koi8R));
    // The name of the guess stands in brackets only while the guess is in use; with KOI8-R chosen
    // the item is bare again.
    QCOMPARE(TextCompare::plain(item(std::nullopt)->text()), QStringLiteral("Автоматически"));
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    // Double blanks in what was read are made single before comparing. Twenty characters, "Дом,
    // дом, дом. Дом, ", show both that the text is now decoded properly and that it is read from
    // its start.
    QVERIFY(phrase.repeated(4).startsWith(read(2).replace("  ", " ").left(20)));
    fx->click(form().Label9);

    // Another file is guessed as ever; this one opens in its choice again, in the next run too.
    fx->chooseText("other.txt");
    QCOMPARE(form().session.textFile().encoding(), Encoding::Utf8);
    fx->chooseText("koi8.txt");
    QCOMPARE(form().session.textFile().encoding(), Encoding::Koi8R);
    // After a restart the choice can come only from what was stored, not from the memory of the
    // earlier session.
    fx->restart();
    fx->logIn();
    fx->chooseText("koi8.txt");
    QCOMPARE(form().session.textFile().encoding(), Encoding::Koi8R);
    // Another reader of the same file has made no choice.
    fx->restart();
    fx->logIn("Boris");
    fx->chooseText("koi8.txt");
    QCOMPARE(form().session.textFile().encoding(), Encoding::Windows1251);

    // Back to the guess, for good.
    fx->restart();
    fx->logIn();
    fx->chooseText("koi8.txt");
    item(std::nullopt)->trigger();
    QCOMPARE(form().session.textFile().encoding(), Encoding::Windows1251);
    QCOMPARE(storedChoice(), QStringLiteral("guessed"));
    // Opening another file and coming back shows that the return to guessing was kept and did not
    // merely change the text on screen.
    fx->chooseText("other.txt");
    fx->chooseText("koi8.txt");
    QCOMPARE(form().session.textFile().encoding(), Encoding::Windows1251);
}

void TestEncodingChoice::theRunGoesOnFromTheSamePlace()
{
    fx->logIn();
    QString text;
    // The numbers make each stretch of the text unlike the others. A piece is at most 18
    // characters, so any 25 in a row hold a whole number and indexOf() below finds the right
    // place.
    for (int k = 0; k < 60; ++k)
        text += QStringLiteral("%1 ").arg(k) + phrase;
    fx->writeText("koi8.txt", koi8(text));
    fx->chooseText("koi8.txt");
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    read(10);
    const double before = form().session.percentRead();
    // A run that wrongly began again from the start would be near 0, well outside the tolerances
    // below, only if it had come some way first.
    QVERIFY(before > 10);

    item(Encoding::Koi8R)->trigger();
    // The run was only held: it goes on in the new reading, from the share it had come to.
    QVERIFY(form().session.isRunning());
    QVERIFY(qAbs(form().session.percentRead() - before) < 1);
    const QString next = read(3).simplified();
    const qsizetype at = text.indexOf(next.left(25));
    QVERIFY2(at > 0, qPrintable(next));
    // The text has 1070 characters, so two percent is about 21, a little more than one numbered
    // phrase.
    QVERIFY2(
        qAbs(100.0 * double(at) / double(text.size()) - before) < 2,
        qPrintable(QStringLiteral("%1 %2 %3 %4").arg(at).arg(text.size()).arg(before).arg(next)));
    QCOMPARE(storedChoice(), QStringLiteral("KOI8-R"));

    // A file changed or gone since it was chosen is not read again: the text stays as it was
    // read, and so does the choice.
    fx->click(form().Label9);
    const qint64 length = form().session.length();
    const QByteArray bytes = koi8(text);
    // The order matters: the file has to be there to be changed, and the second pass removes it.
    for (const char* change : {"changed", "gone"}) {
        if (QByteArray(change) == "changed")
            fx->writeText("koi8.txt", bytes.left(bytes.size() - 1) + 'x');
        else
            QVERIFY(QFile::remove(fx->texts.filePath("koi8.txt")));
        fx->platform.boxes.clear();
        item(Encoding::Ibm866)->trigger();
        // Boxes are cleared before each attempt, so exactly one must come from it. The check also
        // keeps front() below from being called on an empty list.
        QCOMPARE(fx->platform.boxes.size(), 1);
        QCOMPARE(fx->platform.boxes.front().text,
                 QStringLiteral("Текст нельзя прочитать: koi8.txt\n") +
                     (QByteArray(change) == "changed"
                          ? QStringLiteral("файл изменился с тех пор, как его выбрали: выберите "
                                           "его снова.")
                          : QStringLiteral("Файл не открывается.")));
        QCOMPARE(form().session.textFile().encoding(), Encoding::Koi8R);
        QCOMPARE(form().session.length(), length);
        QCOMPARE(storedChoice(), QStringLiteral("KOI8-R"));
    }
}

void TestEncodingChoice::onlyATextFileHasOne_data()
{
    QTest::addColumn<QString>("open");
    QTest::newRow("the clipboard") << "clipboard";
    QTest::newRow("a book") << "book";
    QTest::newRow("a text read to its end") << "ended";
}

void TestEncodingChoice::onlyATextFileHasOne()
{
    QFETCH(QString, open);
    fx->logIn();
    if (open == "clipboard") {
        fx->platform.clipboard = phrase;
        // A file is opened first and the menu seen enabled, so that its being disabled at the end
        // comes from the switch to the clipboard.
        fx->writeText("koi8.txt", koi8(phrase));
        fx->chooseText("koi8.txt");
        QVERIFY(menu()->menuAction()->isEnabled());
        // The label can be clicked only when it is visible; where it is hidden, a click on the
        // frame comes first.
        if (form().Label14->isHidden())
            fx->click(form().Frame3);
        fx->click(form().Label14);
        QVERIFY(form().session.isClipboard());
    } else if (open == "book") {
        fx->writeText("page.html", "<html><body><p>" + phrase.toUtf8() + "</p></body></html>");
        fx->chooseText("page.html");
        QVERIFY(form().session.hasText());
    } else {
        fx->startReading("koi8.txt", koi8(phrase));
        // The limit keeps a run that does not end from hanging the test; the check after the loop
        // then fails instead.
        for (int k = 0; k < 5 && !form().session.ended(); ++k)
            fx->tick();
        QVERIFY(form().session.ended());
    }
    QVERIFY(!menu()->menuAction()->isEnabled());
    // Even asked for, nothing changes.
    const qint64 length = form().session.length();
    // Calls the choice directly, past the disabled menu. It has to leave the text alone and show
    // no message either.
    form().encodingChoice.choose(Encoding::Koi8R);
    QCOMPARE(form().session.length(), length);
    QVERIFY(fx->platform.boxes.isEmpty());
}

// The window and its widgets need a full GUI application, which this macro sets up.
QTEST_MAIN(TestEncodingChoice)
#include "TestEncodingChoice.moc"
