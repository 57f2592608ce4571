#include "MainWindowFixture.h"

#include "ui/ClickLabel.h"
#include "ui/Panel.h"
#include "ui/ReadingField.h"
#include "ui/TwipGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using G = TwipGeometry;

class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesAtTheScaleOfAnotherScreen();
    void minimiseWhileReadingPausesAndRestoreResumes();
    void minimiseWhileStoppedStartsNothing();
    void theWindowComesBackMaximised();
    void restoreOnAnotherScreenRebuildsAndReopens();
};

void TestLayout::placesAtTheScaleOfAnotherScreen()
{
    MainWindowFixture fx({1280, 1024});
    Form1& f = *fx.form;
    QCOMPARE(f.st.scaleX, 1.25);
    QCOMPARE(f.st.scaleY, 1024.0 / 768);
    QCOMPARE(f.HScroll2->maximum(), 1600);
    QCOMPARE(f.st.baseFontSize, 14);
    QCOMPARE(f.Label9->font().pointSize(), 14);
    QCOMPARE(G::left(f.Text1), float(4080 * 1.25));
    QCOMPARE(G::top(f.Text1), float(4920 * 1024.0 / 768));
    QCOMPARE(G::height(f.Frame1), float(375 * 1024.0 / 768));
    QCOMPARE(G::left(f.Frame4), float(11520 * 1.25));
    // Centred on the reading field, and right-aligned in its panel.
    QCOMPARE(G::left(f.Label9),
             float(G::left(f.Text1) + (G::width(f.Text1) - G::width(f.Label9)) / 2));
    QCOMPARE(G::left(f.Label4), float(G::width(f.Frame6) - G::width(f.Label4) - 195 * 1.25));
    // What the window shows lines up with the twips.
    QCOMPARE(f.Text1->geometry().left(), 340);
}

void TestLayout::minimiseWhileReadingPausesAndRestoreResumes()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(5000);
    fx.startReading("a.txt", QByteArray("read me now ").repeated(50));
    QVERIFY(f.Timer1->isActive());
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(!f.Timer1->isActive());
    QVERIFY(f.st.pausedByMinimise);
    QCOMPARE(f.st.animationDelay, 1);
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(f.Timer1->isActive());
    QVERIFY(!f.st.pausedByMinimise);
    QCOMPARE(f.st.animationDelay, 200);
    QCOMPARE(f.Label9->caption(), QStringLiteral("Остановить считывание"));
}

void TestLayout::theWindowComesBackMaximised()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::CustomizeWindowHint); // else the manager adds its own buttons
    f.setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(f.windowState() & Qt::WindowMaximized);
    f.setWindowState(Qt::WindowNoState); // the restore a window manager may offer
    QTRY_VERIFY(f.windowState() & Qt::WindowMaximized);
    f.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(f.windowState() & Qt::WindowMinimized);
    f.setWindowState(Qt::WindowNoState); // restored from the task bar
    QTRY_VERIFY(f.windowState() == Qt::WindowMaximized);
}

void TestLayout::minimiseWhileStoppedStartsNothing()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    const QRectF field = G::rect(f.Text1);
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(!f.Timer1->isActive());
    QCOMPARE(G::rect(f.Text1), field); // same screen: nothing moves
    QCOMPARE(G::height(f.Frame1), 375.f);
}

void TestLayout::restoreOnAnotherScreenRebuildsAndReopens()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.st.animationDelay = 200;
    fx.click(f.Frame4);
    G::setTop(f.Text1, 3000);
    G::setLeft(f.Text1, 2000);
    f.placement.RememberTextFieldPosition();
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    fx.platform.screen = QSize(800, 600);
    f.resize(800, 600);
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    const double s = 0.78125;
    QCOMPARE(f.st.scaleX, s);
    QCOMPARE(f.HScroll2->maximum(), 900);
    QCOMPARE(G::height(f.Frame4),
             float(2419 * s)); // reopened, the rest collapsed for the new screen
    QCOMPARE(G::height(f.Frame1), float(375 * s));
    // The field keeps its place relative to the mode label.
    QCOMPARE(G::top(f.Text1), float(3000.0 * G::top(f.Label7) / std::round(9480.0)));
    QCOMPARE(f.Label2->caption(), QString::number(f.HScroll2->value()));
    QCOMPARE(f.st.animationDelay, 200);
}

QTEST_MAIN(TestLayout)
#include "TestLayout.moc"
