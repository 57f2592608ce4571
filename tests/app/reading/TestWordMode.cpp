// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "app/reading/WordMode.h"
#include "journal/JournalCsv.h"
#include "journal/SqlJournalStore.h"
#include "reading/WordRule.h"
#include "widgets/ClickLabel.h"
#include "widgets/PassingNote.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WordField.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTest>

#include <limits>

namespace {
// Checks the reading mode that shows words in place of chunks, from its menu items and the field
// it draws in to the journal. The tests log in, turn the mode on, start this short text and call
// tick() by hand, so the word on show follows from the number of ticks: the fifth brings
// "extraordinary". The text has three sentences of three, four and two words, and the expected
// pieces, stops and places below all follow from that division. Settings are checked by closing
// the window, starting again and logging in as the same user.
const QByteArray text = "Alpha beta, gamma. Delta extraordinary words here. Last one";

// Finds the item by the number in its data, not by its label. Null when the menu has no such
// count, and turnOn() uses the result unchecked, so it must be given a count the menu offers.
QAction* countAction(Form1& form, int words)
{
    for (QAction* a : form.wordCount->actions())
        if (a->data().toInt() == words)
            return a;
    return nullptr;
}
} // namespace

class TestWordMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theMenuTurnsItOnAndTheDatabaseKeepsIt();
    void theFieldShowsAWordAtATimeOnItsFocalLetter();
    void aStopShowsTheSentenceAroundTheWord();
    void theKeysStepByWordAndToTheSentenceStart();
    void accidentalPlacesEachSentenceAnew();
    void theJournalKeepsRunsOfWords();
    void theFocalColourComesFromThePicker();

private:
    Form1& form() { return *fx->form; }
    void logInRegistered();
    void turnOn(int words = 1);
    QString word() const { return fx->form->wordField->word(); }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestWordMode::init()
{
    fx = std::make_unique<MainWindowFixture>();
}

void TestWordMode::cleanup()
{
    fx.reset();
}

// The first value is T, 200 ms, from which the words a minute below are worked out; the second is
// the amount of symbols.
void TestWordMode::logInRegistered()
{
    fx->logInRegistered("Anna", true);
    form().HScroll1->setValue(200);
    form().HScroll2->setValue(20);
}

// The mode's item toggles, so it is triggered just when it is off. A count of 1 is not set but
// taken as what a new user starts with; after a larger count was chosen, turnOn(1) would leave
// that one in force.
void TestWordMode::turnOn(int words)
{
    Q_EMIT form().tune->aboutToShow();
    if (!form().words->isChecked())
        form().words->trigger();
    if (words != 1)
        countAction(form(), words)->trigger();
}

void TestWordMode::theMenuTurnsItOnAndTheDatabaseKeepsIt()
{
    // Greyed until there is a user whose way it is.
    QVERIFY(!form().words->isEnabled());
    logInRegistered();
    QVERIFY(form().words->isEnabled());
    QVERIFY(form().words->isCheckable());
    QCOMPARE(form().tune->actions().indexOf(form().words), 1); // the menu's second item
    QCOMPARE(TextCompare::plain(form().words->text()), "One word at a time");
    const QByteArray profileBefore = fx->profile("Anna");
    QVERIFY(!form().session.rule().showsWords());
    turnOn(2);
    QVERIFY(form().session.rule().showsWords());
    // The cast to a reference throws if the rule is of another type, so the line above first makes
    // sure that the rule shows words.
    QCOMPARE(dynamic_cast<const WordRule&>(form().session.rule()).words(), 2);
    // Words a minute under the time: 60 000 / 200.
    QVERIFY(form().wordSpeed->isVisible());
    // Still 300 with two words at a time: T is the time of one word, not of one piece.
    QCOMPARE(form().wordSpeed->text(), "300 words/min");
    form().HScroll1->setValue(100);
    QCOMPARE(form().wordSpeed->text(), "600 words/min");
    QVERIFY(form().speedTips.tip().contains("600 words a minute"));

    // Queued before the closing that asks. The mode and its count have to come back all the same,
    // from the database and not from the profile.
    fx->platform.answers.enqueue(Platform::AnswerNo); // the parameters are not saved
    fx->closeWindow();
    // The profile's bytes are the Parts' alone.
    QCOMPARE(fx->profile("Anna"), profileBefore);
    fx->restart();
    fx->logIn("Anna", true);
    Q_EMIT form().tune->aboutToShow();
    QVERIFY(form().words->isChecked());
    QVERIFY(countAction(form(), 2)->isChecked());
    QVERIFY(form().session.rule().showsWords());
    form().words->trigger(); // off again: chunks
    QVERIFY(!form().session.rule().showsWords());
    QVERIFY(!form().wordSpeed->isVisible());
}

