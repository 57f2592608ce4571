// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "app/UnderstandingWindow.h"
#include "core/Texts.h"
#include "journal/SqlJournalStore.h"
#include "sources/EncodingChoice.h"
#include "sources/TextSource.h"
#include "widgets/ClickLabel.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTest>

#include <limits>

namespace {
// Drives the main window through runs of reading and checks the questions that follow them: when
// they come, what text they are made of and what the journal keeps. A test logs in, turns the
// check on in the menu where it needs it, feeds ticks by hand and stops, then takes the window
// from checkWindow() and answers by keys. What was kept is read back from the database file by
// stored(), past the form. The two text helpers give an empty result when their file cannot be
// opened.
QByteArray gpl()
{
    QFile file(QStringLiteral("/usr/share/common-licenses/GPL-3"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString russian()
{
    QFile file(QStringLiteral(VELORN_TEST_DATA "/words-ru.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// The check of understanding as the reader meets it: switched on in the Tunings menu, after a
// run stopped, or from the Program menu, kept with the run.
class TestUnderstandingRun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set once, since it is static and holds for the windows of all the tests here. With no time
    // spent on showing an answer, the 1 ms waits after the keys are enough for the next question
    // to come.
    void initTestCase() { UnderstandingWindow::answerShownMs = 0; }
    void init();
    void cleanup();
    void theTuningsItemIsOffUntilTurnedOnAndKept();
    void aStopAsksAndTheAnswersAreKeptWithTheRun();
    void aShortRunIsNotCheckedAndSaysWhy();
    void aTextReadToItsEndIsChecked();
    void theProgramItemChecksTheLastRunEscapeKeepsNothing();
    void theQuestionsComeFromTheTextInTheEncodingChosen();

private:
    Form1& form() { return *fx->form; }
    void logInRegistered();
    void turnOn();
    // Reads `ticks` chunks of the licence and stops.
    void readAndStop(int ticks);
    // Lets the event loop run first, so that a check opened by an event after the stop is there to
    // be found. Null means that no check is open, which the tests use as a result in its own
    // right.
    UnderstandingWindow* checkWindow()
    {
        QTest::qWait(1);
        return form().windows.understandingWindow();
    }
    JournalEntries stored();
    // Made anew before each test and dropped after it, so that no login, journal or open window
    // passes from one test to the next; the counts of journal entries rely on this.
    std::unique_ptr<MainWindowFixture> fx;
};

void TestUnderstandingRun::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

void TestUnderstandingRun::cleanup()
{
    fx.reset();
}

// The amount of 100 fixes the sizes the tests count on: 20 ticks read 20 x 100 = 2000 characters.
// The interval of 200 is what the check later has to leave alone or change.
void TestUnderstandingRun::logInRegistered()
{
    fx->logInRegistered("Anna", true);
    form().HScroll1->setValue(200);
    form().HScroll2->setValue(100);
}

// The menu's signal comes before the tick mark is read, so that the mark is up to date. Triggering
// toggles the item: without the condition a second call would switch the check off.
void TestUnderstandingRun::turnOn()
{
    Q_EMIT form().tune->aboutToShow();
    if (!form().checkAfterRuns->isChecked())
        form().checkAfterRuns->trigger();
}

void TestUnderstandingRun::readAndStop(int ticks)
{
    fx->startReading("GPL-3.txt", gpl());
    for (int k = 0; k < ticks; ++k) {
        // The ticks come by hand, so the time spent reading is added by hand too: 20 ticks add
        // 100.
        form().st.totalTenths += 5;
        fx->tick();
    }
    fx->click(form().Label9); // stop
}

// Opens the file beside the form's own use of it, so the result is what was written and not what
// the form remembers. A file that does not open and a query that fails both give an empty list,
// and the reason is dropped.
JournalEntries TestUnderstandingRun::stored()
{
    QString why;
    std::unique_ptr<JournalStore> store =
        SqlJournalStore::openFile(fx->dataDir() + "velorn.sqlite", why);
    if (!store)
        return {};
    return store->entriesFor("Anna", {}, {}, why).value_or(JournalEntries());
}

void TestUnderstandingRun::theTuningsItemIsOffUntilTurnedOnAndKept()
{
    QVERIFY(!form().checkAfterRuns->isEnabled());
    QVERIFY(!form().understanding->isEnabled());
    logInRegistered();
    const QList<QAction*> items = form().tune->actions();
    QCOMPARE(items.indexOf(form().checkAfterRuns), items.indexOf(form().words) + 1);
    QCOMPARE(TextCompare::plain(form().checkAfterRuns->text()),
             "Check understanding after reading");
    QVERIFY(form().checkAfterRuns->isEnabled());
    Q_EMIT form().tune->aboutToShow();
    QVERIFY(!form().checkAfterRuns->isChecked());
    // Off, a stop is the stop it always was.
    readAndStop(20);
    QVERIFY(!checkWindow());
    QVERIFY(form().understanding->isEnabled()); // the last run can still be checked
    turnOn();
    // Queued before the closing that asks for it. The No matters: the check must still be on after
    // the restart, so its setting is kept apart from the parameters refused here.
    fx->platform.answers.enqueue(Platform::AnswerNo); // the parameters are not saved
    fx->closeWindow();
    fx->restart();
    fx->logIn("Anna", true);
    Q_EMIT form().tune->aboutToShow();
    QVERIFY(form().checkAfterRuns->isChecked());
    QCOMPARE(Texts::menuCheckAfterRuns.inLanguage("ru"), "Проверять понимание после чтения");
    QCOMPARE(Texts::menuUnderstanding.inLanguage("ru"), "Проверить понимание");
}

void TestUnderstandingRun::aStopAsksAndTheAnswersAreKeptWithTheRun()
{
    logInRegistered();
    turnOn();
    readAndStop(20); // 2000 characters, over 300 words
    UnderstandingWindow* w = checkWindow();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(!form().isEnabled()); // modal to the main window
    QVERIFY(!form().session.isRunning());
    int right = 0;
    int asked = 0;
    while (!w->atEnd()) {
        QVERIFY(w->Choices[0]->text().startsWith("1. "));
        // Every other answer the first choice, the rest by key 2.
        const bool first = asked % 2 == 0;
        QTest::keyClick(w, first ? Qt::Key_1 : Qt::Key_2);
        ++asked;
        QTest::qWait(1);
    }
    QVERIFY(asked >= 3 && asked <= 5);
    const QString score = w->Label1->text();
    QVERIFY2(score.endsWith(QStringLiteral("of %1 answered right").arg(asked)), qPrintable(score));
    // The score begins with the number, so the first word of a line such as "2 of 4 answered
    // right" gives 2.
    right = score.section(' ', 0, 0).toInt();
    // All the questions are answered by now, so Escape refuses the new T and no more. Pressed
    // while questions remain, it drops the whole check.
    QTest::keyClick(w, Qt::Key_Escape); // T stays
    QTest::qWait(1);
    QVERIFY(!form().windows.understandingWindow());
    QVERIFY(form().isEnabled());
    QCOMPARE(form().HScroll1->value(), 200);
    const JournalEntries entries = stored();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].questions, asked);
    QCOMPARE(entries[0].right, right);
    // A run checked is not checked again.
    QVERIFY(!form().understanding->isEnabled());
}

void TestUnderstandingRun::aShortRunIsNotCheckedAndSaysWhy()
{
    logInRegistered();
    turnOn();
    readAndStop(2); // 200 characters
    UnderstandingWindow* w = checkWindow();
    QVERIFY(w);
    QVERIFY2(w->Label1->text().contains("a check needs 100 words or more"),
             qPrintable(w->Label1->text()));
    QTest::keyClick(w, Qt::Key_Return);
    QTest::qWait(1);
    QVERIFY(!form().windows.understandingWindow());
    // The run is in the journal but has no check: no value at all, which is not the same as zero
    // questions.
    QCOMPARE(stored().at(0).questions, std::nullopt);
}

void TestUnderstandingRun::aTextReadToItsEndIsChecked()
{
    logInRegistered();
    turnOn();
    // The licence's preamble, some 250 words, read to its last chunk.
    const QByteArray whole = gpl();
    const qsizetype from = whole.indexOf("Preamble");
    const qsizetype to = whole.indexOf("TERMS AND CONDITIONS");
    // A heading that is not found gives -1, so an empty or different licence stops here, before a
    // wrong piece is cut.
    QVERIFY(from > 0 && to > from);
    fx->writeText("preamble.txt", whole.mid(from, to - from));
    fx->chooseText("preamble.txt");
    // There is no click on stop: the end of the text has to bring the check by itself.
    fx->readToTheEnd();
    QVERIFY(form().session.ended());
    UnderstandingWindow* w = checkWindow();
    QVERIFY(w);
    QVERIFY2(!w->atEnd() && w->Choices[0]->isVisible(), qPrintable(w->Label1->text()));
    // Enter answers with the choice in focus, the first at each question.
    const QString first = w->Label1->text();
    QTest::keyClick(w, Qt::Key_Return);
    QTest::qWait(1);
    // A changed label shows that Enter was taken as an answer and the window moved on.
    QVERIFY(w->Label1->text() != first);
    while (!w->atEnd()) {
        QTest::keyClick(w, Qt::Key_1);
        QTest::qWait(1);
    }
    QTest::keyClick(w, Qt::Key_Escape);
    QTest::qWait(1);
    QVERIFY(stored().last().questions);
}

void TestUnderstandingRun::theProgramItemChecksTheLastRunEscapeKeepsNothing()
{
    logInRegistered();
    readAndStop(20);
    QVERIFY(!checkWindow());
    form().understanding->trigger();
    UnderstandingWindow* w = checkWindow();
    QVERIFY(w);
    // One answer, then Escape with questions left: a check broken off stores no part of itself.
    QTest::keyClick(w, Qt::Key_3);
    QTest::qWait(1);
    QTest::keyClick(w, Qt::Key_Escape); // the rest skipped
    QTest::qWait(1);
    QVERIFY(!form().windows.understandingWindow());
    QCOMPARE(stored().at(0).questions, std::nullopt);
    // The suggestion taken by Enter, check after check, as the rule makes it from the shares.
    int expected = form().HScroll1->value();
    // The rule gets the whole list, one share in the first round and two in the second, along with
    // the T that the round before ended on.
    QList<double> shares;
    for (int run = 0; run < 2; ++run) {
        fx->click(form().Label9); // on from where the run stopped
        for (int k = 0; k < 20; ++k) {
            form().st.totalTenths += 5;
            fx->tick();
        }
        fx->click(form().Label9);
        form().understanding->trigger();
        UnderstandingWindow* again = checkWindow();
        QVERIFY(again);
        while (!again->atEnd()) {
            QTest::keyClick(again, Qt::Key_1);
            QTest::qWait(1);
        }
        const JournalEntries entries = stored();
        QVERIFY(entries.last().understood());
        shares.append(*entries.last().understood());
        expected = UnderstandingCheck::suggestedInterval(
            expected, shares, form().HScroll1->minimum(), form().HScroll1->maximum());
        QCOMPARE(again->suggested(), expected);
        // Enter at the end accepts the suggestion, which then has to reach both the scroll bar and
        // the session.
        QTest::keyClick(again, Qt::Key_Return);
        QTest::qWait(1);
        QCOMPARE(form().HScroll1->value(), expected);
        QCOMPARE(form().session.interval(), expected);
    }
}

void TestUnderstandingRun::theQuestionsComeFromTheTextInTheEncodingChosen()
{
    logInRegistered();
    turnOn();
    // A Windows-1251 text the user reads as KOI8-R: whatever the guess, the run shows the
    // choice, and so must the questions.
    const QByteArray bytes = QStringEncoder("windows-1251")(russian());
    // An empty string, from a file that did not open, stops the test here. One byte stands for one
    // letter, so the size also leaves ample room for the 2000 characters read below.
    QVERIFY(bytes.size() > 5000);
    const QString path = fx->writeText("city.txt", bytes);
    fx->chooseText("city.txt");
    // The guess is right and the choice then goes against it, so questions made from the guess
    // would show other letters than those made from the choice.
    QCOMPARE(form().session.textFile().encoding(), TextSource::Encoding::Windows1251);
    form().encodingChoice.choose(TextSource::Encoding::Koi8R);
    QCOMPARE(form().session.textFile().encoding(), TextSource::Encoding::Koi8R);
    TextSource chosen;
    QVERIFY(chosen.open(path, nullptr, TextSource::Encoding::Koi8R));
    // Line breaks and runs of spaces become single spaces here and in the choices below, so that
    // the layout of lines cannot spoil the search.
    const QString shown = chosen.read(chosen.length()).simplified();
    fx->click(form().Label9);
    for (int k = 0; k < 20; ++k) {
        form().st.totalTenths += 5;
        fx->tick();
    }
    fx->click(form().Label9);
    UnderstandingWindow* w = checkWindow();
    QVERIFY(w);
    int asked = 0;
    while (!w->atEnd()) {
        // The description is searched and not the button's text, which begins with a number such
        // as "1. ".
        for (const QPushButton* choice : w->Choices) {
            const QString text = choice->accessibleDescription().simplified();
            QVERIFY2(shown.contains(text), qPrintable(text));
        }
        QTest::keyClick(w, Qt::Key_1);
        QTest::qWait(1);
        ++asked;
    }
    QVERIFY(asked >= 3);
}

QTEST_MAIN(TestUnderstandingRun)
#include "TestUnderstandingRun.moc"
