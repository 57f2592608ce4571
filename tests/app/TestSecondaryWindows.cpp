// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "BuildSettings.h"
#include "app/Form2.h"
#include "online/Form3.h"
#include "online/Form4.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>

namespace {
// The line has 65 characters, so forty copies make 2600. A text of this length is still being read
// after the few ticks that the tests make, so a stopped session means a pause and not the end of
// the text.
const QByteArray longText =
    QStringLiteral("Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный. ")
        .repeated(40)
        .toUtf8();

// The width a line of the help text takes in its box, tabs at the box's tab stops.
double lineWidth(const QPlainTextEdit* box, const QString& line)
{
    // The metrics are the floating-point kind, so that rounding does not add up over a long line.
    const QFontMetricsF m(box->font());
    const double tab = box->tabStopDistance();
    const QStringList parts = line.split('\t');
    double x = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A tab moves on to the next stop, even from a position that is already on one. With stops
        // every 80 pixels, x = 95 gives floor(1.19) + 1 = 2 and so 160, and x = 80 gives 160 as
        // well. A line that begins with a tab has an empty first part and starts at 80.
        if (i > 0)
            x = (std::floor(x / tab) + 1) * tab;
        x += m.horizontalAdvance(parts[i]);
    }
    return x;
}
} // namespace

// Every row of every test gets a main window of its own from init and loses it in cleanup, so no
// test sees the state another one left. The tests open the help, the update-check settings or the
// banner over it and check both windows before, during and after. Qt Test pairs a slot with the
// slot of the same name ending in _data, so the two must be renamed together.
class TestSecondaryWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void helpDuringReadingPausesAndHidesEverything();
    void closingHelpGivesBackTheStage_data();
    void closingHelpGivesBackTheStage();
    void helpOpensFromItsDesignStateEachTime();
    void helpWindowIsLaidOutForTheScreen_data();
    void helpWindowIsLaidOutForTheScreen();
    void helpTextsBeginAndEndAsDesignedAndFitTheBox_data();
    void helpTextsBeginAndEndAsDesignedAndFitTheBox();
    void bothHelpTextsWhicheverLanguageIsChosen_data();
    void bothHelpTextsWhicheverLanguageIsChosen();
    void aboutPausesReadingWhileItIsOpen_data();
    void aboutPausesReadingWhileItIsOpen();
    void ownedByTheMainWindowAndModalToIt_data();
    void ownedByTheMainWindowAndModalToIt();
    void activatingTheMainWindowGivesTheInputBack_data();
    void activatingTheMainWindowGivesTheInputBack();
    void minimisedAloneItComesBack_data();
    void minimisedAloneItComesBack();
    void restoreWithAWindowOpenKeepsTheElementsHidden_data();
    void restoreWithAWindowOpenKeepsTheElementsHidden();
    void closeRequestWhileAWindowIsOpenIsIgnored_data();
    void closeRequestWhileAWindowIsOpenIsIgnored();
    void restoreOnAnotherScreenShowsTheValuesAgain();

private:
    // The reference is good only as long as the current fixture. helpWindowIsLaidOutForTheScreen
    // replaces the fixture, so nothing taken from form() may be kept across that.
    Form1& form() { return *fx->form; }
    // Asks the main window afresh on each call and gives null once the help is closed, which is
    // how the tests see that it has gone.
    Form2* help() { return form().windows.form2(); }
    // Escape in the help text, as the reader closes the window.
    void pressEscape()
    {
        // Activation arrives through the event loop. Before it, focusWidget() could be null or
        // belong to the main window, and the key would miss the help text.
        QTRY_VERIFY(help()->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help());
    }
    // Logs in, starts reading and opens the secondary window of the row: "help", "settings" or
    // "banner"; the banner's own timer is left to the test.
    SecondaryWindow* openDuringReading(const QString& which);
    // The rows shared by the tests that must hold for each of the three windows.
    static void windowRows();
    std::unique_ptr<MainWindowFixture> fx;
};