void TestWordMode::theFieldShowsAWordAtATimeOnItsFocalLetter()
{
    logInRegistered();
    turnOn();
    // One line, whatever the amount of symbols.
    form().HScroll2->setValue(100);
    // The height at 100 symbols is the measure; at 20 it must be the same, though the amount would
    // matter for chunks.
    const double height = TwipGeometry::height(form().Text1);
    form().HScroll2->setValue(20);
    QCOMPARE(TwipGeometry::height(form().Text1), height);
    fx->startReading("words.txt", text);
    QVERIFY(form().session.isRunning());
    const QStringList words = {"Alpha", "beta,", "gamma.", "Delta", "extraordinary"};
    // Places count from 0: 1 is the "l" of "Alpha", and 3 is the "r" of "extraordinary".
    const QList<int> focal = {1, 1, 1, 1, 3};
    QPointF point;
    for (int k = 0; k < words.size(); ++k) {
        fx->tick();
        QCOMPARE(word(), words[k]);
        QCOMPARE(form().wordField->focal(), focal[k]);
        QCOMPARE(form().Text1->toPlainText(), QString());
        // The first word gives the point, and the later ones must put their focal letter on the
        // same spot, so that the eye need not move.
        if (k == 0)
            point = form().wordField->focalPoint();
        QCOMPARE(form().wordField->focalPoint(), point);
    }
    // The pause of a sentence's end: longer than a comma's, longer than a plain word's.
    fx->tick(3);
    QCOMPARE(word(), "Last");
    fx->tick();
    fx->tick(); // the end
    QCOMPARE(form().Text1->toPlainText(), "End of text");
    QCOMPARE(word(), QString());

    // A word wider than the field is set smaller to fit it.
    form().wordField->setWord(QString(200, QChar('w')), 4);
    QVERIFY(form().wordField->scale() < 1);
    // The scale is worked out for the word at hand: a short one after the long one is back at full
    // size.
    form().wordField->setWord("short", 1);
    QCOMPARE(form().wordField->scale(), 1.0);
}

void TestWordMode::aStopShowsTheSentenceAroundTheWord()
{
    logInRegistered();
    turnOn();
    fx->startReading("words.txt", text);
    fx->tick(5);
    QCOMPARE(word(), "extraordinary");
    fx->click(form().Label9); // stop
    QVERIFY(!form().session.isRunning());
    QVERIFY(form().sentenceLine->isVisible());
    const QString shown = form().sentenceLine->text();
    // The sentence is shown from its start, with the word that was on the field in bold and in the
    // focal colour.
    QVERIFY2(shown.startsWith("Delta <b><font color=\"#ff0000\">extraordinary</font></b>"),
             qPrintable(shown));
    QVERIFY(shown.endsWith(" words here."));
    // Below the field, so that the line does not cover the word.
    QVERIFY(form().sentenceLine->geometry().top() > form().Text1->geometry().bottom());
    fx->click(form().Label9); // on
    QVERIFY(form().session.isRunning());
    QVERIFY(!form().sentenceLine->isVisible());
    fx->tick();
    QCOMPARE(word(), "words"); // the words read ahead for the sentence come in their turn
}

