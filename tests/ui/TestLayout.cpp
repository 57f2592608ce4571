// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ScriptedPlatform.h"
#include "TextCompare.h"

#include "ui/DesignSizes.h"
#include "ui/PanelTable.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QComboBox>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using G = TwipGeometry;

// Checks where the main window puts its controls on screens of several sizes, and what minimising
// and restoring do to the layout and to a run. Each test owns its window as a local, through the
// fixture for a chosen screen, or in one test directly over a scripted platform. Places are in
// twips designed for 1024 by 768; lengths across are multiplied by the screen's width over 1024
// and lengths down by its height over 768, with a few fixed exceptions. A change of window state
// arrives through the event loop, so the tests let that run before they look.
class TestLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placesAtTheScaleOfAnotherScreen();
    void scaleOneAt1024x768WhateverTheTwipsPerPixel_data();
    void scaleOneAt1024x768WhateverTheTwipsPerPixel();
    void valueLabelsStayInsideTheirPanels_data();
    void valueLabelsStayInsideTheirPanels();
    void driveListIsAsHighAsItsFont_data();
    void driveListIsAsHighAsItsFont();
    void minimiseWhileReadingPausesAndRestoreResumes();
    void minimiseWhileStoppedStartsNothing();
    void theWindowComesBackMaximised();
    void restoreOnAnotherScreenRebuildsAndReopens();
    void theFieldIsAsHighAsTheNameEntryUntilTheLogin();
};

void TestLayout::placesAtTheScaleOfAnotherScreen()
{
    MainWindowFixture fx({1280, 1024});
    Form1& f = *fx.form;
    // 1280 over 1024 is 1.25, while 1024 over 768 is about 1.333. The scales differ, so a length
    // multiplied by the wrong one is noticed.
    QCOMPARE(f.st.scaleX, 1.25);
    QCOMPARE(f.st.scaleY, 1024.0 / 768);
    // The limit follows the screen: 1200 at 1024 by 768, 900 at 800 by 600.
    QCOMPARE(f.HScroll2->maximum(), 1600);
    QCOMPARE(f.layout.baseFontSize(), 14);
    QCOMPARE(f.Label9->font().pointSize(), 14);
    // The product is a double and the stored length a float, so it is rounded to float before they
    // are compared.
    QCOMPARE(G::left(f.Text1), float(DesignSizes::fieldLeft * 1.25));
    QCOMPARE(G::top(f.Text1), float(DesignSizes::fieldTop * 1024.0 / 768));
    // 375 by four thirds is 500 twips.
    QCOMPARE(G::height(f.Frame1), float(375 * 1024.0 / 768));
    QCOMPARE(G::left(f.Frame4), float(11520 * 1.25));
    // Centred on the reading field, and right-aligned in its panel.
    QCOMPARE(G::left(f.Label9),
             float(G::left(f.Text1) + (G::width(f.Text1) - G::width(f.Label9)) / 2));
    // The distance to the right edge is scaled as well: 195 twips become 243.75.
    QCOMPARE(G::left(f.Label4), float(G::width(f.Frame6) - G::width(f.Label4) - 195 * 1.25));
    // What the window shows lines up with the twips.
    QCOMPARE(f.Text1->geometry().left(), 340);
}

void TestLayout::minimiseWhileReadingPausesAndRestoreResumes()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    // The longest interval, so the run does not move on by itself while the window state is
    // changed.
    f.HScroll1->setValue(5000);
    fx.startReading("a.txt", QByteArray("read me now ").repeated(50));
    QVERIFY(f.session.isRunning());
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    QVERIFY(!f.session.isRunning());
    // A pause is kept with its reason. That is how the restore knows it may go on, where a run
    // stopped by the user has to stay stopped.
    QVERIFY(f.session.isHeldBy(ReadingSession::Pause::Minimise));
    // Down to 1 while minimised, and back to 200 after the restore below.
    QCOMPARE(f.st.animationDelay, 1);
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(f.session.isRunning());
    QVERIFY(!f.session.isHeldBy(ReadingSession::Pause::Minimise));
    QCOMPARE(f.st.animationDelay, 200);
    // The login chose no language, so the caption is Russian. It offers the stop, as it does while
    // a run goes on.
    COMPARE_TEXT(f.Label9->caption(), QStringLiteral("Остановить считывание"));
}

void TestLayout::theWindowComesBackMaximised()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.windowFlags() & Qt::CustomizeWindowHint); // else the manager adds its own buttons
    f.setWindowState(Qt::WindowMaximized);
    // A window manager may answer late, so the state is waited for and not read once.
    QTRY_VERIFY(f.windowState() & Qt::WindowMaximized);
    f.setWindowState(Qt::WindowNoState); // the restore a window manager may offer
    QTRY_VERIFY(f.windowState() & Qt::WindowMaximized);
    f.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(f.windowState() & Qt::WindowMinimized);
    f.setWindowState(Qt::WindowNoState); // restored from the task bar
    // Compared as a whole and not by one bit, so nothing of the minimised state may be left.
    QTRY_VERIFY(f.windowState() == Qt::WindowMaximized);
}