void TestSecondaryWindows::windowRows()
{
    // QFETCH looks the column up by this name, so it must match the variable "which" in the tests.
    QTest::addColumn<QString>("which");
    QTest::newRow("help") << "help";
    // The row name is only what the test log shows; openDuringReading compares the value
    // "settings".
    QTest::newRow("update-check settings") << "settings";
    QTest::newRow("banner") << "banner";
}

// Returns the window that is open at the end, or null if the reading did not start or nothing
// opened. Callers check for null before they use it.
SecondaryWindow* TestSecondaryWindows::openDuringReading(const QString& which)
{
    fx->logIn();
    // Set before the reading starts, so that the long interval already holds for the first step
    // and the real timer does not move the text during the test.
    form().HScroll1->setValue(5000);
    // Puts the banner's due mark far off, so that it does not open by itself over the window of
    // the row.
    form().st.bannerDue = 1000000;
    fx->startReading("frost.txt", longText);
    // QVERIFY returns without a value and cannot stand in a function that returns a pointer. The
    // null carries the failure to the QVERIFY(w) in the caller.
    if (!form().session.isRunning())
        return nullptr;
    if (which == "help")
        form().help->trigger();
    else if (which == "settings")
        form().updchk->trigger();
    else
        form().windows.ShowBanner();
    // Does nothing for the other two rows, where form3() is null. For the banner an interval of
    // one hour means its timer does not fire during a test; the tests call Timer1Timer themselves.
    if (Form3* banner = form().windows.form3())
        banner->Timer1->setInterval(std::chrono::hours(1));
    return form().windows.openWindow();
}

void TestSecondaryWindows::init()
{
    // The banner shows only with a sponsor site.
    qputenv("VELORN_SPONSOR_URL", "sponsors.example.org");
    // Built after the variable is set, so the window finds the site whether it looks for it at the
    // start or later. It runs before each data row, not just once for each test.
    fx = std::make_unique<MainWindowFixture>();
}

void TestSecondaryWindows::cleanup()
{
    // The window goes before the variable changes, so it runs with one value for its whole life.
    fx.reset();
    qputenv("VELORN_SPONSOR_URL", "");
}

// Follows one reading through three states: running, paused under the help window, and running
// again. Each thing checked as hidden in the middle is checked as visible at the end.
void TestSecondaryWindows::helpDuringReadingPausesAndHidesEverything()
{
    fx->logIn();
    form().HScroll1->setValue(5000); // the real timer stays out of the way
    fx->startReading("frost.txt", longText);
    fx->tick(2);
    // Kept for the last check. After the help is closed, one more tick must give a larger value,
    // which a reading begun again from the start would not reach.
    const double percent = form().session.percentRead();
    QVERIFY(form().session.isRunning());

    form().help->trigger();
    QVERIFY(help());
    QVERIFY(help()->isVisible());
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().isEnabled());
    QVERIFY(help()->isEnabled());
    QVERIFY(!form().Text1->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label7, form().Label9})
        QVERIFY(!w->isVisible());
    for (Panel* p : form().frames())
        QVERIFY(!p->isVisible());
    QVERIFY(help()->Text1->isVisible());
    QVERIFY(!help()->Text2->isVisible());
    COMPARE_TEXT(help()->windowTitle(), QStringLiteral("Справка"));
    // Waits for the activation first, because the focus widget checked next is that of the active
    // window.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(help()));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help()->Text1));
    // Logged in: no caret in the help text, as in the reading field.
    QCOMPARE(help()->Text1->cursorWidth(), 0);

    pressEscape();
    QVERIFY(form().isEnabled());
    QVERIFY(form().session.isRunning());
    // A pause reason left behind would stop the reading later, although it runs at this moment.
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Drag));
    QVERIFY(form().Text1->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label7, form().Label9})
        QVERIFY(w->isVisible());
    for (Panel* p : form().frames())
        QVERIFY(p->isVisible());
    // The tick is made by hand, since the interval of 5000 is too long to wait for.
    fx->tick();
    QVERIFY(form().session.percentRead() > percent); // the reading goes on from where it stopped
}

