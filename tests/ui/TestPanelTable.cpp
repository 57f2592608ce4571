// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PanelTable.h"

#include <QTest>

// Checks the arithmetic of PanelTable without a window: how many steps a panel takes to open, the
// height it lands on, and how the panels below it in the column move. Most tests start from
// PanelTable::collapsed() for one scale, pass the same Boxes through open() and close(), and
// compare heights and tops with literal values or with the collapsed layout. QtTest runs a slot
// ending in _data first and then calls the test of the same name once for each row. Panel numbers
// are zero-based, so panel 0 is Frame1.
class TestPanelTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opening_data();
    void opening();
    void closingReturnsExactly_data();
    void closingReturnsExactly();
    void stepsLandPastTheTargetAndCloseExactly_data();
    void stepsLandPastTheTargetAndCloseExactly();
    void wholeColumnsCloseExactly_data();
    void wholeColumnsCloseExactly();
    void frame1PushesTheColumnAndPullsItBack();
    void frame4MovesBothOpenPanelsBelow();
    void fullyOpenedColumns();
    void collapsedAt1280x1024();
    void movedPanelsAreBelowInTheSameColumn();
};

void TestPanelTable::opening_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<int>("steps");
    QTest::addColumn<float>("height");

    // A height is the collapsed 375 plus whole steps: Frame1 takes 48 steps of 10, and 375 + 480 =
    // 855.
    QTest::newRow("Frame1") << 0 << 1.0 << 48 << 855.0f;
    // After 78 steps of 46 the panel is 3963 high, still short of 3975, so a 79th step takes it to
    // 4009.
    QTest::newRow("Frame2 past 3975") << 1 << 1.0 << 79 << 4009.0f;
    QTest::newRow("Frame3") << 2 << 1.0 << 77 << 4225.0f;
    QTest::newRow("Frame4") << 3 << 1.0 << 73 << 2419.0f;
    QTest::newRow("Frame5") << 4 << 1.0 << 70 << 2055.0f;
    QTest::newRow("Frame6") << 5 << 1.0 << 72 << 2175.0f;
    // 800 x 600: every step is exact, so the result is the scale-1 one scaled.
    QTest::newRow("Frame1 800x600") << 0 << 0.78125 << 48 << 667.96875f;
    QTest::newRow("Frame2 800x600") << 1 << 0.78125 << 79 << 3132.03125f;
}

void TestPanelTable::opening()
{
    QFETCH(int, panel);
    QFETCH(double, scaleY);
    QFETCH(int, steps);
    QFETCH(float, height);

    QCOMPARE(PanelTable::stepsToOpen(panel, scaleY), steps);
    // Compared with == because QCOMPARE on floats accepts values that are merely close.
    QVERIFY(PanelTable::openedHeight(panel, scaleY) == height);
}

void TestPanelTable::closingReturnsExactly_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<double>("scaleY");
    QTest::addColumn<float>("collapsed");

    for (int k = 0; k < PanelTable::count; ++k) {
        const QByteArray name(PanelTable::panel(k).name.data(),
                              static_cast<qsizetype>(PanelTable::panel(k).name.size()));
        // newRow copies its tag, so the temporary string built for the 800x600 row need only last
        // for the statement.
        QTest::newRow(name.constData()) << k << 1.0 << 375.0f;
        QTest::newRow((name + " 800x600").constData()) << k << 0.78125 << 292.96875f;
    }
}

void TestPanelTable::closingReturnsExactly()
{
    QFETCH(int, panel);
    QFETCH(double, scaleY);
    QFETCH(float, collapsed);

    QVERIFY(PanelTable::closedHeight(panel, scaleY) == collapsed);
    QCOMPARE(PanelTable::stepsToClose(panel, scaleY), PanelTable::stepsToOpen(panel, scaleY));
}

