#include "ui/FaceName.h"

#include <QTest>

class TestFaceName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cutAtNull_data();
    void cutAtNull();
    void throughTheField_data();
    void throughTheField();
};

void TestFaceName::cutAtNull_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QChar nul(0);
    QTest::newRow("no NUL") << "Arial" << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("starts with NUL") << QString(nul) + "Arial" << QString();
    QTest::newRow("NUL, then more") << QString("Arial") + nul + "xyz"
                                    << "Arial";
    QTest::newRow("two NULs") << QString("Tahoma") + nul + "Arial" + nul << "Tahoma";
    QTest::newRow("NULs only") << QString(32, nul) << QString();
}

void TestFaceName::cutAtNull()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(FaceName::CutAtNull(text), expected);
}

void TestFaceName::throughTheField_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("arrives");
    QTest::newRow("short") << "Arial"
                           << "Arial";
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("31 characters") << QString(31, 'a') << QString(31, 'a');
    QTest::newRow("32 characters") << QString(32, 'b') << QString(31, 'b');
    QTest::newRow("50 characters") << QString(50, 'c') << QString(31, 'c');
    QTest::newRow("Cyrillic") << "Шрифт для чтения"
                              << "Шрифт для чтения";
    QTest::newRow("two-unit letter at the cut")
        << QString(30, 'd') + QString::fromUtf8("\U0001D400") << QString(30, 'd');
    QTest::newRow("two-unit letter within") << QString(29, 'e') + QString::fromUtf8("\U0001D400")
                                            << QString(29, 'e') + QString::fromUtf8("\U0001D400");
    QTest::newRow("NUL inside") << QString("Serif") + QChar(0) + "Bold"
                                << "Serif";
}

void TestFaceName::throughTheField()
{
    QFETCH(QString, name);
    QFETCH(QString, arrives);
    const QString field = FaceName::field(name);
    QCOMPARE(field.size(), FaceName::fieldSize);
    QCOMPARE(FaceName::CutAtNull(field), arrives);
}

QTEST_APPLESS_MAIN(TestFaceName)
#include "TestFaceName.moc"
