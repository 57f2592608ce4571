// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "ui/DesignSizes.h"
#include "widgets/ClickLabel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"
#include "widgets/WindowSurface.h"

#include <QScrollBar>
#include <QTest>
#include <QTimer>

using G = TwipGeometry;

// Checks the size and place of the text field: its height for a given amount of symbols, the
// limits that keep it inside the window, the change between the fixed and the accidental position,
// and dragging with the mouse. There is no shared set-up; each test builds its own
// MainWindowFixture and logs in, which lets the data rows choose a screen size. Places are set and
// read in twips through TwipGeometry, while mouse points are pixels. Each position mode has its
// own amount and interval in the session, and the bars show the pair of the mode in force.
class TestTextFieldPlacement : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heightFollowsTheAmountOfSymbols_data();
    void heightFollowsTheAmountOfSymbols();
    void fieldIsKeptInsideTheWindow_data();
    void fieldIsKeptInsideTheWindow();
    void modeSwitchThereAndBackRestoresEverything();
    void storedAmountAboveTheMaximumComesBackAsTheMaximum();
    void dragPausesAndTheDropResumes();
    void dropOnTheFieldItself();
    void dropElsewhereKeepsThePlaceAndThePause();
    void dropPastTheEdgePullsTheFieldBack_data();
    void dropPastTheEdgePullsTheFieldBack();
    void storedAccidentalValuesComeIntoTheBarsRange_data();
    void storedAccidentalValuesComeIntoTheBarsRange();
    void fixedModeAfterTheEndLeavesTheFieldAtTheNotice();
    void theModeSwitchLooksDisabledWhileReading();

private:
    // Presses the field at `grip` (its own pixels), drags over `path` (window pixels), releases.
    void drag(Form1& f, QPoint grip, const QList<QPoint>& path);
};

// The path must hold at least one point, because the release goes to its last one. The first move
// is the one that turns the press into a drag.
void TestTextFieldPlacement::drag(Form1& f, QPoint grip, const QList<QPoint>& path)
{
    QWidget* viewport = f.Text1->viewport();
    // The mouse events go to the viewport inside the field, so the grip is converted from the
    // field's pixels to the viewport's.
    const QPoint onViewport = f.Text1->mapTo(viewport->parentWidget(), grip) - viewport->pos();
    QTest::mouseMove(viewport, onViewport);
    QTest::mousePress(viewport, Qt::LeftButton, {}, onViewport);
    // Each point is converted just before it is sent, so the result stays right even if the field
    // has moved since the point before.
    for (const QPoint& p : path)
        QTest::mouseMove(viewport, viewport->mapFrom(f.surface, p));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFrom(f.surface, path.last()));
}

void TestTextFieldPlacement::heightFollowsTheAmountOfSymbols_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("lines");
    // The pairs sit on both sides of each step. Lines are n / 50 + 1 in whole numbers, so 49 gives
    // 1, 50 gives 2 and 100 gives 3.
    for (auto [n, lines] : {std::pair{10, 1}, {49, 1}, {50, 2}, {99, 2}, {100, 3}, {149, 3}})
        QTest::addRow("%d symbols", n) << n << lines;
}

void TestTextFieldPlacement::heightFollowsTheAmountOfSymbols()
{
    QFETCH(int, n);
    QFETCH(int, lines);
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    // Taken before the amount changes: the field has to grow or shrink evenly upwards and
    // downwards around this line.
    const float middle = G::top(f.Text1) + G::height(f.Text1) / 2;
    f.HScroll2->setValue(n);
    QCOMPARE(f.placement.lineCount(), lines);
    QCOMPARE(G::height(f.Text1), float(lines * DesignSizes::lineHeight));
    QCOMPARE(G::top(f.Text1) + G::height(f.Text1) / 2, middle); // the middle stays
}