namespace {
// Screens whose steps are no whole twips (4/3, 1.40625, ...) as well as those where they are.
const int screenHeights[] = {600,  720,  768,  800,  864,  900,  960,
                             1024, 1050, 1080, 1200, 1440, 1600, 2160};

// The design height is 768 pixels, so 1024 gives a scale of 4/3 and 600 gives 0.78125.
void addScreens()
{
    QTest::addColumn<double>("scaleY");
    for (int h : screenHeights)
        QTest::addRow("%d pixels high", h) << h / 768.0;
}

// Every height and top where the collapsed layout has it.
void verifyCollapsed(const PanelTable::Boxes& boxes, double sy, const char* after)
{
    const PanelTable::Boxes collapsed = PanelTable::collapsed(sy);
    for (int k = 0; k < PanelTable::count; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const QByteArray what = QByteArray(PanelTable::panel(k).name.data()) + " after " + after +
                                ": height " + QByteArray::number(boxes[i].height, 'f', 4) +
                                ", top " + QByteArray::number(boxes[i].top, 'f', 4);
        // A failing QVERIFY2 returns from this helper only, so a caller that has more to do must
        // ask QTest::currentTestFailed() itself.
        QVERIFY2(boxes[i].height == collapsed[i].height, what.constData());
        QVERIFY2(boxes[i].top == collapsed[i].top, what.constData());
    }
}
} // namespace

void TestPanelTable::stepsLandPastTheTargetAndCloseExactly_data()
{
    addScreens();
}

