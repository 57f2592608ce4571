// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/FaceName.h"

#include <QTest>

// Checks the functions that work on face names as plain text: cutting at a NUL, taking the name a
// picker gives, and completing a stored name that was cut short. Each test has a table of rows
// under the same name with _data. The list of families is passed in by the rows, so no result
// depends on the fonts of the machine.
class TestFaceName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutAtNull_data();
    void cutAtNull();
    void picked_data();
    void picked();
    void resolve_data();
    void resolve();
};

void TestFaceName::cutAtNull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar nul(0);
    // Without a NUL the result is empty, not the whole text; picked, below, gives the whole name
    // in that case.
    QTest::newRow("no NUL") << "Arial" << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("starts with NUL") << QString(nul) + "Arial" << QString();
    QTest::newRow("NUL, then more") << QString("Arial") + nul + "xyz"
                                    << "Arial";
    QTest::newRow("two NULs") << QString("Tahoma") + nul + "Arial" + nul << "Tahoma";
    // Nothing stands before the first NUL, so nothing is left, however many follow.
    QTest::newRow("NULs only") << QString(32, nul) << QString();
}

void TestFaceName::cutAtNull()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FaceName::CutAtNull(text), expected);
}

void TestFaceName::picked_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::newRow("short") << "Arial"
                           << "Arial";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("38 characters, whole") << "Velorn Very Long Family Name Test Font"
                                          << "Velorn Very Long Family Name Test Font";
    // The foundry in brackets is part of the name and stays.
    QTest::newRow("with its foundry") << "Velorn Very Long Family Name Test Font [Velorn Type]"
                                      << "Velorn Very Long Family Name Test Font [Velorn Type]";
    QTest::newRow("Cyrillic") << "Шрифт для чтения"
                              << "Шрифт для чтения";
    QTest::newRow("NUL inside") << QString("Serif") + QChar(0) + "Bold"
                                << "Serif";
    QTest::newRow("NUL first") << QString(QChar(0)) + "Serif" << QString();
}

void TestFaceName::picked()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QCOMPARE(FaceName::picked(name), face);
}

void TestFaceName::resolve_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("families");
    QTest::addColumn<QString>("face");
    const QString longName = "Velorn Very Long Family Name Test Font";
    // The order matters: where several families begin with the stored name, the first in the list
    // is taken. So "Noto [" gives "Noto [GOOG]", and the long name wins over the one that ends in
    // "Two".
    const QStringList installed{"DejaVu Sans", "DejaVu Sans Mono",
                                longName,      "Velorn Very Long Family Name Test Font Two",
                                "Noto [GOOG]", "Noto [Monotype]"};
    QTest::newRow("installed") << "DejaVu Sans" << installed << "DejaVu Sans";
    // An installed name is recognised whatever its capitals, and is kept as it was stored.
    QTest::newRow("installed, in other letters") << "dejavu sans" << installed << "dejavu sans";
    QTest::newRow("cut at 31, one family begins so")
        << longName.left(31) << QStringList{"DejaVu Sans", longName} << longName;
    QTest::newRow("cut at 31, two begin so: the first")
        << longName.left(31) << installed << longName;
    QTest::newRow("cut at 36") << longName.left(36) << installed << longName;
    QTest::newRow("a foundry cut short: the first") << "Noto [" << installed << "Noto [GOOG]";
    QTest::newRow("begins none") << "Velorn Short" << installed << "Velorn Short";
    // The beginning of a name, unlike a whole one, must match in capitals too.
    QTest::newRow("begins one only in other letters")
        << "dejavu sans m" << installed << "dejavu sans m";
    // Every family begins with an empty text, yet an empty name must not turn into the first of
    // them.
    QTest::newRow("empty stays empty") << QString() << installed << QString();
    QTest::newRow("nothing installed") << "DejaVu" << QStringList() << "DejaVu";
}

void TestFaceName::resolve()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, families);
    QFETCH(QString, face);
    QCOMPARE(FaceName::resolve(stored, families), face);
}

// Only texts are handled, so no application object is needed.
QTEST_APPLESS_MAIN(TestFaceName)
#include "TestFaceName.moc"