void TestSecondaryWindows::closingHelpGivesBackTheStage_data()
{
    QTest::addColumn<int>("stage"); // 1 language choice, 2 name entry, 3 logged in
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("byEscape"); // else the window's close button
    // At stage 1 no language has been chosen, and the help then shows the Russian text, so both
    // rows of this stage have english false.
    QTest::newRow("language choice, Escape") << 1 << false << true;
    QTest::newRow("language choice, close button") << 1 << false << false;
    QTest::newRow("name entry, Russian") << 2 << false << true;
    QTest::newRow("name entry, English") << 2 << true << false;
    QTest::newRow("logged in, English, not reading") << 3 << true << true;
}

// Brings the window to the stage of the row, opens and closes the help, and checks that just the
// elements of that stage come back.
void TestSecondaryWindows::closingHelpGivesBackTheStage()
{
    QFETCH(int, stage);
    QFETCH(bool, english);
    QFETCH(bool, byEscape);
    // Stage 1 needs no step here, as the fixture starts there. Label13 chooses English and Label12
    // Russian, and either click leads to the name entry.
    if (stage == 2)
        fx->click(english ? form().Label13 : form().Label12);
    if (stage == 3)
        fx->logIn("Anna", english);

    form().help->trigger();
    QVERIFY(!form().isEnabled());
    // Text1 holds the Russian text and Text2 the English one. Both boxes exist in each help window
    // and only one is visible.
    QPlainTextEdit* shownText = english ? help()->Text2 : help()->Text1;
    QPlainTextEdit* otherText = english ? help()->Text1 : help()->Text2;
    QVERIFY(shownText->isVisible());
    QVERIFY(!otherText->isVisible());
    COMPARE_TEXT(help()->windowTitle(),
                 english ? QStringLiteral("Get help") : QStringLiteral("Справка"));
    // Before the login the caret shows, as it does in the name field.
    QCOMPARE(shownText->cursorWidth() == 0, stage == 3);
    if (byEscape) {
        pressEscape();
    } else {
        help()->close();
        QVERIFY(!help());
    }

    QVERIFY(form().isEnabled());
    // The expected values come from the stage alone. At stage 2, for example, Labels 12 and 13 are
    // hidden, Label18 and Text1 are visible, and Label9 is hidden because it waits for the login.
    QCOMPARE(form().Label12->isVisible(), stage == 1);
    QCOMPARE(form().Label13->isVisible(), stage == 1);
    QCOMPARE(form().Label18->isVisible(), stage == 2);
    QCOMPARE(form().Text1->isVisible(), stage >= 2);
    QCOMPARE(form().Label9->isVisible(), stage == 3);
    // No row started a reading, so closing the help must not start one, not even after a login.
    QVERIFY(!form().session.isRunning());
}

void TestSecondaryWindows::helpOpensFromItsDesignStateEachTime()
{
    form().help->trigger();
    // A QPointer turns null when its object is destroyed, so it can tell a deleted window from a
    // hidden one. The wait below allows for a deletion that happens in the event loop.
    QPointer<Form2> first = help();
    pressEscape();
    QTRY_VERIFY(!first); // unloaded, not hidden
    // The language changes between the two openings. A second window that kept anything from the
    // first would still show the Russian text and title.
    fx->click(form().Label13);
    form().help->trigger();
    QVERIFY(help()->Text2->isVisible());
    QVERIFY(!help()->Text1->isVisible());
    COMPARE_TEXT(help()->windowTitle(), QStringLiteral("Get help"));
    // A stage marker of no known stage only gives the window back.
    form().Label1->setCaption("7");
    pressEscape();
    QVERIFY(form().isEnabled());
    // With the unknown marker neither the reading field of the later stages nor the language
    // choice of the first one may appear.
    QVERIFY(!form().Text1->isVisible());
    QVERIFY(!form().Label12->isVisible());
}