void TestWordMode::theKeysStepByWordAndToTheSentenceStart()
{
    // Keys go to the widget in focus, which needs an active window. The login comes in between, so
    // the window is made active again after it.
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
    logInRegistered();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
    turnOn();
    fx->startReading("words.txt", text);
    fx->tick(6);
    QCOMPARE(word(), "words");
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fx->form.get();
    QTest::keyClick(target, Qt::Key_Left);
    QCOMPARE(word(), "extraordinary");
    QTest::keyClick(target, Qt::Key_Right);
    QCOMPARE(word(), "words");
    // With Shift the step goes back over two words to "Delta", the start of this sentence, and not
    // to the start of the text.
    QTest::keyClick(target, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(word(), "Delta");
    const int before = form().session.interval();
    QTest::keyClick(target, Qt::Key_Up); // faster, with its note
    QVERIFY(form().session.interval() < before);
    QVERIFY(form().speedNote->isVisible());
    // Worked out from the interval the key left, so the test does not depend on the size of one
    // step.
    QCOMPARE(form().wordSpeed->text(),
             QString("%1 words/min").arg(qRound(60000.0 / form().session.interval())));
}

void TestWordMode::accidentalPlacesEachSentenceAnew()
{
    logInRegistered();
    fx->click(form().Label7); // accidental
    form().HScroll1->setValue(200);
    turnOn();
    // Queued before the start, so that the places are the same at each run; the jump from low to
    // high numbers is there to set the two sentences apart.
    for (double r : {0.1, 0.2, 0.8, 0.9})
        fx->platform.randoms.enqueue(r);
    fx->startReading("words.txt", text);
    fx->tick();
    const QPoint first = form().Text1->pos();
    fx->tick(2); // "beta," and "gamma." stay where the sentence began
    QCOMPARE(form().Text1->pos(), first);
    fx->tick(); // "Delta" begins the next
    QVERIFY(form().Text1->pos() != first);
    const QPoint second = form().Text1->pos();
    fx->tick();
    QCOMPARE(form().Text1->pos(), second);
}

void TestWordMode::theJournalKeepsRunsOfWords()
{
    logInRegistered();
    turnOn(3);
    fx->startReading("words.txt", text);
    // A piece ends with its sentence even when it is not full, so three ticks give 3 + 3 + 1 = 7
    // words and not 9.
    for (int k = 0; k < 3; ++k) {
        form().st.totalTenths += 40;
        fx->tick();
    }
    fx->click(form().Label9); // stop
    QString why;
    std::unique_ptr<JournalStore> store =
        SqlJournalStore::openFile(fx->dataDir() + "velorn.sqlite", why);
    QVERIFY2(store, qPrintable(why));
    const JournalEntries entries =
        store->entriesFor("Anna", {}, {}, why).value_or(JournalEntries());
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries[0].mode, JournalEntry::Mode::Words);
    QCOMPARE(entries[0].symbols, 3); // words a piece
    QCOMPARE(entries[0].words, 7);   // "Alpha beta, gamma." "Delta extraordinary words" "here."
    // The T of one word, as set, and not the 600 ms that three words take.
    QCOMPARE(entries[0].intervalMs, 200);
    QVERIFY(JournalCsv::write(entries).contains(",words,"));
}

void TestWordMode::theFocalColourComesFromThePicker()
{
    logInRegistered();
    turnOn();
    // The pick waits in the queue for the item triggered next. Green is the middle byte, so it
    // reads the same whether red or blue comes first.
    fx->platform.picks.enqueue(ScriptedPlatform::Pick::colour(0x0000FF00)); // green
    form().focalColour->trigger();
    QCOMPARE(form().wordField->focalColour(), QColor(0, 255, 0));
    fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->closeWindow();
    fx->restart();
    fx->logIn("Anna", true);
    Q_EMIT form().tune->aboutToShow();
    QCOMPARE(form().wordField->focalColour(), QColor(0, 255, 0));
}

QTEST_MAIN(TestWordMode)
#include "TestWordMode.moc"
