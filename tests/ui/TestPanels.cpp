// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "ui/PanelTable.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using G = TwipGeometry;

// Drives the real main window through MainWindowFixture and checks that its panels move as
// PanelTable computes, and how panels, reading and free-area clicks affect one another. Most tests
// log in, click captions or call the panels object directly, then read the geometry back in twips
// through TwipGeometry. Opening and closing run in steps that let events through, which several
// tests use by letting a zero timer act in the middle of a run. Panel numbers are zero-based:
// hideFrame(3) is Frame4.
class TestPanels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void frame1PushesItsColumnDownAndBack();
    void frame2EndsPastItsTarget();
    void columnsEndWhereTheStepsTakeThem();
    void captionClicksCloseToTheCollapsedLayout_data();
    void captionClicksCloseToTheCollapsedLayout();
    void anotherCaptionRunsNested();
    void secondClickOnTheSameCaptionIsIgnored();
    void panelOpenedDuringReadingStaysOpenAtTheNextStart();
    void closingDuringReadingStopsWithoutKeepingOpen();
    void freeAreaClick();
    void freeAreaClickInAccidentalModeStopsReading();
    void showAllLeavesCollapsedPanelsEmpty();
    void freeAreaClickEndsAPauseLeftByADrag();
    void eachPanelShowsTheControlsItsTableRowNames_data();
    void eachPanelShowsTheControlsItsTableRowNames();

private:
    // Refers into the current fixture, so a reference obtained from it does not outlive a reset or
    // replacement of fx.
    Form1& form() { return *fx->form; }
    // Takes the reading field at its top left and lets it go over `to` (window pixels).
    void dragField(QPoint to)
    {
        QWidget* viewport = form().Text1->viewport();
        const QPoint grip = viewport->rect().topLeft() + QPoint(20, 5);
        QTest::mouseMove(viewport, grip);
        QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
        // Each position is mapped from the surface just before its event is sent, because the
        // field may have moved since the last one and viewport coordinates move with it.
        QTest::mouseMove(viewport, viewport->mapFrom(form().surface, QPoint(400, 300)));
        QTest::mouseMove(viewport, viewport->mapFrom(form().surface, to));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFrom(form().surface, to));
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestPanels::init()
{
    // QtTest calls init() and cleanup() around every test and every data row, so no panel state or
    // reading carries over to the next one.
    fx = std::make_unique<MainWindowFixture>();
}

void TestPanels::cleanup()
{
    fx.reset();
}

void TestPanels::frame1PushesItsColumnDownAndBack()
{
    fx->logIn();
    fx->click(form().Frame1);
    QCOMPARE(G::height(form().Frame1), 855.f);
    // Frame1 grew by 480 twips, so both panels below it stand 480 lower: 720 becomes 1200 and 1200
    // becomes 1680.
    QCOMPARE(G::top(form().Frame2), 1200.f);
    QCOMPARE(G::top(form().Frame3), 1680.f);
    QVERIFY(form().Drive1->isVisible());
    QCOMPARE(form().panels.panelState(0), 1);
    fx->click(form().Frame1);
    QCOMPARE(G::height(form().Frame1), 375.f);
    QCOMPARE(G::top(form().Frame2), 720.f);
    QCOMPARE(G::top(form().Frame3), 1200.f);
    QVERIFY(!form().Drive1->isVisible());
    QCOMPARE(form().panels.panelState(0), 0);
}

void TestPanels::frame2EndsPastItsTarget()
{
    fx->logIn();
    int steps = 0;
    float last = G::height(form().Frame2);
    // Counts changes of height, not timer ticks, so ticks between two steps add nothing. The total
    // of 79 is reached only if every step is seen separately.
    const auto count = [&] {
        if (G::height(form().Frame2) != last) {
            ++steps;
            last = G::height(form().Frame2);
        }
    };
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, count);
    // A zero interval makes the timer fire whenever events are processed, which happens while
    // ShowFrame2() is still stepping.
    watch.start(0);
    form().panels.ShowFrame2();
    watch.stop();
    // The last step may come after the last tick, so the height is looked at once more.
    count();
    QCOMPARE(G::height(form().Frame2), 4009.f);
    QCOMPARE(steps, 79);
    form().panels.hideFrame(1);
    QCOMPARE(G::height(form().Frame2), 375.f);
    QCOMPARE(G::top(form().Frame3), 1200.f);
}

