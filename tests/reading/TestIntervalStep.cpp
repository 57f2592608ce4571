// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/IntervalStep.h"

#include <QTest>

// Up and Down move the time of demonstration by about a twentieth, at least a millisecond,
// inside the bar's range of 10 to 5000 ms.
class TestIntervalStep : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneStep_data();
    void oneStep();
    void everyTimeOfTheBar();
};

namespace {
constexpr int minimum = 10;
constexpr int maximum = 5000;
} // namespace

void TestIntervalStep::oneStep_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("faster");
    QTest::addColumn<int>("slower");
    QTest::newRow("400") << 400 << 381 << 420;
    QTest::newRow("398") << 398 << 379 << 418;
    QTest::newRow("1000") << 1000 << 952 << 1050;
    QTest::newRow("100") << 100 << 95 << 105;
    QTest::newRow("30") << 30 << 29 << 32;
    QTest::newRow("20") << 20 << 19 << 21;
    QTest::newRow("a millisecond above the shortest") << 11 << 10 << 12;
    QTest::newRow("the shortest") << 10 << 10 << 11;
    QTest::newRow("a step below the longest") << 4990 << 4752 << 5000;
    QTest::newRow("the longest") << 5000 << 4762 << 5000;
}

void TestIntervalStep::oneStep()
{
    QFETCH(int, ms);
    QFETCH(int, faster);
    QFETCH(int, slower);
    QCOMPARE(IntervalStep::faster(ms, minimum), faster);
    QCOMPARE(IntervalStep::slower(ms, maximum), slower);
}

void TestIntervalStep::everyTimeOfTheBar()
{
    for (int ms = minimum; ms <= maximum; ++ms) {
        const int up = IntervalStep::faster(ms, minimum);
        const int down = IntervalStep::slower(ms, maximum);
        QVERIFY2(up >= minimum && down <= maximum, qPrintable(QString::number(ms)));
        // A step is felt: a millisecond at least, about a twentieth of the time.
        if (ms > minimum)
            QVERIFY2(up < ms, qPrintable(QString::number(ms)));
        if (ms < maximum)
            QVERIFY2(down > ms, qPrintable(QString::number(ms)));
        if (ms >= 100 && up > minimum && down < maximum) {
            QVERIFY2(ms - up >= ms * 4 / 100 && ms - up <= ms * 6 / 100,
                     qPrintable(QString::number(ms)));
            QVERIFY2(down - ms >= ms * 4 / 100 && down - ms <= ms * 6 / 100,
                     qPrintable(QString::number(ms)));
        }
        // Down then Up comes back to the time it left; Up then Down to it or a millisecond
        // below, where no step down lands.
        if (down < maximum)
            QCOMPARE(IntervalStep::faster(down, minimum), ms);
        if (up > minimum) {
            const int back = IntervalStep::slower(up, maximum);
            QVERIFY2(back == ms || back == ms - 1, qPrintable(QString::number(ms)));
        }
    }
}

QTEST_GUILESS_MAIN(TestIntervalStep)
#include "TestIntervalStep.moc"
