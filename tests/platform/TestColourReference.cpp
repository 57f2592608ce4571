// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ColourReference.h"

#include <QTest>

// The picker's colours and the controls' colours go through this one conversion.
class TestColourReference : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convertsBothWays_data();
    void convertsBothWays();
};

void TestColourReference::convertsBothWays_data()
{
    QTest::addColumn<qint32>("ref");
    QTest::addColumn<QColor>("colour");
    // Black and white read the same in either byte order, so only the rows after them can catch
    // red and blue changing places.
    QTest::newRow("black") << qint32(0x000000) << QColor(0, 0, 0);
    QTest::newRow("white") << qint32(0xFFFFFF) << QColor(255, 255, 255);
    QTest::newRow("red is the low byte") << qint32(0x0000FF) << QColor(255, 0, 0);
    QTest::newRow("blue is the third byte") << qint32(0xFF0000) << QColor(0, 0, 255);
    // All three bytes differ: the low byte 0x80 is red, the middle 0x00 green and the third 0x40
    // blue.
    QTest::newRow("the hint colour") << qint32(0x400080) << QColor(0x80, 0x00, 0x40);
}

void TestColourReference::convertsBothWays()
{
    QFETCH(qint32, ref);
    QFETCH(QColor, colour);
    // Each row checks both directions and the version taking three numbers, so the three cannot
    // drift apart.
    QCOMPARE(ColourReference::toColor(ref), colour);
    QCOMPARE(ColourReference::fromColor(colour), ref);
    QCOMPARE(ColourReference::rgb(colour.red(), colour.green(), colour.blue()), ref);
}

QTEST_MAIN(TestColourReference)
#include "TestColourReference.moc"
