// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "app/Form2.h"
#include "core/Texts.h"
#include "journal/SqlJournalStore.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"

#include <QFile>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <limits>

namespace {
// Twenty characters and four words, ending on a blank: every chunk of 20 is one of them.
const QByteArray piece = "aaaa bbbb cccc dddd ";
// 200 characters and 40 words: ten chunks of 20, then the end.
const QByteArray tenPieces = piece.repeated(10);
// The fixture's clock stands at this moment, so a run begun without moving it has this start.
const QDateTime ten(QDate(2026, 12, 22), QTime(10, 0));
} // namespace

// Trains through the real main window on a scripted platform, with the timers' calls made by hand.
// A test logs in, reads a number of tenths and chunks, stops, and then opens the database file a
// second time to see what was really stored.
class TestJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aStoppedRunIsOneEntry();
    void theEndOfTheTextClosesTheEntry();
    void aSecondaryWindowPausesTheRun();
    void aChangeOfAmountOrTimeOpensANewEntry_data();
    void aChangeOfAmountOrTimeOpensANewEntry();
    void theClipboardTextIsNamedAsSuch();
    void anUnregisteredUserLeavesNoEntries();
    void aNewUserRegisteredAtExitKeepsThem();
    void aDatabaseThatCannotBeUsedIsSaidOnce();

private:
    Form1& form() { return *fx->form; }
    // Logs in as a user who registered in an earlier run.
    void logInRegistered();
    void setUpReading();
    // Reading time and chunks as the timers would give them: a chunk of 5 s takes 50 tenths.
    void read(int tenths, int chunks)
    {
        // Both timers are called once per tenth, and the chunks follow when the time has passed.
        // Keep at least 50 tenths for a chunk where the time is compared: an entry ahead of its
        // parameters has its time lengthened.
        for (int i = 0; i < tenths; ++i) {
            form().statistics.Timer2Timer();
            form().statistics.Timer3Timer();
        }
        fx->tick(chunks);
    }
    // The same click starts and stops, so called at rest this would begin a run.
    void stop() { fx->click(form().Label9); }
    QString databasePath() const { return fx->dataDir() + "velorn.sqlite"; }
    JournalEntries stored(const QString& user = "Anna");

    std::unique_ptr<MainWindowFixture> fx;
};

void TestJournal::init()
{
    // A new fixture for each test, so that users, entries and message boxes do not carry over.
    fx = std::make_unique<MainWindowFixture>();
}

void TestJournal::cleanup()
{
    fx.reset();
}

// The first session ends with the user registered, the second finds them known. The answer must be
// in the queue before the window closes, as the closing asks the question.
void TestJournal::logInRegistered()
{
    fx->logIn();
    fx->platform.answers.enqueue(Platform::AnswerYes); // register
    fx->closeWindow();
    fx->restart();
    fx->logIn();
    QVERIFY(!form().st.isNewUser);
    setUpReading();
}

void TestJournal::setUpReading()
{
    // Ticks are run by hand; the real timers and a banner stay out of the way.
    form().st.bannerDue = std::numeric_limits<int>::max();
    // HScroll1 is the time of a chunk in milliseconds and HScroll2 its characters; the entries
    // show them as intervalMs 5000 and symbols 20.
    form().HScroll1->setValue(5000);
    form().HScroll2->setValue(20);
}

JournalEntries TestJournal::stored(const QString& user)
{
    QString why;
    // A store of its own on the same file, so the test sees what was written and not what the
    // program holds in memory.
    std::unique_ptr<JournalStore> store = SqlJournalStore::openFile(databasePath(), why);
    if (!store) {
        // qFail() marks the test as failed but does not leave the function, hence the return of an
        // empty list.
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return {};
    }
    return store->entriesFor(user, {}, {}, why).value_or(JournalEntries());
}

void TestJournal::aStoppedRunIsOneEntry()
{
    logInRegistered();
    fx->startReading("book.txt", tenPieces);
    // Three chunks of 20 characters and 4 words make 60 and 12. Their pace needs 150 tenths, so
    // the 165 are stored unchanged.
    read(165, 3);
    stop();
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 1);
    const JournalEntry& e = entries[0];
    QCOMPARE(e.user, "Anna");
    QCOMPARE(e.startedAt, ten);
    QCOMPARE(e.tenths, 165);
    QCOMPARE(e.chars, 60);
    QCOMPARE(e.words, 12);
    QCOMPARE(e.symbols, 20);
    QCOMPARE(e.intervalMs, 5000);
    QCOMPARE(e.mode, JournalEntry::Mode::Fixed);
    QCOMPARE(e.textName, "book.txt");
    QCOMPARE(form().journal.entries(), entries);
}

void TestJournal::theEndOfTheTextClosesTheEntry()
{
    logInRegistered();
    fx->click(form().Label7); // accidental
    // Set again after the click on the mode, so that the numbers below hold whatever that click
    // does to them.
    form().HScroll1->setValue(5000);
    form().HScroll2->setValue(20);
    fx->startReading("book.txt", tenPieces);
    // The eleventh tick finds no text left and shows the end. That word is not counted: the entry
    // stays at 200 characters and 40 words, with the full 550 tenths.
    read(550, 11); // ten chunks and the end
    QCOMPARE(form().Text1->toPlainText(), "Конец");
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].tenths, 550);
    QCOMPARE(entries[0].chars, 200);
    QCOMPARE(entries[0].words, 40);
    QCOMPARE(entries[0].mode, JournalEntry::Mode::Accidental);
}