void TestTextFieldPlacement::fieldIsKeptInsideTheWindow_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("expectedTop");
    QTest::addColumn<double>("expectedLeft");
    // The vertical scale against a screen 768 pixels high, about 1.33. The horizontal one in the
    // rows below is 1280 / 1024 = 1.25, so mixing up the two would show.
    const double sy = 1024.0 / 768;
    // The field is one line high at the starting amount, so its top may be no lower than the
    // bottom limit less one line height.
    QTest::newRow("below the bottom")
        << QSize(1024, 768) << 10700.0 << 3000.0
        << double(DesignSizes::lowestBottom - DesignSizes::lineHeight) << 3000.0;
    QTest::newRow("above the top")
        << QSize(1024, 768) << 10.0 << 3000.0 << double(DesignSizes::highestTop) << 3000.0;
    // 40 is below the limit of 50, so the field goes to the scaled left place. The 60 of the next
    // row lies between 50 and 62.5, the limit times 1.25, and so shows that the limit itself is
    // not scaled.
    QTest::newRow("left 40 at a larger scale")
        << QSize(1280, 1024) << 3000.0 << 40.0 << 3000.0 << DesignSizes::leftmostLeft * 1.25;
    // The left edge is tested against 50 twips as they stand.
    QTest::newRow("left 60 stays at a larger scale")
        << QSize(1280, 1024) << 3000.0 << 60.0 << 3000.0 << 60.0;
    // The bottom limit grows with the screen, but the height of a line is taken off unscaled.
    QTest::newRow("bottom at a larger scale")
        << QSize(1280, 1024) << 14100.0 << 3000.0
        << DesignSizes::lowestBottom * sy - DesignSizes::lineHeight << 3000.0;
    // 15360 twips are the width of the window: 1024 pixels at 15 twips each.
    QTest::newRow("past the right edge")
        << QSize(1024, 768) << 3000.0 << 14000.0 << 3000.0
        << 15360.0 - DesignSizes::fieldWidth - DesignSizes::rightMargin;
}

void TestTextFieldPlacement::fieldIsKeptInsideTheWindow()
{
    QFETCH(QSize, screen);
    QFETCH(double, top);
    QFETCH(double, left);
    QFETCH(double, expectedTop);
    QFETCH(double, expectedLeft);
    MainWindowFixture fx(screen);
    fx.logIn();
    Form1& f = *fx.form;
    // Setting the edges directly puts the field outside the limits without any correction.
    // TextFieldMove below is the step that brings it back.
    G::setTop(f.Text1, top);
    G::setLeft(f.Text1, left);
    f.placement.TextFieldMove();
    QCOMPARE(G::top(f.Text1), float(expectedTop));
    QCOMPARE(G::left(f.Text1), float(expectedLeft));
}

void TestTextFieldPlacement::modeSwitchThereAndBackRestoresEverything()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(150);
    f.HScroll2->setValue(60);
    G::setTop(f.Text1, 2000);
    G::setLeft(f.Text1, 1000);
    // The direct moves above are not a remembered place by themselves. This call stores them, and
    // the second click on Label7 has to bring the field back there.
    f.placement.RememberTextFieldPosition();
    fx.click(f.Label7);
    COMPARE_TEXT(f.Label7->caption(), QStringLiteral("Случайное положение текста"));
    // Nothing has set the accidental pair yet, so 300 and 30 are the values it starts with.
    QCOMPARE(f.HScroll1->value(), 300);
    QCOMPARE(f.HScroll2->value(), 30);
    QCOMPARE(f.session.chunkInterval(), 300);
    QCOMPARE(f.session.symbols(true), 30);
    QCOMPARE(f.session.symbols(false), 60);                    // the fixed pair is left alone
    QCOMPARE(G::left(f.Text1), float(DesignSizes::fieldLeft)); // centred
    // Made in the accidental mode, so this change belongs to that pair. It must not appear in the
    // fixed mode and has to return with the third click.
    f.HScroll2->setValue(80);
    fx.click(f.Label7);
    COMPARE_TEXT(f.Label7->caption(), QStringLiteral("Фиксированное положение текста"));
    QCOMPARE(f.HScroll1->value(), 150);
    QCOMPARE(f.HScroll2->value(), 60);
    QCOMPARE(f.session.chunkInterval(), 150);
    QCOMPARE(G::top(f.Text1), 2000.f);
    QCOMPARE(G::left(f.Text1), 1000.f);
    fx.click(f.Label7); // and the accidental pair was kept as well
    QCOMPARE(f.HScroll2->value(), 80);
    QCOMPARE(f.HScroll1->value(), 300);
}

void TestTextFieldPlacement::storedAmountAboveTheMaximumComesBackAsTheMaximum()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll2->setValue(1100);
    // Leaving the fixed mode puts the small accidental amount into the bar. Lowering the maximum
    // therefore does not touch the bar's value, and 1100 remains only in the stored fixed pair
    // until the click back.
    fx.click(f.Label7);
    f.HScroll2->setMaximum(900); // as after a restore on a smaller screen
    fx.click(f.Label7);
    QCOMPARE(f.HScroll2->value(), 900);
    // The stored amount is corrected along with the bar; otherwise the session would go on with
    // 1100 while the bar showed 900.
    QCOMPARE(f.session.symbols(false), 900);
}