void TestSecondaryWindows::helpWindowIsLaidOutForTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("client");   // pixels
    QTest::addColumn<QRectF>("textBox"); // twips
    QTest::addColumn<int>("fontSize");
    QTest::newRow("1024 x 768") << QSize(1024, 768) << QSize(480, 514)
                                << QRectF(120, 120, 6975, 7455) << 10;
    // The text box scales by 800 / 1024 = 0.78125: 120 becomes 93.75 and 6975 becomes 5449.21875.
    // The font of 10 comes to 7.8 and is expected as 8. The client size is not a plain product, as
    // 480 would give 375 where the row has 374, so take new rows from the layout and not from this
    // factor.
    QTest::newRow("800 x 600") << QSize(800, 600) << QSize(374, 395)
                               << QRectF(93.75, 93.75, 5449.21875, 5824.21875) << 8;
}

void TestSecondaryWindows::helpWindowIsLaidOutForTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, client);
    QFETCH(QRectF, textBox);
    QFETCH(int, fontSize);
    // Replaces the fixture from init by one with the screen of the row. The new one is complete
    // before the assignment destroys the old one, so two main windows exist for a moment.
    fx = std::make_unique<MainWindowFixture>(screen);
    form().help->trigger();
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(help()->minimumSize(), client);
    QCOMPARE(help()->maximumSize(), client); // a fixed border
    for (QPlainTextEdit* box : {help()->Text1, help()->Text2}) {
        const QRectF r = TwipGeometry::rect(box);
        QCOMPARE(r.left(), textBox.left());
        QCOMPARE(r.top(), textBox.top());
        // Width and height may differ by a hundredth of a twip, which leaves room for
        // floating-point error in the scaled sizes.
        QVERIFY(std::abs(r.width() - textBox.width()) < 0.01);
        QVERIFY(std::abs(r.height() - textBox.height()) < 0.01);
        QCOMPARE(box->font().pointSize(), fontSize);
        QVERIFY(box->isReadOnly());
        // Read-only text must still be selectable from the keyboard, so that it can be copied
        // without a mouse.
        QVERIFY(box->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }
    // The frame is centred, not the client area. A frame of 480 x 514 on a 1024 x 768 screen would
    // stand at (272, 127).
    const QRect outer = help()->frameGeometry();
    QCOMPARE(outer.topLeft(),
             QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2));
    const Qt::WindowFlags flags = help()->windowFlags();
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QCOMPARE(help()->palette().color(QPalette::Window), QColor(Qt::white));
    // It takes the main window's pointer and icon.
    QCOMPARE(help()->cursor().shape(), Qt::BitmapCursor);
    // The shape only says that both are bitmap cursors; the hot spot ties this one to the main
    // window's pointer.
    QCOMPARE(help()->cursor().hotSpot(), form().cursor().hotSpot());
    QTRY_VERIFY(!help()->windowIcon().isNull());
    // Equal cache keys mean that both windows share the same icon data, not just icons that look
    // alike.
    QCOMPARE(help()->windowIcon().cacheKey(), form().windowIcon().cacheKey());
}

void TestSecondaryWindows::helpTextsBeginAndEndAsDesignedAndFitTheBox_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QString>("firstItemLine");
    QTest::newRow("Russian") << false
                             << QStringLiteral("Программа разработана для тренировки навыков")
                             << QStringLiteral("Функции программы Velorn.");
    QTest::newRow("English") << true
                             << QStringLiteral("This program was designed to train mental skills")
                             << QStringLiteral("Main functions of the program Velorn.");
}

