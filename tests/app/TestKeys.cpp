// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "app/Form2.h"
#include "journal/JournalRecorder.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/PassingNote.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <limits>

// Sends Space, F1 and the arrow keys to a main window and checks which part of it answers. Every
// test gets a fresh window from init(), not yet logged in; most then log in, set the bars, write
// and choose a text, place the focus and call press(). Space has to switch the reading on and off
// wherever the focus is, except in a box that takes typing, and the arrows steer a running reading
// but belong to the lists at rest. Results are read from the session, the captions and the
// journal, and fx->tick() moves the reading on without waiting for the clock.
class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs init() and cleanup() around every test function, and once per row where a
    // _data() function supplies rows, so no row sees the window of the one before.
    void init();
    void cleanup();
    void spaceStartsAndStopsReading_data();
    void spaceStartsAndStopsReading();
    void spaceStopsAccidentalReading();
    void spaceWithoutATextAsksForOne();
    void theEntryBoxesKeepTheirSpace();
    void theNameBoxKeepsItsSpace();
    void f1OpensTheHelp();
    void arrowsSteerTheReading_data();
    void arrowsSteerTheReading();
    void upAndDownTellTheTimeBesideTheField_data();
    void upAndDownTellTheTimeBesideTheField();
    void theArrowsCountEachPlaceOnce();
    void arrowsAtRestAreTheLists();
    void spaceStopsAfterEnterInABox();

private:
    // Dereferences fx, so it is valid only between init() and cleanup().
    Form1& form() { return *fx->form; }
    // Looks up the focus anew at every call. If the previous key moved the focus, the next one
    // goes where a user's key would go, not to the widget the test chose at first. Without any
    // focus widget the window itself gets the key.
    void press(Qt::Key key)
    {
        QWidget* target =
            QApplication::focusWidget() ? QApplication::focusWidget() : fx->form.get();
        QTest::keyClick(target, key);
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestKeys::init()
{
    fx = std::make_unique<MainWindowFixture>();
    form().activateWindow();
    // Focus takes effect only in an active window. Were the test to go on earlier, focusWidget()
    // could be null and press() would send its keys to the window instead of the widget under
    // test.
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
}

void TestKeys::cleanup()
{
    fx.reset();
}

void TestKeys::spaceStartsAndStopsReading_data()
{
    // Holds object names, which the tests look up with findChild(). The result is used unchecked,
    // so a row must name a widget that exists.
    QTest::addColumn<QString>("focus");
    QTest::newRow("the reading field") << "Text1";
    QTest::newRow("the file list") << "File1";
    QTest::newRow("the time bar") << "HScroll1";
}

void TestKeys::spaceStartsAndStopsReading()
{
    QFETCH(QString, focus);
    fx->logIn();
    // The login draws this number at random from 1 to 50, so it has to be overwritten after
    // logIn(). The largest int takes the chance out of the run.
    form().st.bannerDue = std::numeric_limits<int>::max();
    // The longest time the bar allows, five seconds. The text has 34 characters and fits into one
    // chunk of 45, so a short time could end the reading before the second Space arrives.
    form().HScroll1->setValue(5000);
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    form().findChild<QWidget*>(focus)->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().Label9->caption(), "Остановить считывание");
    press(Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().Label9->caption(), "Начать считывание");
}

void TestKeys::arrowsSteerTheReading_data()
{
    // Shares the three rows of the Space test: the arrows too must work from the field, the file
    // list and the time bar, although the last two have a use of their own for arrow keys.
    spaceStartsAndStopsReading_data();
}

// Up and Down change the time by about a twentieth, Left and Right step through the chunks;
// the reading goes on all the while.
void TestKeys::arrowsSteerTheReading()
{
    QFETCH(QString, focus);
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    form().HScroll1->setValue(3000);
    // 40 times 34 characters make 1360, some thirty chunks of 45, so the few steps below stay well
    // clear of the end.
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(40));
    fx->chooseText("a.txt");
    form().findChild<QWidget*>(focus)->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().session.isRunning());
    press(Qt::Key_Up);
    // Up divides the time by 1.05 and rounds: 3000 / 1.05 = 2857, then 2857 / 1.05 = 2721. Down
    // multiplies, 2721 * 1.05 = 2857, and so returns to the earlier value.
    QCOMPARE(form().session.chunkInterval(), 2857);
    press(Qt::Key_Up);
    QCOMPARE(form().session.chunkInterval(), 2721);
    press(Qt::Key_Down);
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().session.chunkInterval(), 2857);
    // The bar, the label, the entry box and the stored time for the fixed position must all follow
    // the key, or the next start would show one time and use another.
    QCOMPARE(form().HScroll1->value(), 2857);
    QCOMPARE(form().Label6->caption(), "2857");
    QCOMPARE(form().Text4->text(), "2857");
    QCOMPARE(form().session.interval(false), 2857);

    press(Qt::Key_Right);
    const QString first = form().Text1->text();
    QVERIFY(first.startsWith("one "));
    press(Qt::Key_Right);
    const QString second = form().Text1->text();
    QVERIFY(second != first);
    press(Qt::Key_Left);
    QCOMPARE(form().Text1->text(), first);
    QVERIFY(form().session.isRunning());
    // The timer goes on from the chunk the arrows left on show: after Left went back to the first,
    // the tick brings the second again, not the third.
    fx->tick();
    QCOMPARE(form().Text1->text(), second);
    fx->tick();
    QVERIFY(form().Text1->text() != second);
}

