// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "profile/ProfileRecord.h"
#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Follows a user from the name prompt to a second run of the program. Typing in the reading field
// edits the name until Enter completes the login, which sets the bars, the session, the colours
// and the number for the banner. Each fixture keeps its own profiles, scripted answers and random
// numbers. Where two runs are needed, a test therefore makes two fixtures and carries the profile
// over with profile() and putProfile() before the second login.
class TestLogin : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysBeforeEnterEditTheName();
    void newUserGetsTheDefaults();
    void enterAfterTheLoginDoesNothing();
    void storedAmountAboveTheBarIsLowered();
    void bannerDueFromOneToFifty_data();
    void bannerDueFromOneToFifty();
    void nextRunOffersToContinue();
};

void TestLogin::keysBeforeEnterEditTheName()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    fx.click(f.Label12);
    f.Text1->setFocus();
    MainWindowFixture::type(f.Text1, "Annx");
    // Removes the wrong letter: "Annx" becomes "Ann", and the "a" typed next makes it "Anna".
    QTest::keyClick(f.Text1, Qt::Key_Backspace);
    MainWindowFixture::type(f.Text1, "a");
    QCOMPARE(f.Text1->text(), QStringLiteral("Anna"));
    QVERIFY(!f.st.loggedIn);
    QCOMPARE(f.Label1->caption(), QStringLiteral("2"));
    // This is the Enter of the number pad; the Return key is a separate key code in Qt and is used
    // further down.
    QTest::keyClick(f.Text1, Qt::Key_Enter);
    QCOMPARE(f.st.userName, QStringLiteral("Anna"));
    QVERIFY(f.st.loggedIn);
}

void TestLogin::newUserGetsTheDefaults()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    Form1& f = *fx.form;
    QVERIFY(f.st.isNewUser);
    // The login alone writes no file for a new user.
    QVERIFY(!fx.hasProfile("Anna"));
    // false asks for the values of the fixed position, true for those of the accidental one. The
    // bars checked below show the fixed pair, 100 and 45.
    QCOMPARE(f.session.interval(false), 100);
    QCOMPARE(f.session.symbols(false), 45);
    QCOMPARE(f.session.interval(true), 300);
    QCOMPARE(f.session.symbols(true), 30);
    QCOMPARE(f.placement.saved().randomSymbols, 30);
    QCOMPARE(f.Text1->font().pointSize(), 12);
    QCOMPARE(f.HScroll1->minimum(), 10);
    QCOMPARE(f.HScroll1->maximum(), 5000);
    QCOMPARE(f.HScroll1->value(), 100);
    QCOMPARE(f.HScroll1->pageStep(), 10);
    QCOMPARE(f.HScroll2->minimum(), 10);
    QCOMPARE(f.HScroll2->pageStep(), 20);
    QCOMPARE(f.HScroll2->value(), 45);
    QCOMPARE(f.session.chunkInterval(), 100);
    QCOMPARE(f.profile.loadedSettings().fixedInterval, 100);
    QCOMPARE(f.profile.loadedSettings().fixedSymbols, 45);
    QVERIFY(f.st.uiReady && f.st.loggedIn && !f.st.savePromptShown);
    QCOMPARE(f.Label1->caption(), QStringLiteral("3"));

    // The reading field: locked, empty, draggable, no caret.
    QVERIFY(f.Label18->isHidden());
    QVERIFY(f.Text1->isReadOnly());
    QVERIFY(f.Text1->text().isEmpty());
    // In a scrolling text widget the mouse is over the viewport, so that is where the cursor shape
    // is looked up.
    QCOMPARE(f.Text1->viewport()->cursor().shape(), Qt::SizeAllCursor);
    QCOMPARE(f.Text1->cursorWidth(), 0);
    for (QWidget* w : std::initializer_list<QWidget*>{f.Frame1, f.Frame2, f.Frame3, f.Frame4,
                                                      f.Frame5, f.Frame6, f.Label9, f.Label7})
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));

    // The design colours passed on to the groups.
    const QColor hint(0x80, 0x00, 0x40);
    // The same colour as hint in the other byte order: ControlColours has blue in the third byte
    // and red in the lowest, so 0x00400080 is red 0x80, blue 0x40.
    QCOMPARE(ControlColours::textColour(f.Frame1), 0x00400080);
    QCOMPARE(f.Frame3->palette().color(QPalette::WindowText), hint);
    QCOMPARE(f.Label14->palette().color(QPalette::WindowText), hint);
    QCOMPARE(ControlColours::textColour(f.Label3), ControlColours::windowText);
    QCOMPARE(ControlColours::textColour(f.Label20), ControlColours::windowText);
    QCOMPARE(f.Frame2->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.profile.loadedSettings().file1Text, ControlColours::textColour(f.File1));
}