void TestPanels::columnsEndWhereTheStepsTakeThem()
{
    fx->logIn();
    // Opening a panel moves those below it, so the bottoms checked next include the growth of the
    // whole column.
    for (int k = 0; k < 6; ++k)
        form().panels.showFrame(k);
    const auto bottom = [](QWidget* w) { return G::top(w) + G::height(w); };
    QCOMPARE(bottom(form().Frame3), 9539.f);
    QCOMPARE(bottom(form().Frame6), 7099.f);
    QCOMPARE(G::height(form().Frame4), 2419.f);
    // Frame4 closing pulls both panels below it up by what it shrinks.
    const float frame5 = G::top(form().Frame5);
    // Both tops are read while Frame4 is still open; its closing takes away 2419 - 375 = 2044
    // twips, and each panel below must rise by just that.
    const float frame6 = G::top(form().Frame6);
    form().panels.hideFrame(3);
    QCOMPARE(G::top(form().Frame5), frame5 - (2419.f - 375.f));
    QCOMPARE(G::top(form().Frame6), frame6 - (2419.f - 375.f));
}

void TestPanels::captionClicksCloseToTheCollapsedLayout_data()
{
    QTest::addColumn<QSize>("screen");
    // The heights differ in scale: 600 and 768 give exact steps, while 1024 gives 4/3, where steps
    // are fractions of a twip.
    for (const QSize s : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024), QSize(1920, 1080),
                          QSize(1440, 900)})
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

void TestPanels::captionClicksCloseToTheCollapsedLayout()
{
    // At 1280 x 1024 a step of Frame2 is 61.33 twips: a close that went one step too far left
    // it 438.67 high and the file panel shifted up, for good.
    QFETCH(QSize, screen);
    // Replaces the default window that init() built. The new fixture is constructed first, and the
    // assignment then destroys the old one.
    fx = std::make_unique<MainWindowFixture>(screen);
    fx->logIn();
    QList<QRectF> collapsed;
    for (Panel* frame : form().frames())
        collapsed << G::rect(frame);
    // Cast to float because the panel heights are floats; the unrounded double product could
    // differ from them.
    QCOMPARE(collapsed[1].height(), float(375 * form().st.scaleY));

    // The second cycle starts from what the first one left behind, so a shift that stays after
    // closing is caught even if it is small.
    for (int cycle = 0; cycle < 2; ++cycle)
        for (Panel* frame : form().frames()) {
            fx->click(frame);
            QVERIFY(PanelTable::isOpen(G::height(frame), form().st.scaleY));
            fx->click(frame);
            // Looks at all the panels after each close, not just the clicked one, since a wrong
            // close also displaces its neighbours.
            for (int k = 0; k < PanelTable::count; ++k)
                QVERIFY2(G::rect(form().frames()[static_cast<std::size_t>(k)]) == collapsed[k],
                         qPrintable(frame->objectName() + " moved Frame" + QString::number(k + 1)));
        }
}

void TestPanels::anotherCaptionRunsNested()
{
    fx->logIn();
    float frame1Before = -1;
    float frame1After = -1;
    float frame4After = -1;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        // The negative start value lets this branch run once. frame1Before is set before Frame4 is
        // clicked, so later ticks do not click it again. With steps of 10 from 375, the first
        // height that qualifies is 505.
        if (frame1Before < 0 && G::height(form().Frame1) >= 500) {
            frame1Before = G::height(form().Frame1);
            fx->click(form().Frame4);
            // Read directly after the nested click returns, before Frame1's own run can go on.
            frame1After = G::height(form().Frame1);
            frame4After = G::height(form().Frame4);
        }
    });
    poll.start(0);
    fx->click(form().Frame1);
    poll.stop();
    // Frame4 opened whole in the middle of Frame1's run, which waited for it.
    QVERIFY(frame1Before >= 500 && frame1Before < 855);
    // Equal heights show that Frame1 took no step while Frame4 opened.
    QCOMPARE(frame1After, frame1Before);
    QCOMPARE(frame4After, 2419.f);
    QCOMPARE(G::height(form().Frame4), 2419.f);
    QCOMPARE(G::height(form().Frame1), 855.f);
    // The busy mark must be gone once the outer run has ended too, not only the nested one.
    QVERIFY(!form().st.panelBusy);
}

