// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "app/Form2.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <limits>

// Sends real key events to the main window and checks where Space, the arrows, Enter and F1 take
// effect: on the reading switch, the time bar, the chunks, a list or an entry box. init() builds a
// fresh fixture before each test and data row and cleanup() drops it, so no login or chosen file
// carries over. The keys mostly go through press(), which aims at the focused widget, so a test
// settles the focus first and then judges by Timer1, the captions and the text shown.
class TestKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    void arrowsAtRestAreTheLists();
    void spaceStopsAfterEnterInABox();

private:
    Form1& form() { return *fx->form; }
    void press(Qt::Key key)
    {
        // The focus is looked up anew for each key, because an earlier key may have moved it. With
        // nothing focused the key goes to the main window.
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
    // QApplication::focusWidget() is null until one of the application's windows is active, so the
    // tests must not start sending keys before that.
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
}

void TestKeys::cleanup()
{
    fx.reset();
}

void TestKeys::spaceStartsAndStopsReading_data()
{
    // Holds an object name, which the tests resolve with findChild().
    QTest::addColumn<QString>("focus");
    QTest::newRow("the reading field") << "Text1";
    QTest::newRow("the file list") << "File1";
    QTest::newRow("the time bar") << "HScroll1";
}

void TestKeys::spaceStartsAndStopsReading()
{
    QFETCH(QString, focus);
    fx->logIn();
    // The login draws a small bannerDue, so this must follow logIn(). The largest int keeps the
    // banner from breaking into the reading.
    form().st.bannerDue = std::numeric_limits<int>::max();
    // At 5000 ms the real timer does not fire between two key presses.
    form().HScroll1->setValue(5000);
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    form().findChild<QWidget*>(focus)->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().Timer1->isActive());
    QCOMPARE(form().Label9->caption(), "Остановить считывание");
    press(Qt::Key_Space);
    QVERIFY(!form().Timer1->isActive());
    QCOMPARE(form().Label9->caption(), "Начать считывание");
}

void TestKeys::arrowsSteerTheReading_data()
{
    spaceStartsAndStopsReading_data();
}

// Up and Down change the time by a step of its bar, Left and Right step through the chunks;
// the reading goes on all the while.
void TestKeys::arrowsSteerTheReading()
{
    QFETCH(QString, focus);
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    form().HScroll1->setValue(3000);
    // 34 characters repeated 40 times make 1360, so the text cannot run out during the few steps
    // below.
    fx->writeText("a.txt", QByteArray("one two three four five six seven ").repeated(40));
    fx->chooseText("a.txt");
    form().findChild<QWidget*>(focus)->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().Timer1->isActive());
    const int step = form().HScroll1->singleStep();
    // Up shortens the time and Down lengthens it: two steps off and one back on leave 3000 - step,
    // which timer, bar, label and session must all agree on.
    press(Qt::Key_Up);
    press(Qt::Key_Up);
    press(Qt::Key_Down);
    QVERIFY(form().Timer1->isActive());
    QCOMPARE(form().Timer1->interval(), 3000 - step);
    QCOMPARE(form().HScroll1->value(), 3000 - step);
    QCOMPARE(form().Label6->caption(), QString::number(3000 - step));
    QCOMPARE(form().session.interval(false), 3000 - step);

    // No tick has run yet, so the first Right brings up the opening chunk, not the second.
    press(Qt::Key_Right);
    const QString first = form().Text1->text();
    QVERIFY(first.startsWith("one "));
    press(Qt::Key_Right);
    const QString second = form().Text1->text();
    QVERIFY(second != first);
    press(Qt::Key_Left);
    QCOMPARE(form().Text1->text(), first);
    QVERIFY(form().Timer1->isActive());
    // After Left the reading continues from the chunk on show: the next tick brings the second
    // chunk again and the one after it moves past that.
    fx->tick();
    QCOMPARE(form().Text1->text(), second);
    fx->tick();
    QVERIFY(form().Text1->text() != second);
}

void TestKeys::arrowsAtRestAreTheLists()
{
    fx->logIn();
    fx->writeText("a.txt", "one two ");
    fx->writeText("b.txt", "three four ");
    fx->chooseText("a.txt");
    form().File1->setFocus();
    const int interval = form().HScroll1->value();
    // The time bar must stay untouched here; only during reading do Up and Down belong to it.
    press(Qt::Key_Down);
    QCOMPARE(form().chooser.selectedFileName(), "b.txt");
    press(Qt::Key_Up);
    QCOMPARE(form().chooser.selectedFileName(), "a.txt");
    QCOMPARE(form().HScroll1->value(), interval);
    QVERIFY(!form().Timer1->isActive());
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
    QVERIFY(form().Timer1->isActive());
    // Enter was sent to Text4 directly, but this key goes through press() and so lands wherever
    // Enter left the focus.
    press(Qt::Key_Space);
    QVERIFY(!form().Timer1->isActive());
}

void TestKeys::spaceStopsAccidentalReading()
{
    fx->logIn();
    form().st.bannerDue = std::numeric_limits<int>::max();
    fx->click(form().Label7);
    form().HScroll1->setValue(5000);
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    form().Text1->setFocus();
    press(Qt::Key_Space);
    QVERIFY(form().Timer1->isActive());
    // With the text at a random position the switch is hidden while reading, so Space has to stop
    // it and bring the label back.
    QVERIFY(form().Label9->isHidden());
    press(Qt::Key_Space);
    QVERIFY(!form().Timer1->isActive());
    QVERIFY(!form().Label9->isHidden());
    QCOMPARE(form().Label9->caption(), "Начать считывание");
    press(Qt::Key_Space);
    QVERIFY(form().Timer1->isActive());
}

void TestKeys::spaceWithoutATextAsksForOne()
{
    fx->logIn();
    form().Text1->setFocus();
    press(Qt::Key_Space);
    QVERIFY(!form().Timer1->isActive());
    QCOMPARE(form().Text1->toPlainText(), "Выберите текстовый файл");
}

void TestKeys::theEntryBoxesKeepTheirSpace()
{
    fx->logIn();
    fx->writeText("a.txt", "one two three four five six seven ");
    fx->chooseText("a.txt");
    fx->click(form().Frame4);
    for (QLineEdit* box : {form().Text2, form().Text4}) {
        // A hidden widget cannot receive key input, so without this Space would land elsewhere.
        box->setVisible(true);
        box->setFocus();
        // setText() leaves the cursor at the end, hence "12 " and not " 12".
        box->setText("12");
        press(Qt::Key_Space);
        QCOMPARE(box->text(), "12 ");
        QVERIFY(!form().Timer1->isActive());
    }
}

void TestKeys::theNameBoxKeepsItsSpace()
{
    fx->click(form().Label12);
    form().Text1->setFocus();
    MainWindowFixture::type(form().Text1, "Anna");
    press(Qt::Key_Space);
    // Text1 serves as the name box until the login, so Space is still an ordinary character here.
    QCOMPARE(form().Text1->toPlainText(), "Anna ");
    QVERIFY(!form().st.loggedIn);
}

void TestKeys::f1OpensTheHelp()
{
    press(Qt::Key_F1);
    QVERIFY(form().windows.form2());
    QVERIFY(form().windows.form2()->isVisible());
    QVERIFY(!form().isEnabled());
}

QTEST_MAIN(TestKeys)
#include "TestKeys.moc"