void TestPanelTable::stepsLandPastTheTargetAndCloseExactly()
{
    QFETCH(double, scaleY);
    for (int k = 0; k < PanelTable::count; ++k) {
        const PanelInfo& p = PanelTable::panel(k);
        const float opened = PanelTable::openedHeight(k, scaleY);
        // Opening ends on the first step at or past the target, so the overshoot is less than one
        // step: Frame2 at scale 1 must land from 3975 up to, but not including, 4021, and it lands
        // on 4009.
        QVERIFY2(opened >= p.targetHeight * scaleY, p.name.data());
        QVERIFY2(opened < (p.targetHeight + p.step) * scaleY, p.name.data());
        QVERIFY(PanelTable::isOpen(opened, scaleY));

        // The last step of a close stops on the collapsed height, cycle after cycle, and the
        // panels below come back to their own places.
        PanelTable::Boxes boxes = PanelTable::collapsed(scaleY);
        // The same boxes go through all three cycles, so a rounding error left by one close would
        // carry into the next and show up.
        for (int cycle = 0; cycle < 3; ++cycle) {
            QCOMPARE(PanelTable::open(boxes, k, scaleY), PanelTable::stepsToOpen(k, scaleY));
            QVERIFY2(boxes[static_cast<std::size_t>(k)].height == opened, p.name.data());
            QCOMPARE(PanelTable::close(boxes, k, scaleY), PanelTable::stepsToOpen(k, scaleY));
            verifyCollapsed(boxes, scaleY, p.name.data());
            // Stops at the first broken cycle; the later ones would start from wrong boxes and
            // only repeat the failure.
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(PanelTable::isCollapsed(PanelTable::closedHeight(k, scaleY), scaleY));
        // Closing a collapsed panel takes no step.
        QCOMPARE(PanelTable::close(boxes, k, scaleY), 0);
    }
}

void TestPanelTable::wholeColumnsCloseExactly_data()
{
    addScreens();
}

void TestPanelTable::wholeColumnsCloseExactly()
{
    // Opened in the order the snapshot reopens them, closed in the order reading closes them,
    // and in the reverse order: the panels below move with every step of those above.
    QFETCH(double, scaleY);
    for (const bool reverse : {false, true}) {
        PanelTable::Boxes boxes = PanelTable::collapsed(scaleY);
        for (int k = 0; k < PanelTable::count; ++k)
            PanelTable::open(boxes, k, scaleY);
        // The space between two panels of a column in the collapsed layout: Frame1 starts at 240
        // and is 375 high, Frame2 starts at 720, which leaves 105 twips.
        const double gap = (720 - 240 - 375) * scaleY;
        // The tops are moved step by step in floats while panels are open, so the gap is allowed a
        // small rounding error here; after closing, the comparison is exact.
        QVERIFY(qAbs(boxes[2].top - (boxes[1].top + boxes[1].height) - gap) < 0.01);
        QVERIFY(qAbs(boxes[5].top - (boxes[4].top + boxes[4].height) - gap) < 0.01);
        for (int i = 0; i < PanelTable::count; ++i)
            PanelTable::close(boxes, reverse ? PanelTable::count - 1 - i : i, scaleY);
        // Both orders must end on identical values, whichever panel was closed while its
        // neighbours were still open.
        verifyCollapsed(boxes, scaleY, reverse ? "closing upwards" : "closing downwards");
    }
}

void TestPanelTable::frame1PushesTheColumnAndPullsItBack()
{
    PanelTable::Boxes boxes = PanelTable::collapsed(1.0);
    QCOMPARE(PanelTable::open(boxes, 0, 1.0), 48);
    // Frame1 grows by 855 - 375 = 480, so the tops below go from 720 to 1200 and from 1200 to
    // 1680.
    QCOMPARE(boxes[1].top, 1200.0f);
    QCOMPARE(boxes[2].top, 1680.0f);
    QCOMPARE(boxes[3].top, 240.0f); // the other column stays

    QCOMPARE(PanelTable::close(boxes, 0, 1.0), 48);
    QVERIFY(boxes[0].height == 375.0f);
    QVERIFY(boxes[1].top == 720.0f);
    QVERIFY(boxes[2].top == 1200.0f);
}

void TestPanelTable::frame4MovesBothOpenPanelsBelow()
{
    PanelTable::Boxes boxes = PanelTable::collapsed(1.0);
    PanelTable::open(boxes, 4, 1.0);
    PanelTable::open(boxes, 5, 1.0);
    // Taken after Frame5 and Frame6 are open, because opening Frame5 already moves Frame6; what
    // changes from here on is due to Frame4 alone.
    const float top5 = boxes[4].top;
    const float top6 = boxes[5].top;

    PanelTable::open(boxes, 3, 1.0);
    const float growth = boxes[3].height - 375.0f;
    QCOMPARE(growth, 2044.0f);
    QCOMPARE(boxes[4].top - top5, growth);
    QCOMPARE(boxes[5].top - top6, growth);
    QCOMPARE(boxes[4].height, 2055.0f);
}

void TestPanelTable::fullyOpenedColumns()
{
    // Opened in the order the snapshot reopens them.
    PanelTable::Boxes boxes = PanelTable::collapsed(1.0);
    for (int k = 0; k < PanelTable::count; ++k)
        PanelTable::open(boxes, k, 1.0);

    // The left column adds up to 240 + 855 + 105 + 4009 + 105 + 4225 = 9539, the right one to 240
    // + 2419 + 105 + 2055 + 105 + 2175 = 7099.
    QCOMPARE(boxes[2].top + boxes[2].height, 9539.0f);
    QCOMPARE(boxes[5].top + boxes[5].height, 7099.0f);

    // Opening an open panel again changes nothing.
    QCOMPARE(PanelTable::open(boxes, 1, 1.0), 0);
    QCOMPARE(boxes[2].top + boxes[2].height, 9539.0f);
}

void TestPanelTable::collapsedAt1280x1024()
{
    const double sy = 1024.0 / 768.0;
    const PanelTable::Boxes boxes = PanelTable::collapsed(sy);
    // 375 x 4/3 is 500 and Frame3's top is 1200 x 4/3 = 1600. A limit of 400 left unscaled would
    // take this collapsed panel for an open one.
    QCOMPARE(boxes[0].height, 500.0f);
    QCOMPARE(boxes[2].top, 1600.0f);
    QVERIFY(PanelTable::isCollapsed(500.0, sy)); // 400 x scaleY is 533.3
    QVERIFY(!PanelTable::isOpen(500.0, sy));
    QVERIFY(!PanelTable::isCollapsed(534.0, sy));
    QVERIFY(PanelTable::isOpen(534.0, sy));
}

void TestPanelTable::movedPanelsAreBelowInTheSameColumn()
{
    for (int k = 0; k < PanelTable::count; ++k) {
        const PanelInfo& p = PanelTable::panel(k);
        int below = 0;
        for (int j = 0; j < PanelTable::count; ++j) {
            const PanelInfo& q = PanelTable::panel(j);
            // The strict comparison keeps a panel from counting itself; Frame1 has two panels
            // below it and Frame3 has none.
            if (q.left == p.left && q.collapsedTop > p.collapsedTop)
                ++below;
        }
        QCOMPARE(static_cast<int>(p.moved.size()), below);
        for (int m : p.moved) {
            QCOMPARE(PanelTable::panel(m).left, p.left);
            QVERIFY(PanelTable::panel(m).collapsedTop > p.collapsedTop);
        }
    }
}

// Starts a QCoreApplication only, so the test needs no display.
QTEST_GUILESS_MAIN(TestPanelTable)
#include "TestPanelTable.moc"
