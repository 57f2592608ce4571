// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PanelTable.h"

#include <QTest>

// Checks the panel table's arithmetic without a window: how many steps a panel takes to open or
// close, the height it ends at, and how far the panels below it in the same column shift. The
// simulated layout is a set of boxes that starts collapsed and is passed through successive open
// and close calls, so later checks in a test depend on the calls before them. Panels are addressed
// by zero-based index, index 0 being the one called Frame1. Tests with a matching _data slot run
// once for each row it adds.
class TestPanelTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opening_data();
    void opening();
    void closingReturnsExactly_data();
    void closingReturnsExactly();
    void stepsAtThirdsLandPastTheTarget();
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

    QTest::newRow("Frame1") << 0 << 1.0 << 48 << 855.0f;
    // Opening overshoots when the distance is not a whole number of steps. From 375 in steps of
    // 46, 78 steps reach only 3963, short of 3975, so the 79th lands on 4009.
    QTest::newRow("Frame2 past 3975") << 1 << 1.0 << 79 << 4009.0f;
    QTest::newRow("Frame3") << 2 << 1.0 << 77 << 4225.0f;
    QTest::newRow("Frame4") << 3 << 1.0 << 73 << 2419.0f;
    QTest::newRow("Frame5") << 4 << 1.0 << 70 << 2055.0f;
    QTest::newRow("Frame6") << 5 << 1.0 << 72 << 2175.0f;
    // 800 x 600: every step is exact, so the result is the scale-1 one scaled.
    QTest::newRow("Frame1 800x600") << 0 << 0.78125 << 48 << 667.96875f;
    // 0.78125 is 600 / 768, or 25 / 32, which binary floating point holds exactly, so 4009 x
    // 0.78125 gives 3132.03125 with no rounding.
    QTest::newRow("Frame2 800x600") << 1 << 0.78125 << 79 << 3132.03125f;
}

void TestPanelTable::opening()
{
    QFETCH(int, panel);
    QFETCH(double, scaleY);
    QFETCH(int, steps);
    QFETCH(float, height);

    QCOMPARE(PanelTable::stepsToOpen(panel, scaleY), steps);
    // QCOMPARE tolerates a small relative difference between floats; plain equality demands the
    // exact value.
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
    // Equal counts mean that closing retraces the opening, so an overshoot such as 4009 comes back
    // to 375 and not to some height below it.
    QCOMPARE(PanelTable::stepsToClose(panel, scaleY), PanelTable::stepsToOpen(panel, scaleY));
}

void TestPanelTable::stepsAtThirdsLandPastTheTarget()
{
    // At 1280 x 1024 the steps are not whole twips; each panel still ends within one step past
    // its target and counts as open, and closes to within one step below 500.
    const double sy = 1024.0 / 768.0;
    for (int k = 0; k < PanelTable::count; ++k) {
        const PanelInfo& p = PanelTable::panel(k);
        const float opened = PanelTable::openedHeight(k, sy);
        QVERIFY2(opened >= p.targetHeight * sy, p.name.data());
        QVERIFY2(opened < (p.targetHeight + p.step) * sy, p.name.data());
        QVERIFY(PanelTable::isOpen(opened, sy));

        const float closed = PanelTable::closedHeight(k, sy);
        // 500 is the collapsed 375 x 4/3. For Frame1, whose step is 10, the closed height must lie
        // above about 486.7 and must not exceed 500.
        QVERIFY2(closed <= 500.0 && closed > 500.0 - p.step * sy, p.name.data());
        QVERIFY(PanelTable::isCollapsed(closed, sy));
    }
}

void TestPanelTable::frame1PushesTheColumnAndPullsItBack()
{
    PanelTable::Boxes boxes = PanelTable::collapsed(1.0);
    QCOMPARE(PanelTable::open(boxes, 0, 1.0), 48);
    // Frame1 grows by 48 x 10 = 480, and both panels below it shift by that much: 720 to 1200 and
    // 1200 to 1680.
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
    // Both tops are read after Frame5 has opened, so Frame6 already carries that shift and the
    // differences below show Frame4's growth alone.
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

    // Frame3 starts at 1200, is pushed down by 480 and 3634, and is 4225 high, which makes 9539.
    // In the other column, 1200 + 2044 + 1680 + 2175 makes 7099.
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
            if (q.left == p.left && q.collapsedTop > p.collapsedTop)
                ++below;
        }
        // The count catches a panel left out of the list, and the loop below catches one that does
        // not belong there.
        QCOMPARE(static_cast<int>(p.moved.size()), below);
        for (int m : p.moved) {
            QCOMPARE(PanelTable::panel(m).left, p.left);
            QVERIFY(PanelTable::panel(m).collapsedTop > p.collapsedTop);
        }
    }
}

QTEST_GUILESS_MAIN(TestPanelTable)
#include "TestPanelTable.moc"