// Checks the fixed points of the text first (opening, separators, ending, last item) and then
// measures each line against the room in the box.
void TestSecondaryWindows::helpTextsBeginAndEndAsDesignedAndFitTheBox()
{
    QFETCH(bool, english);
    QFETCH(QString, firstLine);
    QFETCH(QString, firstItemLine);
    fx->logIn("Anna", english);
    form().help->trigger();
    QPlainTextEdit* box = english ? help()->Text2 : help()->Text1;
    const QStringList lines = box->toPlainText().split('\n');
    QVERIFY2(lines.first().startsWith(firstLine), qPrintable(lines.first()));
    // The separator is a whole line of 53 underscores. A line of another length is not counted, so
    // a changed separator fails here.
    const QString separator(53, '_');
    QCOMPARE(lines.count(separator), 2);
    // indexOf finds the first separator; the heading stands two lines below it, with one line
    // between them.
    QCOMPARE(lines[lines.indexOf(separator) + 2], firstItemLine);
    // The text ends with an empty line, the site and the e-mail address, and no newline after
    // them, which would add a fourth, empty entry to the list.
    QCOMPARE(lines.mid(lines.size() - 3),
             QStringList({QString(), QString::fromUtf8(VELORN_AUTHOR_SITE),
                          QString::fromUtf8(VELORN_AUTHOR_EMAIL)}));
    // The last item's lines stand under it, each on lines of its own that begin with a tab.
    const QString lastItem = english ? QStringLiteral("you can see size of the file in a caption")
                                     : QStringLiteral("программа демонстрирует размер");
    QVERIFY(lines.contains('\t' + lastItem) ||
            std::any_of(lines.begin(), lines.end(),
                        [&](const QString& l) { return l.startsWith('\t' + lastItem); }));
    QVERIFY(!lines.contains(QStringLiteral("\t")));
    // Three newlines in a row would be two empty lines; a single empty line is allowed.
    QVERIFY(!box->toPlainText().contains(QStringLiteral("\n\n\n")));

    // The viewport leaves out the frame and the scroll bars, and the document margin is taken off
    // on the left and on the right.
    const double room = box->viewport()->width() - 2 * box->document()->documentMargin();
    for (const QString& line : lines)
        QVERIFY2(lineWidth(box, line) <= room, qPrintable(line));
    // In a box that wraps its lines this would be 0 even for a line that is too long, which is why
    // the lines are measured above as well.
    QCOMPARE(box->horizontalScrollBar()->maximum(), 0);
}

void TestSecondaryWindows::bothHelpTextsWhicheverLanguageIsChosen_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
}

// The window holds the Russian text and the English one, not the chosen language's twice.
void TestSecondaryWindows::bothHelpTextsWhicheverLanguageIsChosen()
{
    QFETCH(bool, english);
    fx->logIn("Anna", english);
    form().help->trigger();
    // Both boxes are read in both rows, so the hidden one is checked too.
    QVERIFY(help()->Text1->toPlainText().startsWith("Программа разработана для тренировки"));
    QVERIFY(help()->Text2->toPlainText().startsWith("This program was designed to train"));
}

void TestSecondaryWindows::aboutPausesReadingWhileItIsOpen_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("english");
    QTest::newRow("during reading") << true << false;
    QTest::newRow("without reading, English") << false << true;
}

void TestSecondaryWindows::aboutPausesReadingWhileItIsOpen()
{
    QFETCH(bool, reading);
    QFETCH(bool, english);
    fx->logIn("Anna", english);
    form().HScroll1->setValue(5000);
    if (reading)
        fx->startReading("frost.txt", longText);
    // Both start with the value that fails the test, so the checks at the end also fail if the box
    // never opens and the callback never runs.
    bool timerRanMeanwhile = true;
    bool windowHiddenMeanwhile = true;
    // Called while the box is open, the only moment at which the pause can be seen, since
    // trigger() comes back after the box is answered. It refers to the two locals above and so may
    // run only while this function does.
    fx->platform.whileBoxOpen = [&] {
        timerRanMeanwhile = form().session.isRunning();
        windowHiddenMeanwhile = !form().Label9->isVisible();
    };
    form().rst->trigger();

    QCOMPARE(fx->platform.boxes.size(), 1);
    const ScriptedPlatform::Box box = fx->platform.boxes.first();
    QCOMPARE(box.style, int(Platform::OkInformation));
    COMPARE_TEXT(box.title, english ? QStringLiteral("Author") : QStringLiteral("Автор"));
    QVERIFY(box.text.startsWith(QStringLiteral("Velorn\n")));
    QVERIFY(box.text.contains(QStringLiteral("12.03.2005")));
    QVERIFY(box.text.endsWith(QString::fromUtf8(VELORN_AUTHOR_LINE)));
    QVERIFY(!timerRanMeanwhile);
    QVERIFY(!windowHiddenMeanwhile); // the box leaves the window as it is
    // Covers both rows: a reading goes on after the box, and without one the box must not start
    // any.
    QCOMPARE(form().session.isRunning(), reading);
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Drag));
}