void TestPanels::secondClickOnTheSameCaptionIsIgnored()
{
    fx->logIn();
    // Queued before the first click, so it comes due once Frame1's run lets events through. If it
    // counted as a second toggle, the panel would end at 375 in state 0.
    QTimer::singleShot(0, this, [&] { fx->click(form().Frame1); });
    fx->click(form().Frame1);
    QCOMPARE(form().panels.panelState(0), 1);
    QCOMPARE(G::height(form().Frame1), 855.f);
}

void TestPanels::panelOpenedDuringReadingStaysOpenAtTheNextStart()
{
    fx->logIn();
    fx->writeText("a.txt", QByteArray("read me now ").repeated(50));
    fx->chooseText("a.txt"); // opens the file panel
    form().HScroll1->setValue(5000);
    // Frame3 and Frame4 are now both open, and these are the two panels that must come back when
    // reading is stopped at the end.
    fx->click(form().Frame4);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    QCOMPARE(G::height(form().Frame3), 375.f); // collapsed for reading
    QCOMPARE(G::height(form().Frame4), 375.f);
    fx->click(form().Frame5); // opened while reading runs
    QVERIFY(!form().session.isRunning());
    // Opening a panel during reading stops the reading and marks the panel to be kept open, so the
    // next start leaves Frame5 at 2055 instead of collapsing it.
    QVERIFY(form().panels.keepsOpen(4));
    QCOMPARE(G::height(form().Frame5), 2055.f);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    QCOMPARE(G::height(form().Frame5), 2055.f);
    fx->click(form().Label9); // stop: the panels open before the reading come back
    QCOMPARE(G::height(form().Frame3), 4225.f);
    QCOMPARE(G::height(form().Frame4), 2419.f);
}

void TestPanels::closingDuringReadingStopsWithoutKeepingOpen()
{
    fx->logIn();
    fx->writeText("a.txt", QByteArray("read me now ").repeated(50));
    fx->chooseText("a.txt");
    form().HScroll1->setValue(5000);
    form().panels.m_panelKeepOpen[2] = true; // as if opened during an earlier reading
    fx->click(form().Label9);
    // The mark keeps Frame3 open through the start, which is what makes it possible to close it by
    // its caption while reading runs.
    QCOMPARE(G::height(form().Frame3), 4225.f);
    fx->click(form().Frame3);
    QVERIFY(!form().session.isRunning());
    // Closing by hand clears the mark as well; otherwise the panel would again be left out of the
    // collapse at the next start.
    QVERIFY(!form().panels.keepsOpen(2));
    QCOMPARE(G::height(form().Frame3), 375.f);
}

void TestPanels::freeAreaClick()
{
    fx->click(form().surface);
    QCOMPARE(form().panels.elementsHiddenCount(), 0); // nobody logged in yet
    QVERIFY(form().Label12->isVisible());
    fx->logIn();
    fx->click(form().surface);
    // isHidden() tells whether the widget itself is hidden, while isVisible() also needs its
    // parents to be shown. Each loop therefore uses the stricter check for its direction.
    for (QWidget* w : std::initializer_list<QWidget*>{form().Frame1, form().Frame6, form().Label9,
                                                      form().Label7})
        QVERIFY(w->isHidden());
    fx->click(form().surface);
    for (QWidget* w : std::initializer_list<QWidget*>{form().Frame1, form().Frame6, form().Label9,
                                                      form().Label7})
        QVERIFY(w->isVisible());
}