void TestLayout::minimiseWhileStoppedStartsNothing()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    // Kept from before the round trip, to compare the field's place after it.
    const QRectF field = G::rect(f.Text1);
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    QVERIFY(!f.session.isRunning());
    QCOMPARE(G::rect(f.Text1), field); // same screen: nothing moves
    QCOMPARE(G::height(f.Frame1), 375.f);
}

void TestLayout::restoreOnAnotherScreenRebuildsAndReopens()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    // A known value, so the last check can tell that the rebuilding gave it back.
    f.st.animationDelay = 200;
    fx.click(f.Frame4);
    // The field is moved off its default place, and that place is remembered only after both
    // coordinates are set. At 3000 of the mode label's 9480 it stands a little under a third of
    // the way down to it.
    G::setTop(f.Text1, 3000);
    G::setLeft(f.Text1, 2000);
    f.placement.RememberTextFieldPosition();
    f.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    // The screen changes while the window is minimised, so the restore is the first to meet the
    // new size.
    fx.platform.screen = QSize(800, 600);
    f.resize(800, 600);
    f.setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    // 800 over 1024 and 600 over 768 are both 0.78125, so one factor serves across and down.
    const double s = 0.78125;
    QCOMPARE(f.st.scaleX, s);
    QCOMPARE(f.HScroll2->maximum(), 900);
    QCOMPARE(G::height(f.Frame4),
             float(2419 * s)); // reopened, the rest collapsed for the new screen
    QCOMPARE(G::height(f.Frame1), float(375 * s));
    // The field keeps its place relative to the mode label.
    QCOMPARE(G::top(f.Text1), float(3000.0 * G::top(f.Label7) / std::round(9480.0)));
    // The shorter range may have cut the bar's value, and the caption must show what is left of
    // it.
    QCOMPARE(f.Label2->caption(), QString::number(f.HScroll2->value()));
    QCOMPARE(f.st.animationDelay, 200);
}

void TestLayout::theFieldIsAsHighAsTheNameEntryUntilTheLogin()
{
    // The layout gives the field its height for the name on every screen, and no longer once
    // the field's lines give it one.
    MainWindowFixture fx({1280, 1024});
    Form1& f = *fx.form;
    // The screen is changed between minimising and maximising, so the layout is built anew on the
    // way back.
    const auto restoreOn = [&](QSize screen) {
        f.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        fx.platform.screen = screen;
        f.resize(screen);
        f.setWindowState(Qt::WindowMaximized);
        QCoreApplication::processEvents();
    };
    restoreOn({800, 600});
    // The height is compared unscaled: the name entry is equally high on every screen.
    QCOMPARE(G::height(f.Text1), float(DesignSizes::nameEntryHeight));
    fx.logIn();
    QCOMPARE(G::height(f.Text1), float(DesignSizes::lineHeight));
    restoreOn({1024, 768});
    // A layout built after the login must leave the height of a line alone and not bring the
    // name's back.
    QCOMPARE(G::height(f.Text1), float(DesignSizes::lineHeight));
}

namespace {
// Scale one, a smaller screen, a larger one, and a wide one whose scales are 1.875 across and
// 1.40625 down.
const QSize screens[] = {{1024, 768}, {800, 600}, {1280, 1024}, {1920, 1080}};

double rightEdge(const QWidget* w)
{
    return double(G::left(w)) + double(G::width(w));
}
} // namespace

// An inch has 1440 twips, so the twips in a pixel are 1440 over the dpi: 15 at 96 dpi, 14.4 at
// 100.
void TestLayout::scaleOneAt1024x768WhateverTheTwipsPerPixel_data()
{
    QTest::addColumn<double>("perPixel");
    QTest::newRow("96 dpi") << 15.0;
    QTest::newRow("100 dpi") << 14.4;
    QTest::newRow("110 dpi") << 1440 / 110.0;
    QTest::newRow("120 dpi") << 12.0;
    QTest::newRow("144 dpi") << 10.0;
}

void TestLayout::scaleOneAt1024x768WhateverTheTwipsPerPixel()
{
    QFETCH(double, perPixel);
    ScriptedPlatform platform;
    // Set before the window is made, since its constructor already lays it out. The platform is
    // declared first and so outlives the window that refers to it.
    platform.perPixelX = perPixel;
    platform.perPixelY = perPixel;
    Form1 f(platform);
    // The scale depends on the screen's pixels alone. If the density came into it, 120 dpi would
    // give other places than 96.
    QCOMPARE(f.st.scaleX, 1.0);
    QCOMPARE(f.st.scaleY, 1.0);
    QCOMPARE(f.layout.baseFontSize(), 12);
    QCOMPARE(f.HScroll2->maximum(), 1200);
    QCOMPARE(G::left(f.Text1), float(DesignSizes::fieldLeft));
    QCOMPARE(G::top(f.Label9), 10080.f);
    QCOMPARE(G::left(f.Frame4), 11520.f);
    QCOMPARE(G::height(f.Frame6), 375.f);
}