void TestSecondaryWindows::ownedByTheMainWindowAndModalToIt_data()
{
    windowRows();
}

void TestSecondaryWindows::ownedByTheMainWindowAndModalToIt()
{
    QFETCH(QString, which);
    SecondaryWindow* w = openDuringReading(which);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    // Owned by the main window, so that a window manager keeps it above it.
    QCOMPARE(w->parentWidget(), static_cast<QWidget*>(&form()));
    // The native window must exist before its transient parent can be asked for; without this
    // check a null handle would crash the next line.
    QVERIFY(w->windowHandle());
    QCOMPARE(w->windowHandle()->transientParent(), form().windowHandle());
    QCOMPARE(w->windowModality(), Qt::WindowModal);
    QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!form().isEnabled());
    QVERIFY(w->isEnabled());
    // It still looks as designed, not as the main window.
    QCOMPARE(w->palette().color(QPalette::Window), QColor(Qt::white));
    const QRect outer = w->frameGeometry();
    // Both centres are rounded in the same way. On a screen 1024 wide the centre is (0 + 1023) / 2
    // = 511, and a frame 480 wide at 272 gives (272 + 751) / 2 = 511.
    QCOMPARE(outer.center(), QRect(QPoint(0, 0), fx->platform.screen).center());
}

void TestSecondaryWindows::activatingTheMainWindowGivesTheInputBack_data()
{
    windowRows();
}

void TestSecondaryWindows::activatingTheMainWindowGivesTheInputBack()
{
    QFETCH(QString, which);
    SecondaryWindow* w = openDuringReading(which);
    QVERIFY(w);
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    // A window manager gives the focus to the main window that was clicked.
    QList<QWindow*> focused;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, w,
                     [&focused](QWindow* now) { focused.append(now); });
    form().activateWindow();
    // Waits until the main window has really had the focus. Without this the next check would pass
    // at once, because the secondary window was active before.
    QTRY_VERIFY(focused.contains(form().windowHandle()));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w));
    // The last change of focus must be the one back to the secondary window, so the input has not
    // merely passed through it.
    QCOMPARE(focused.last(), w->windowHandle());
    QVERIFY(!form().isEnabled());
}

void TestSecondaryWindows::minimisedAloneItComesBack_data()
{
    windowRows();
}

void TestSecondaryWindows::minimisedAloneItComesBack()
{
    QFETCH(QString, which);
    SecondaryWindow* w = openDuringReading(which);
    QVERIFY(w);
    const QPoint place = w->pos();
    // Only the secondary window is minimised. The main window is disabled and still on the screen,
    // so the user would be left with nothing to work with if it stayed down.
    w->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!w->isMinimized());
    QVERIFY(w->isVisible());
    QCOMPARE(w->pos(), place);
    QCOMPARE(form().windows.openWindow(), w);
    QVERIFY(!form().isEnabled());
    // The window counts as open all the time, so its return must not bring the reading elements
    // back.
    QVERIFY(!form().Label9->isVisible());
}

void TestSecondaryWindows::restoreWithAWindowOpenKeepsTheElementsHidden_data()
{
    windowRows();
}