void TestPanels::freeAreaClickInAccidentalModeStopsReading()
{
    fx->logIn();
    fx->writeText("a.txt", QByteArray("read me now ").repeated(50));
    fx->chooseText("a.txt");
    // Label7 switches to the accidental mode, in which Label9 is hidden while reading runs; the
    // free area is then the way to stop.
    fx->click(form().Label7);
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    QVERIFY(form().Label9->isHidden());
    fx->click(form().surface); // the first click shows everything and stops
    QVERIFY(form().Label9->isVisible());
    QVERIFY(!form().session.isRunning());
    // isRunning() is false for a paused reading too, so the drag pause is checked separately.
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Drag));
}

void TestPanels::showAllLeavesCollapsedPanelsEmpty()
{
    fx->logIn();
    form().panels.HideAllElements();
    form().panels.ShowAllElements();
    QVERIFY(form().Frame1->isVisible());
    // Showing everything must bring back the panel but not the controls inside it, since Frame1 is
    // still collapsed.
    QVERIFY(form().Drive1->isHidden());
    QVERIFY(form().HScroll1->isHidden());
    // An empty snapshot opens nothing.
    form().panels.ShowFrames();
    QCOMPARE(G::height(form().Frame1), 375.f);
}

// In the accidental mode a drag let go over the menu bar leaves reading paused to resume by itself;
// the free-area click that shows everything ends that pause, so the next drop does not start
// the reading again.
void TestPanels::freeAreaClickEndsAPauseLeftByADrag()
{
    fx->logIn();
    fx->writeText("a.txt", QByteArray("read me now ").repeated(50));
    fx->chooseText("a.txt");
    fx->click(form().Label7);
    QVERIFY(form().session.isRandom());
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    dragField(QPoint(40, -8)); // over the menu bar, above the window's surface
    // Not running and held by Drag together mean paused, not stopped: a later drop could resume
    // this reading.
    QVERIFY(!form().session.isRunning());
    QVERIFY(form().session.isHeldBy(ReadingSession::Pause::Drag));
    fx->click(form().surface); // shows everything and stops
    QVERIFY(form().Label9->isVisible());
    QVERIFY(!form().session.isHeldBy(ReadingSession::Pause::Drag));
    // A drop that would resume the reading if the Drag pause were still held; it must now leave
    // the reading stopped.
    dragField(QPoint(300, 400)); // a free spot of the window
    QVERIFY(!form().session.isRunning());
}

void TestPanels::eachPanelShowsTheControlsItsTableRowNames_data()
{
    QTest::addColumn<int>("panel");
    for (int k = 0; k < PanelTable::count; ++k)
        QTest::newRow(PanelTable::panel(k).name.data()) << k;
}

void TestPanels::eachPanelShowsTheControlsItsTableRowNames()
{
    QFETCH(int, panel);
    const PanelInfo& row = PanelTable::panel(panel);
    Panel* frame = form().frames()[static_cast<std::size_t>(panel)];
    // Searches direct children only, so a control that sits in another panel or deeper down does
    // not count. The result is null when there is none, which is why it is checked before
    // visibility is asked.
    const auto own = [&](std::string_view name) {
        return frame->findChild<QWidget*>(QString::fromLatin1(name.data(), qsizetype(name.size())),
                                          Qt::FindDirectChildrenOnly);
    };
    fx->logIn();
    fx->click(frame);
    // The window's animation is the table's: it lands where the simulation does.
    QVERIFY(G::height(frame) == PanelTable::openedHeight(panel, form().st.scaleY));
    for (std::string_view name : row.controls) {
        QVERIFY2(own(name), name.data());
        QVERIFY2(own(name)->isVisible(), name.data());
    }
    QVERIFY(own(row.snapshotControl) && own(row.snapshotControl)->isVisible());
    // Opening a panel must not show these two entry boxes.
    QVERIFY(!form().Text2->isVisible() && !form().Text4->isVisible());
    fx->click(frame);
    QVERIFY(G::height(frame) == PanelTable::closedHeight(panel, form().st.scaleY));
    for (std::string_view name : row.controls)
        QVERIFY2(!own(name)->isVisible(), name.data());
}

// The tests use real widgets, so a full QApplication is needed here.
QTEST_MAIN(TestPanels)
#include "TestPanels.moc"