void TestLayout::valueLabelsStayInsideTheirPanels_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("english");
    for (const QSize s : screens)
        for (const bool english : {false, true})
            QTest::addRow("%dx%d %s", s.width(), s.height(), english ? "en" : "ru") << s << english;
}

void TestLayout::valueLabelsStayInsideTheirPanels()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    MainWindowFixture fx(screen);
    Form1& f = *fx.form;
    ClickLabel* const labels[] = {f.Label4,  f.Label5, f.Label6, f.Label2,  f.Label10, f.Label20,
                                  f.Label11, f.Label8, f.Label3, f.Label17, f.Label16};
    // Where the layout puts their right edges.
    QHash<ClickLabel*, double> right;
    // Read before the login, while the layout's own edges still stand. Later captions may change
    // the width but not this edge.
    for (ClickLabel* l : labels)
        right[l] = rightEdge(l);
    fx.logIn("Anna", english);

    const auto check = [&](ClickLabel* l, const QString& caption) {
        const QByteArray what = l->objectName().toLatin1() + " \"" + caption.toUtf8() + '"';
        QVERIFY2(l->caption() == caption, qPrintable(what + " shows \"" + l->caption() + '"'));
        // A longer text has to grow to the left. The small allowance in twips is for the rounding
        // of float.
        QVERIFY2(qAbs(rightEdge(l) - right[l]) < 0.01, what.constData());
        const QWidget* panel = l->parentWidget();
        QVERIFY2(l->geometry().left() >= 0, what.constData());
        QVERIFY2(l->geometry().left() + l->width() <= panel->width(), what.constData());
        // Narrower than its size hint, a label would cut its text off.
        QVERIFY2(l->width() >= l->sizeHint().width(), what.constData());
    };
    const auto words = [&](const char* ru, const char* en) {
        return QString::fromUtf8(english ? en : ru);
    };

    // The captions of the chosen language.
    check(f.Label4, words("Время демонстрации", "Time of demonstration"));
    check(f.Label5, words("Количество символов", "Amount of symbols"));
    check(f.Label8, words("Прочитано", "Read"));
    check(f.Label17, words("Цвет объектов", "Color of objects"));
    check(f.Label16, words("Шрифт объектов", "Font of objects"));

    // The longest values.
    f.HScroll1->setValue(f.HScroll1->maximum());
    check(f.Label6, "5000");
    f.HScroll2->setValue(f.HScroll2->maximum());
    check(f.Label2, QString::number(f.HScroll2->maximum()));
    // 599 tenths and the one the timer adds make 600, a full minute, so 32766 minutes become
    // 32767.
    f.statistics.m_textTenths = 599;
    f.statistics.m_textMinutes = 32766;
    f.statistics.Timer2Timer();
    check(f.Label20, "32767" + words("  мин", "  min"));
    // One more makes 599 tenths, 59.9 seconds, shown as 59 since the part of a second is dropped.
    f.statistics.m_textTenths = 598;
    f.statistics.Timer2Timer();
    check(f.Label11, "59" + words("  сек", "  sec"));
    // Each of the two calls changes one number and hands the other back as it was.
    f.session.setProgress(100, f.session.charsRead());
    f.statistics.ChangeReadInformation();
    check(f.Label3, "100  %");
    f.session.setProgress(f.session.percentRead(), 123456789);
    // Switches the panel over: Label3 goes from the percentage to the characters and Label10 to
    // the total time.
    f.statistics.ClickOnTimeIndications();
    check(f.Label3, "123456789" + words(" знаков", " simbols"));
    check(f.Label10, words("Общее время чтения", "Total time of reading"));
    // Minutes and seconds share a row and must not run into each other.
    QVERIFY(f.Label20->geometry().right() < f.Label11->geometry().left());
}

void TestLayout::driveListIsAsHighAsItsFont_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize s : screens)
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
}

void TestLayout::driveListIsAsHighAsItsFont()
{
    QFETCH(QSize, screen);
    MainWindowFixture fx(screen);
    fx.logIn();
    Form1& f = *fx.form;
    QVERIFY(f.Drive1->height() >= f.Drive1->sizeHint().height());
    // Inside its panel once that is open.
    const double open = PanelTable::panels[0].targetHeight * f.st.scaleY;
    QVERIFY(G::top(f.Drive1) + G::height(f.Drive1) <= open);

    const int before = f.Drive1->height();
    QFont bigger = f.Drive1->font();
    // Six points above the base size, enough for the list to need more height. It must follow a
    // font set after the layout was made.
    bigger.setPointSize(f.layout.baseFontSize() + 6);
    f.Drive1->setFont(bigger);
    QVERIFY(f.Drive1->height() > before);
    QVERIFY(f.Drive1->height() >= f.Drive1->sizeHint().height());
}

QTEST_MAIN(TestLayout)
#include "TestLayout.moc"