void TestSecondaryWindows::restoreWithAWindowOpenKeepsTheElementsHidden()
{
    QFETCH(QString, which);
    SecondaryWindow* w = openDuringReading(which);
    QVERIFY(w);
    // The window manager takes the owned window down with the main window, and back.
    form().setWindowState(Qt::WindowMinimized);
    w->setWindowState(Qt::WindowMinimized);
    // Gives the code that brings back a window minimised alone the chance to run, so the next
    // check shows that it holds back while the main window is down.
    QCoreApplication::processEvents();
    QVERIFY(w->isMinimized()); // it waits for the main window
    form().setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!w->isMinimized());
    // Handles what the restore has still queued, so that an element shown late is caught by the
    // checks below.
    QCoreApplication::processEvents();
    QCOMPARE(form().windows.openWindow(), w);
    QVERIFY(w->isVisible());
    QVERIFY(!form().isEnabled());
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Text1->isVisible());
    for (QWidget* e : std::initializer_list<QWidget*>{form().Label7, form().Label9})
        QVERIFY2(!e->isVisible(), qPrintable(e->objectName()));
    for (Panel* p : form().frames())
        QVERIFY2(!p->isVisible(), qPrintable(p->objectName()));

    // Once the window is gone, all comes back and the reading goes on.
    if (which == "banner") {
        auto* banner = form().windows.form3();
        // The banner goes away by its own ticks and not by close(). form3() is asked before each
        // tick, because the pointer must not be used once the banner has gone.
        for (int i = 0; i < Form3::lastTick && form().windows.form3(); ++i)
            banner->Timer1Timer();
    } else {
        w->close();
    }
    QVERIFY(!form().windows.openWindow());
    QVERIFY(form().isEnabled());
    QVERIFY(form().Label9->isVisible());
    QVERIFY(form().Text1->isVisible());
    QVERIFY(form().session.isRunning());
}

void TestSecondaryWindows::closeRequestWhileAWindowIsOpenIsIgnored_data()
{
    windowRows();
}

void TestSecondaryWindows::closeRequestWhileAWindowIsOpenIsIgnored()
{
    QFETCH(QString, which);
    SecondaryWindow* w = openDuringReading(which);
    QVERIFY(w);
    if (auto* settings = form().windows.form4())
        settings->boxes()[4]->click(); // Wednesday, no time yet

    // close() returns false when the window refuses the request.
    QVERIFY(!form().close());
    QCoreApplication::processEvents();
    QCOMPARE(form().windows.openWindow(), w);
    QVERIFY(w->isVisible());
    QVERIFY(form().isVisible());
    QVERIFY(!form().isEnabled());
    // Refusing means that nothing of the shutdown has begun: the program is not ended, no question
    // is asked and no profile is written.
    QCOMPARE(fx->platform.ended, 0);
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY(!fx->hasProfile("Anna"));

    if (which == "banner") {
        auto* banner = form().windows.form3();
        for (int i = 0; i < Form3::lastTick && form().windows.form3(); ++i)
            banner->Timer1Timer();
    } else {
        w->close();
    }
    QVERIFY(form().isEnabled());
    QVERIFY(form().session.isRunning());
    QVERIFY(form().Label9->isVisible());
    // The settings window's closing rule ran: days without a time mean at exit.
    if (which == "settings")
        QVERIFY(form().st.updateChecks[1]);
    // The refused request is not kept for later: closing the secondary window must not end the
    // program after all.
    QCOMPARE(fx->platform.ended, 0);
}

void TestSecondaryWindows::restoreOnAnotherScreenShowsTheValuesAgain()
{
    // With the help window open nothing else refreshes the value labels on a restore.
    fx->logIn();
    form().HScroll1->setValue(5000);
    form().HScroll2->setValue(70);
    form().help->trigger();
    QVERIFY(!form().Label9->isVisible());
    // Whatever the value labels showed before, the restore shows the values.
    form().Label2->setCaption(QString());
    form().Label6->setCaption(QString());
    form().setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // The screen changes while the window is minimised, so the new size is first met during the
    // restore.
    fx->platform.screen = QSize(800, 600);
    form().resize(800, 600);
    form().setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    // 800 / 1024 = 0.78125, which shows that the restore has scaled the window to the new screen.
    QCOMPARE(form().st.scaleX, 0.78125);
    // The captions were emptied above, so 70 and 5000 can only have been written again from the
    // values of the two scroll bars.
    QCOMPARE(form().Label2->caption(), QStringLiteral("70"));
    QCOMPARE(form().Label6->caption(), QStringLiteral("5000"));
}

// Supplies main() with an application object. The moc file has to be included after it because the
// class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestSecondaryWindows)
#include "TestSecondaryWindows.moc"