void TestKeys::upAndDownTellTheTimeBesideTheField_data()
{
    // The rows also pin the Russian plural, which changes with the number: 1324 takes "слова",
    // 1459 takes "слов".
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("slower");
    QTest::addColumn<QString>("faster");
    // 45 characters, words of 34 / 7 characters with their blanks.
    QTest::newRow("Russian") << false << "420 мс · 1324 слова в минуту"
                             << "381 мс · 1459 слов в минуту";
    // A chunk of 45 characters holds 45 * 7 / 34 = 9.26 words. At 420 ms there are 142.9 chunks a
    // minute, which gives 1324 words; at 381 ms there are 157.5, which gives 1459.
    QTest::newRow("English") << true << "420 ms · 1324 words a minute"
                             << "381 ms · 1459 words a minute";
}

// The panels are hidden while reading: the new time and its speed show beside the field for a
// moment, in the field's colours, and go by themselves, the keyboard left where it was.
void TestKeys::upAndDownTellTheTimeBesideTheField()
{
    QFETCH(bool, english);
    QFETCH(QString, slower);
    QFETCH(QString, faster);
    fx->logIn("Anna", english);
    form().st.bannerDue = std::numeric_limits<int>::max();
    form().HScroll1->setValue(400);
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(40));
    fx->chooseText("a.txt");
    // ControlColours keeps red in the lowest byte: 0x00203040 is red 0x40, green 0x30, blue 0x20,
    // hence the reversed order in the QColor values expected below.
    ControlColours::setBackColour(form().Text1, 0x00203040);
    ControlColours::setTextColour(form().Text1, 0x00E0F0FF);
    form().File1->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().session.isRunning());
    // Taken after the start, so that only a change of focus caused by the note itself would fail
    // the later comparison.
    QWidget* focus = QApplication::focusWidget();
    PassingNote* shown = form().speedNote;
    QVERIFY(shown->isHidden());

    press(Qt::Key_Down);
    QCOMPARE(form().session.interval(), 420);
    QCOMPARE(form().session.symbols(), 45);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), slower);
    QCOMPARE(shown->accessibleName(), shown->text());
    QCOMPARE(QApplication::focusWidget(), focus);
    QVERIFY(form().session.isRunning());
    // Beside the field, on the window, in the field's own colours.
    QVERIFY(!shown->geometry().intersects(form().Text1->geometry()));
    QVERIFY(form().surface->rect().contains(shown->geometry()));
    QCOMPARE(shown->palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));
    QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(0xFF, 0xF0, 0xE0));
    QCOMPARE(shown->timer().interval(), SpeedTips::noteMs);

    press(Qt::Key_Up);
    press(Qt::Key_Up);
    // Two steps up from 420: 420 / 1.05 = 400, then 400 / 1.05 = 381.
    QCOMPARE(form().session.interval(), 381);
    QCOMPARE(shown->text(), faster);
    // The note's own timer runs in real time here; five times its length leaves room for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(shown->isHidden(), 5 * SpeedTips::noteMs);
    QVERIFY(form().session.isRunning());

    // A stop brings back the panels, which tell the time themselves.
    press(Qt::Key_Up);
    QVERIFY(shown->isVisible());
    // There is no wait between the stop and the check, so it is the stop that has to hide the
    // note, not its timer.
    press(Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
    QVERIFY(shown->isHidden());
}