void TestTextFieldPlacement::dragPausesAndTheDropResumes()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(5000);
    fx.startReading("a.txt", QByteArray("drag me around ").repeated(30));
    QVERIFY(f.session.isRunning());
    const QPoint grip(30, 10);
    const QPoint target(400, 200); // a free spot of the window
    QWidget* viewport = f.Text1->viewport();
    const QPoint onViewport = grip - viewport->pos();
    QTest::mouseMove(viewport, onViewport);
    QTest::mousePress(viewport, Qt::LeftButton, {}, onViewport);
    QVERIFY(f.session.isRunning()); // a press alone is no drag
    // This move starts the drag and with it the pause; the next one only brings the pointer to the
    // target.
    QTest::mouseMove(viewport, viewport->mapFrom(f.surface, QPoint(380, 300)));
    QVERIFY(f.Text1->dragging());
    QVERIFY(!f.session.isRunning());
    QVERIFY(f.session.isHeldBy(ReadingSession::Pause::Drag));
    QTest::mouseMove(viewport, viewport->mapFrom(f.surface, target));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFrom(f.surface, target));
    QVERIFY(!f.session.isHeldBy(ReadingSession::Pause::Drag));
    QVERIFY(f.session.isRunning()); // resumed by the drop
    // The gripped point ends up under the pointer, so the corner lies at (400, 200) - (30, 10) =
    // (370, 190).
    QCOMPARE(f.Text1->geometry().topLeft(), target - grip);
    // The drop also stores the new place as the fixed one, so a later change of mode comes back
    // here and not to the old place.
    QCOMPARE(f.st.fixedTop, G::top(f.Text1));
    QCOMPARE(f.st.fixedLeft, G::left(f.Text1));
    // 190 pixels at 15 twips each make 2850 twips.
    QCOMPARE(G::top(f.Text1), float((target.y() - grip.y()) * 15));
}

void TestTextFieldPlacement::dropOnTheFieldItself()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    const QPoint start = f.Text1->geometry().topLeft();
    // Gripped at (30, 10) and dropped 20 pixels to the right, still over the field.
    drag(f, QPoint(30, 10), {start + QPoint(40, 10), start + QPoint(50, 10)});
    // Dropped at start + (50, 10) with a grip of (30, 10), the corner moves by the difference,
    // (20, 0).
    QCOMPARE(f.Text1->geometry().topLeft(), start + QPoint(20, 0));
}

void TestTextFieldPlacement::dropElsewhereKeepsThePlaceAndThePause()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(5000);
    fx.startReading("a.txt", QByteArray("drag me around ").repeated(30));
    const QRectF place = G::rect(f.Text1);
    const QPoint onLabel9 = f.Label9->geometry().center();
    // The path ends on a label and not on a free spot. Such a drop is refused: the field keeps its
    // place, and the pause that the drag began is not lifted.
    drag(f, QPoint(30, 10), {QPoint(400, 300), onLabel9});
    QCOMPARE(G::rect(f.Text1), place);
    QVERIFY(!f.session.isRunning());
    QVERIFY(f.session.isHeldBy(ReadingSession::Pause::Drag)); // until reading is started again
}

void TestTextFieldPlacement::dropPastTheEdgePullsTheFieldBack_data()
{
    // Where the grip point is dropped, as pixels in from the window's right and bottom edges;
    // 0 is the middle.
    QTest::addColumn<QPoint>("in");
    QTest::newRow("below the bottom") << QPoint(0, 3);
    QTest::newRow("past the right edge") << QPoint(10, 0);
    QTest::newRow("past both") << QPoint(5, 2);
}

void TestTextFieldPlacement::dropPastTheEdgePullsTheFieldBack()
{
    QFETCH(QPoint, in);
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    const QRect window = f.surface->rect();
    // right() and bottom() are the last pixels inside. In a window 1024 pixels wide an inset of 10
    // gives x = 1013, so the field, gripped 30 pixels from its left edge, would start at 983 and
    // reach beyond the window if nothing pulled it back.
    const QPoint target(in.x() ? window.right() - in.x() : window.center().x(),
                        in.y() ? window.bottom() - in.y() : window.center().y());
    drag(f, QPoint(30, 10), {QPoint(400, 300), target});
    const QRectF r = G::rect(f.Text1);
    QVERIFY2(r.bottom() <= DesignSizes::lowestBottom * f.st.scaleY,
             qPrintable(QString::number(r.bottom())));
    // The 0.01 allows for rounding in the conversions between twips and pixels.
    QVERIFY2(r.right() <= f.windowWidth() - DesignSizes::rightMargin * f.st.scaleX + 0.01,
             qPrintable(QString::number(r.right())));
    QVERIFY(f.surface->rect().contains(f.Text1->geometry()));
}