void TestJournal::aSecondaryWindowPausesTheRun()
{
    logInRegistered();
    fx->startReading("book.txt", tenPieces);
    read(52, 1);
    form().windows.HelpClick();
    // The entry is already in the file while the help window is open, before any stop.
    QCOMPARE(stored().size(), 1);
    QCOMPARE(stored()[0].tenths, 52);
    // Two minutes pass on the clock while reading is paused. The second entry must start at 10:02,
    // and its time must not include them.
    fx->platform.time = QTime(10, 2);
    form().windows.form2()->close();
    // Closing the window resumes the run without a click.
    QVERIFY(form().session.isRunning());
    read(103, 2);
    stop();
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].startedAt, ten.addSecs(120));
    QCOMPARE(entries[1].tenths, 103);
    QCOMPARE(entries[1].chars, 40);
}

void TestJournal::aChangeOfAmountOrTimeOpensANewEntry_data()
{
    QTest::addColumn<bool>("amount");
    QTest::newRow("amount of symbols") << true;
    QTest::newRow("time of demonstration") << false;
}

void TestJournal::aChangeOfAmountOrTimeOpensANewEntry()
{
    QFETCH(bool, amount);
    logInRegistered();
    fx->startReading("book.txt", tenPieces);
    read(104, 2);
    (amount ? form().HScroll2 : form().HScroll1)->setValue(amount ? 40 : 4000);
    // The click toggles, so a session that runs after it shows that the change of the value had
    // stopped the reading.
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    read(55, 1);
    stop();
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 2);
    // The first entry keeps the amount and time it was read with; the new values appear in the
    // second alone.
    QCOMPARE(entries[0].tenths, 104);
    QCOMPARE(entries[0].chars, 40);
    QCOMPARE(entries[0].symbols, 20);
    QCOMPARE(entries[0].intervalMs, 5000);
    QCOMPARE(entries[1].tenths, 55);
    QCOMPARE(entries[1].symbols, amount ? 40 : 20);
    QCOMPARE(entries[1].intervalMs, amount ? 5000 : 4000);
}

void TestJournal::theClipboardTextIsNamedAsSuch()
{
    logInRegistered();
    // The clipboard must be filled before the click that takes the text from it.
    fx->platform.clipboard = QString::fromLatin1(tenPieces);
    fx->click(form().Label14);
    fx->click(form().Label9);
    read(3, 1);
    stop();
    QCOMPARE(stored().size(), 1);
    // One name in every language: the English interface would store the same.
    QCOMPARE(stored()[0].textName, JournalEntry::clipboardName());
}

void TestJournal::anUnregisteredUserLeavesNoEntries()
{
    fx->logIn();
    setUpReading();
    fx->startReading("book.txt", tenPieces);
    read(10, 1);
    stop();
    // Shown while the program runs, though not kept yet.
    QCOMPARE(form().journal.entries().size(), 1);
    QCOMPARE(stored(), JournalEntries());
    fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->closeWindow();
    // Looked at again after the close: the answer No must not write the entry that was held in
    // memory.
    QCOMPARE(stored(), JournalEntries());
}

void TestJournal::aNewUserRegisteredAtExitKeepsThem()
{
    fx->logIn();
    setUpReading();
    fx->startReading("book.txt", tenPieces);
    read(51, 1);
    stop();
    fx->click(form().Label9);
    // This run is still open when the window closes, so two things are tested at once: the close
    // ends the run, and the answer Yes stores it together with the one stopped before.
    read(54, 1); // closed by the close of the window
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->closeWindow();
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[1].tenths, 54);
}

void TestJournal::aDatabaseThatCannotBeUsedIsSaidOnce()
{
    logInRegistered();
    // 3000 bytes that do not begin as an SQLite file does. An empty file would not serve, since
    // SQLite takes it for a new database.
    const QByteArray garbage = QByteArray("not a database ").repeated(200);
    {
        QFile f(databasePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    }
    fx->restart();
    fx->platform.boxes.clear(); // the registration question of the first run
    fx->logIn();
    setUpReading();
    fx->startReading("book.txt", tenPieces);
    read(10, 1);
    stop();
    // A second run gives the program another chance to complain; the count of boxes below must
    // still be 1.
    fx->click(form().Label9);
    read(10, 1);
    stop();
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].title, "Ошибка");
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::OkCritical));
    // The database, shared with the places, says it once for both.
    QVERIFY2(fx->platform.boxes[0].text.startsWith("Файл мест чтения и дневника тренировок"),
             qPrintable(fx->platform.boxes[0].text));
    QVERIFY(fx->platform.boxes[0].text.contains(databasePath()));
    // Reading went on, and the file is as it was.
    QCOMPARE(form().Text1->toPlainText().trimmed(), "aaaa bbbb cccc dddd");
    QCOMPARE(form().journal.entries(), JournalEntries());
    QFile f(databasePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: a file that cannot be read is neither replaced nor repaired.
    QCOMPARE(f.readAll(), garbage);
}

QTEST_MAIN(TestJournal)
#include "TestJournal.moc"