void TestLogin::enterAfterTheLoginDoesNothing()
{
    MainWindowFixture fx;
    fx.logIn("Anna");
    Form1& f = *fx.form;
    // 500 letters are more than ten chunks of 45, so the reading is still under way after one
    // tick.
    fx.startReading("a.txt", QByteArray(500, 'a'));
    QVERIFY(f.session.isRunning());
    fx.tick();
    const QString shown = f.Text1->text();
    f.Text1->setFocus();
    QTest::keyClick(f.Text1, Qt::Key_Return);
    MainWindowFixture::type(f.Text1, "x");
    QCOMPARE(f.Text1->text(), shown);
    QCOMPARE(f.st.userName, QStringLiteral("Anna"));
    QVERIFY(f.session.isRunning());
    QCOMPARE(f.Label1->caption(), QStringLiteral("3"));
}

void TestLogin::storedAmountAboveTheBarIsLowered()
{
    using namespace ProfileRecord;
    MainWindowFixture fx({800, 600});
    // The top of the amount bar depends on the size given to the fixture: 800 by 600 allows 900
    // symbols.
    QCOMPARE(fx.form->HScroll2->maximum(), 900);
    // A registered user's file from a larger screen: 1200 symbols.
    MainWindowFixture big;
    big.logIn("Anna");
    // Goes straight to the session and not through the bar, and hands the present interval back so
    // that only the amount changes.
    big.form->session.setValues(false, 1200, big.form->session.interval(false));
    big.form->profile.DataRecordWrite();
    // Must come before the login below, which is what reads the profile and lowers 1200 to this
    // bar's 900.
    fx.putProfile("Anna", big.profile("Anna"));

    fx.logIn("Anna");
    QVERIFY(!fx.form->st.isNewUser);
    QCOMPARE(fx.form->session.symbols(false), 900);
    QCOMPARE(fx.form->HScroll2->value(), 900);
    QCOMPARE(fx.form->profile.loadedSettings().fixedSymbols, 900);
}

void TestLogin::bannerDueFromOneToFifty_data()
{
    QTest::addColumn<double>("random");
    QTest::addColumn<int>("due");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("0.5") << 0.5 << 26;
    // The number is the whole part of random * 50, plus 1: 0.5 gives 26, and 0.99999999 gives 49 +
    // 1 = 50, so 51 is never reached.
    QTest::newRow("just below 1") << 0.99999999 << 50;
}

void TestLogin::bannerDueFromOneToFifty()
{
    QFETCH(double, random);
    QFETCH(int, due);
    MainWindowFixture fx;
    // Queued before logIn(), because the login itself draws the number.
    fx.platform.randoms.enqueue(random);
    fx.logIn("Anna");
    QCOMPARE(fx.platform.reseeds, 1);
    QCOMPARE(fx.form->st.bannerDue, due);
}

// A whole day of use: register after reading, then the next run offers to go on from there.
void TestLogin::nextRunOffersToContinue()
{
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "word ";
    MainWindowFixture first;
    first.logIn("Anna", true);
    first.startReading("book.txt", text);
    // 40 words of five characters make 200. Two chunks of at most 45 leave the reading in the
    // middle, so there is a place to come back to.
    first.tick(2);
    // The answer has to be waiting before the window closes, since the question comes up during
    // the closing.
    first.platform.answers.enqueue(Platform::AnswerYes);
    first.closeWindow();
    QCOMPARE(first.platform.boxes.size(), 1);
    QCOMPARE(first.platform.boxes[0].text, QStringLiteral("Register user  <<<  Anna  >>>  ?"));
    QCOMPARE(first.platform.ended, 1);
    QVERIFY(first.form->isHidden());
    const double percent = first.form->session.percentRead();
    QVERIFY(percent > 0);

    MainWindowFixture second;
    second.putProfile("Anna", first.profile("Anna"));
    second.logIn("Anna", true);
    QVERIFY(!second.form->st.isNewUser);
    // The place read must survive being written to the profile and loaded again.
    QCOMPARE(second.form->st.savedPercent, percent);
    second.writeText("book.txt", text);
    second.chooseText("book.txt");
    // Answering No is enough here: the test looks at the question, not at what follows from it.
    second.platform.answers.enqueue(Platform::AnswerNo);
    second.click(second.form->Label9);
    QCOMPARE(second.platform.boxes.size(), 1);
    QVERIFY(second.platform.boxes[0].text.startsWith("Continue reading  <<  book  >>  ?"));
}

QTEST_MAIN(TestLogin)
#include "TestLogin.moc"