// A text read to its end with the arrows counts its own words and characters, and no faster than
// its amount and time allow, however often a chunk was shown again or cut short.
void TestKeys::theArrowsCountEachPlaceOnce()
{
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    form().HScroll1->setValue(5000);
    form().HScroll2->setValue(20);
    // Each repeat is 20 characters, just the amount set above, and the Russian tail adds 17. That
    // makes 97 characters but 108 bytes in UTF-8, so counting bytes would be noticed.
    const QByteArray text = QByteArray("aaaa bbbb cccc dddd ").repeated(4) + "Вот и всё, друг. ";
    fx->writeText("a.txt", text);
    fx->chooseText("a.txt");
    form().Text1->setFocus();
    press(Qt::Key_Space);
    // A tenth of the reading timer for every 100 ms, as it counts them.
    const auto wait = [this](int tenths) {
        for (int i = 0; i < tenths; ++i) {
            form().statistics.Timer2Timer();
            form().statistics.Timer3Timer();
        }
    };
    // A dot lets a chunk stand for its full 50 tenths and then ticks; R and L press an arrow after
    // 3 tenths, which cuts the chunk short. Going back with L shows chunks again that must not be
    // counted twice.
    for (const char key : QByteArray("RRL.RRLL.RRR")) {
        // The keys may reach the end of the text before the string is used up, and at rest the
        // arrows no longer steer the reading.
        if (!form().session.isRunning())
            break;
        if (key == '.') {
            wait(50);
            fx->tick();
        } else {
            wait(3);
            press(key == 'L' ? Qt::Key_Left : Qt::Key_Right);
        }
    }
    // Reads whatever is left. The limit of 20 turns a reading that never ends into a failed
    // comparison below instead of a hang.
    for (int k = 0; k < 20 && form().session.isRunning(); ++k) {
        wait(50);
        fx->tick();
    }
    QCOMPARE(form().Text1->toPlainText(), "Конец");
    const JournalEntries entries = form().journal.entries();
    QCOMPARE(entries.size(), 1);
    const QString own = QString::fromUtf8(text);
    QCOMPARE(entries[0].words, JournalRecorder::wordsIn(own));
    QCOMPARE(entries[0].chars, JournalRecorder::charsIn(own));
    // The characters divided by 20 per chunk, times 5000 ms, may not exceed the time counted,
    // written without division. A count of 97, for example, needs 485000 <= 2000 * tenths, so at
    // least 243 tenths.
    QVERIFY(entries[0].chars * 5000 <= 20 * entries[0].tenths * 100);
}

void TestKeys::arrowsAtRestAreTheLists()
{
    fx->logIn();
    fx->writeText("a.txt", "one two ");
    fx->writeText("b.txt", "three four ");
    fx->chooseText("a.txt");
    // With the list in focus and no reading running, Up and Down select a neighbouring file and
    // must leave the time bar alone.
    form().File1->setFocus();
    const int interval = form().HScroll1->value();
    press(Qt::Key_Down);
    QCOMPARE(form().chooser.selectedFileName(), "b.txt");
    press(Qt::Key_Up);
    QCOMPARE(form().chooser.selectedFileName(), "a.txt");
    QCOMPARE(form().HScroll1->value(), interval);
    QVERIFY(!form().session.isRunning());
}

// Enter in a box starts reading and closes the box: Space then is the switch's again.
void TestKeys::spaceStopsAfterEnterInABox()
{
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(40));
    fx->chooseText("a.txt");
    fx->click(form().Label6);
    QTest::keyClicks(form().Text4, "3000");
    QTest::keyClick(form().Text4, Qt::Key_Return);
    QVERIFY(form().session.isRunning());
    // press() follows the focus. Had the box kept it after Enter, this Space would be typed into
    // the box and the reading would go on.
    press(Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
}

void TestKeys::spaceStopsAccidentalReading()
{
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    fx->click(form().Label7);
    // Set after the click on Label7, because the fixed and the accidental position keep separate
    // times, 100 and 300 by default.
    form().HScroll1->setValue(5000);
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    form().Text1->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().session.isRunning());
    // The switch is hidden during this kind of reading and cannot be clicked, which leaves Space
    // to stop it. The stop must bring the switch back with its starting caption.
    QVERIFY(form().Label9->isHidden());
    press(Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Label9->isHidden());
    QCOMPARE(form().Label9->caption(), "Начать считывание");
    press(Qt::Key_Space);
    QVERIFY(form().session.isRunning());
}

void TestKeys::spaceWithoutATextAsksForOne()
{
    fx->logIn();
    form().Text1->setFocus();
    press(Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().Text1->toPlainText(), "Выберите текстовый файл");
}

void TestKeys::theEntryBoxesKeepTheirSpace()
{
    fx->logIn();
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    fx->click(form().Frame4);
    for (QLineEdit* box : {form().Text2, form().Text4}) {
        // A hidden widget does not receive the focus, so the box is shown first. setText() then
        // leaves the cursor at the end with nothing selected, which is why the blank is expected
        // after "12".
        box->setVisible(true);
        box->setFocus();
        box->setText("12");
        press(Qt::Key_Space);
        QCOMPARE(box->text(), "12 ");
        QVERIFY(!form().session.isRunning());
    }
}

void TestKeys::theNameBoxKeepsItsSpace()
{
    // No login here: once a language is chosen the reading field takes the user's name, and a
    // blank is part of a name.
    fx->click(form().Label12);
    form().Text1->setFocus();
    MainWindowFixture::type(form().Text1, "Anna");
    press(Qt::Key_Space);
    QCOMPARE(form().Text1->toPlainText(), "Anna ");
    QVERIFY(!form().st.loggedIn);
}

void TestKeys::f1OpensTheHelp()
{
    press(Qt::Key_F1);
    QVERIFY(form().windows.form2());
    QVERIFY(form().windows.form2()->isVisible());
    // The main window stays disabled as long as the help is open.
    QVERIFY(!form().isEnabled());
}

QTEST_MAIN(TestKeys)
#include "TestKeys.moc"