void TestTextFieldPlacement::storedAccidentalValuesComeIntoTheBarsRange_data()
{
    QTest::addColumn<int>("symbols");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("barSymbols");
    QTest::addColumn<int>("barInterval");
    QTest::newRow("zero") << 0 << 0 << 10 << 10;
    QTest::newRow("negative") << -500 << -500 << 10 << 10;
    QTest::newRow("below the minimum") << 5 << 5 << 10 << 10;
    // Both values lie above their bars, which end at 1200 symbols and an interval of 5000. The
    // three rows before it lie below the common minimum of 10.
    QTest::newRow("above the maximum") << 30000 << 30000 << 1200 << 5000;
}

void TestTextFieldPlacement::storedAccidentalValuesComeIntoTheBarsRange()
{
    QFETCH(int, symbols);
    QFETCH(int, interval);
    QFETCH(int, barSymbols);
    QFETCH(int, barInterval);
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll2->setValue(10); // the bar may hold the clamped value already: no change event
    f.HScroll1->setValue(10);
    // What a profile holding such values leaves after the login.
    f.placement.keepRandomSymbols(symbols);
    // The first argument true selects the accidental pair, so the out-of-range values come into
    // use only when Label7 is clicked below.
    f.session.setValues(true, symbols, interval);
    // 11 characters repeated 400 times make 4400, so even a piece of 1200 cannot reach the end of
    // the text in the one tick below.
    fx.writeText("a.txt", QByteArray("jump about ").repeated(400));
    fx.chooseText("a.txt");
    fx.click(f.Label7);
    QVERIFY(f.session.isRandom());
    // The maximum of the amount bar can be lower on a smaller screen, so the expected 1200 is
    // capped by what the bar allows.
    QCOMPARE(f.HScroll2->value(), std::min(barSymbols, f.HScroll2->maximum()));
    // In the first three rows the bar already stands at 10 and sends no valueChanged, so the
    // session has to be given the corrected number by the mode switch itself.
    QCOMPARE(f.session.symbols(true), f.HScroll2->value());
    QCOMPARE(f.HScroll1->value(), barInterval);
    QCOMPARE(f.session.interval(true), barInterval);
    QCOMPARE(f.session.chunkInterval(), barInterval);
    QCOMPARE(f.Label2->caption(), QString::number(f.HScroll2->value()));
    fx.click(f.Label9);
    fx.tick();
    QVERIFY(!f.Text1->text().isEmpty());
    // An amount of 0 kept in the session would read nothing and leave this at zero.
    QVERIFY(f.session.percentRead() > 0);
}

void TestTextFieldPlacement::fixedModeAfterTheEndLeavesTheFieldAtTheNotice()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(5000);
    G::setTop(f.Text1, 2000);
    G::setLeft(f.Text1, 1000);
    f.placement.RememberTextFieldPosition();
    fx.click(f.Label7);
    // Set after the change of mode, so it goes to the accidental pair. The 23 characters of the
    // text then fit into one piece.
    f.HScroll2->setValue(45);
    fx.startReading("a.txt", "a short text to the end");
    // The first tick can show the whole text, and the second finds nothing left and ends the
    // reading.
    fx.tick(2);
    QVERIFY(f.session.ended());
    const QRectF notice = G::rect(f.Text1);
    // At the end the field stands at its design place, scaled to the window, and not at the last
    // accidental one.
    QCOMPARE(notice.left(), DesignSizes::fieldLeft * f.st.scaleX);
    QCOMPARE(notice.top(), DesignSizes::fieldTop * f.st.scaleY);
    fx.click(f.Label7);
    QVERIFY(!f.session.isRandom());
    QCOMPARE(G::rect(f.Text1), notice); // not back at the remembered place
}

void TestTextFieldPlacement::theModeSwitchLooksDisabledWhileReading()
{
    MainWindowFixture fx;
    fx.logIn();
    Form1& f = *fx.form;
    f.HScroll1->setValue(5000);
    // Taken before reading starts, as the picture that both comparisons below are made with.
    const QImage idle = f.Label7->grab().toImage();
    fx.startReading("a.txt", QByteArray("read me now ").repeated(50));
    QVERIFY(!f.Label7->isEnabled());
    // The flag alone is not enough: the label has to be drawn differently while it is disabled.
    QVERIFY(f.Label7->grab().toImage() != idle);
    fx.click(f.Label9);
    QVERIFY(f.Label7->isEnabled());
    // After the stop the label must match the first picture pixel for pixel, so nothing of the
    // disabled look may remain.
    QCOMPARE(f.Label7->grab().toImage(), idle);
}

QTEST_MAIN(TestTextFieldPlacement)
#include "TestTextFieldPlacement.moc"
