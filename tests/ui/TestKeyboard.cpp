// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Contrast.h"
#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"
#include "widgets/ControlColours.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Drives the main window through the keyboard and checks where the focus goes, what a key does
// there and how the focus is drawn. A test builds its window through the fixture, either directly
// for the stages before the login or through prepare, which logs in, chooses a text and sets the
// panels. Expectations are compared with snapshots: focus names gathered key by key, the lines of
// looks, or the pixels of picture. The window lives in fx and is dropped after each case, and the
// application's palette, which outlives a window, is put back with it.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(none)");
}

// Everything a click on a caption can change that a person sees: what each caption says and
// whether it shows, the panels' heights, the field, the caption of the window, and the run.
QString looks(Form1& f)
{
    QStringList parts;
    // findChildren goes down through the panels too, so captions inside a closed panel are listed
    // with a minus.
    for (ClickLabel* l : f.findChildren<ClickLabel*>())
        parts << l->objectName() + '=' + l->caption() + (l->isVisible() ? "+" : "-");
    for (Panel* p : f.frames())
        parts << p->objectName() + '=' + QString::number(TwipGeometry::height(p)) +
                     (p->isVisible() ? "+" : "-");
    parts << "Text1=" + f.Text1->toPlainText() << "title=" + f.windowTitle()
          << QStringLiteral("running=%1").arg(f.session.isRunning())
          << QStringLiteral("eng=%1").arg(f.st.eng);
    // The order of findChildren follows the child lists, which raising a widget changes. Sorted,
    // two windows in the same state give the same string.
    parts.sort();
    return parts.join('\n');
}

// Lines found only in a come out as they are, those only in b after "vs ". For "Label9=x+" against
// "Label9=y+" the result is "Label9=x+" and "vs Label9=y+". The order of lines and how often one
// occurs play no part.
QStringList differences(const QString& a, const QString& b)
{
    const QStringList one = a.split('\n');
    const QStringList other = b.split('\n');
    QStringList out;
    for (const QString& line : one)
        if (!other.contains(line))
            out << line;
    for (const QString& line : other)
        if (!one.contains(line))
            out << "vs " + line;
    return out;
}

// The pixels of a control as the screen shows it.
QImage picture(QWidget* w)
{
    // One pixel format for both pictures lets them be compared pixel by pixel and as whole images.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each row of each test, also when the row has failed.
    void cleanup();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending and
    // runs that one once for each row.
    void tabFollowsTheReadingOrder_data();
    void tabFollowsTheReadingOrder();
    void enterIsTheClick_data();
    void enterIsTheClick();
    void spaceStaysTheSwitchOnACaption();
    void theLanguageOfTheDesktopComesFirst_data();
    void theLanguageOfTheDesktopComesFirst();
    void theBarsTakeTheArrows_data();
    void theBarsTakeTheArrows();
    void aFocusedBarGivesTheArrowsBackToTheReading();
    void theFocusIsFramedAndOnlyThen_data();
    void theFocusIsFramedAndOnlyThen();
    void theFieldIsMarkedWhenTabbedToTillUsed();
    void f10OpensTheMenus();

private:
    // Asks fx each time, because a test may replace the window halfway. fx must be filled first,
    // and a reference kept over a replacement would dangle.
    Form1& form() { return *fx->form; }
    // A window logged in, a text chosen, its chosen panels open.
    void prepare(const QList<int>& openPanels, bool english = false);
    std::unique_ptr<MainWindowFixture> fx;
    // Taken when the test object is made, before a test can set a palette of its own.
    QPalette m_saved = QApplication::palette();
};

// The window goes before the palette, so the change back is not sent to a window about to be
// destroyed.
void TestKeyboard::cleanup()
{
    fx.reset();
    QApplication::setPalette(m_saved);
}

void TestKeyboard::prepare(const QList<int>& openPanels, bool english)
{
    fx = std::make_unique<MainWindowFixture>();
    form().activateWindow();
    // QApplication::focusWidget() answers for the active window only, and the tests send their
    // keys to what it returns.
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
    fx->logIn("Anna", english);
    form().st.bannerDue = std::numeric_limits<int>::max();
    // The line has 40 characters, so the text has 800, enough that a run does not come to its end
    // during a test.
    fx->writeText("a.txt", QByteArray("one two three four five six seven eight ").repeated(20));
    fx->chooseText("a.txt");         // opens the file panel
    form().HScroll1->setValue(5000); // no chunk is due while a test looks
    // A click on a panel turns it over, so only panels in the wrong state are clicked. This comes
    // after the text is chosen, since that opens a panel which may not be wanted.
    for (int k = 0; k < MainControls::panelCount; ++k) {
        // At 15 twips to a pixel a closed panel of 375 twips is 25 pixels high and Frame4 open, at
        // 2419 twips, about 161, so 40 tells the two apart.
        const bool open = form().frames()[k]->height() > 40;
        if (open != openPanels.contains(k))
            fx->click(form().frames()[k]);
    }
}

void TestKeyboard::tabFollowsTheReadingOrder_data()
{
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("order"); // from the first, Tab after Tab, round to it again
    QTest::newRow("the language choice") << "languages" << QStringList{"Label12", "Label13"};
    QTest::newRow("the name") << "name" << QStringList{"Text1"};
    // What lies inside a closed panel is no stop, but the panel itself stays one, as it is what
    // opens it.
    QTest::newRow("every panel closed")
        << "closed" << QStringList{"Frame1", "Frame2", "Frame3", "Text1", "Label7",
                                   "Label9", "Frame4", "Frame5", "Frame6"};
    QTest::newRow("every panel open")
        << "open"
        << QStringList{"Frame1", "Drive1",   "Frame2", "Dir1",    "Frame3",  "File1",    "Label14",
                       "Text1",  "Label7",   "Label9", "Frame4",  "Label4",  "HScroll1", "Label6",
                       "Label5", "HScroll2", "Label2", "Frame5",  "Label10", "Label20",  "Label11",
                       "Label8", "Label3",   "Frame6", "Label17", "List2",   "Label16",  "List1"};
    // Text4 stands where Label6 stands in the row above, after HScroll1. The ring is closed, so
    // this row can begin at Frame4 and still name every stop.
    QTest::newRow("a value typed")
        << "typing" << QStringList{"Frame4",   "Label4", "HScroll1", "Text4",  "Label5",
                                   "HScroll2", "Label2", "Frame5",   "Frame6", "Frame1",
                                   "Frame2",   "Frame3", "Text1",    "Label7", "Label9"};
    // The switch of the field's place waits for the stop.
    QTest::newRow("reading in a fixed place")
        << "reading" << QStringList{"Frame1", "Frame2", "Frame3", "Text1",
                                    "Label9", "Frame4", "Frame5", "Frame6"};
}

// Walks the ring once forwards and once backwards from its first stop, noting the focus after each
// key, so a stop too many, one missing or one out of place shows in the list.
void TestKeyboard::tabFollowsTheReadingOrder()
{
    QFETCH(QString, stage);
    QFETCH(QStringList, order);
    // These two stages come before the login, which prepare would already have passed.
    if (stage == "languages" || stage == "name") {
        fx = std::make_unique<MainWindowFixture>();
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
        // Return on the language that has the focus accepts it and leads on to the name.
        if (stage == "name")
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    } else if (stage == "open") {
        prepare({0, 1, 2, 3, 4, 5});
    } else if (stage == "typing") {
        prepare({3});
        // The click on the value opens Text4 over it for typing.
        fx->click(form().Label6);
    } else {
        prepare({});
        if (stage == "reading") {
            fx->click(form().Label9);
            QVERIFY(form().session.isRunning());
        }
    }
    Form1* f = &form();
    f->findChild<QWidget*>(order.first())->setFocus(Qt::OtherFocusReason);
    QStringList forward{focusName()};
    // As many Tabs as stops lead home: nine for the closed panels, giving ten names with the first
    // at both ends. For the name alone, Tab must leave the focus in Text1.
    for (qsizetype k = 0; k < order.size(); ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, order + QStringList{order.first()});
    QStringList back{focusName()};
    for (qsizetype k = 0; k < order.size(); ++k) {
        // Shift with Tab reaches a widget as Backtab, so the key is sent in that form. The way
        // back starts at the first stop, where the way forward ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusName();
    }
    QStringList reversed = order + QStringList{order.first()};
    std::reverse(reversed.begin(), reversed.end());
    QCOMPARE(back, reversed);
    if (stage == "reading")
        QVERIFY(f->session.isRunning()); // walking round takes nothing from the run
}

void TestKeyboard::enterIsTheClick_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("open"); // the panels open before
    QTest::addColumn<bool>("keypad");     // the keypad's Enter, not Return
    // With every panel open each caption inside one is visible and can be clicked and focused.
    const QList<int> all{0, 1, 2, 3, 4, 5};
    const QList<int> none{};
    QTest::newRow("Russian") << "Label12" << none << false;
    QTest::newRow("English") << "Label13" << none << true;
    // The two Enter keys alternate: Frame1 gets Return when closed and the keypad's when open,
    // Frame2 the other way round. Both keys thus meet both states without doubling the rows.
    for (int k = 1; k <= 6; ++k) {
        const QByteArray frame = "Frame" + QByteArray::number(k);
        QTest::newRow(frame + " closed") << QString::fromLatin1(frame) << none << (k % 2 == 0);
        QTest::newRow(frame + " open") << QString::fromLatin1(frame) << all << (k % 2 != 0);
    }
    for (const char* label :
         {"Label14", "Label7", "Label9", "Label4", "Label5", "Label6", "Label2", "Label10",
          "Label20", "Label11", "Label8", "Label3", "Label16", "Label17"})
        QTest::newRow(label) << QString::fromLatin1(label) << all << false;
    QTest::newRow("Label9, the keypad's Enter") << "Label9" << all << true;
    QTest::newRow("Label9 with every panel closed") << "Label9" << none << false;
}

// The same window, once clicked and once reached by Tab and given Enter, looks the same after.
void TestKeyboard::enterIsTheClick()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, open);
    QFETCH(bool, keypad);
    const bool languages = name == "Label12" || name == "Label13";
    // The language captions are the choice made before the login, so their rows start from a fresh
    // window and leave the panels alone.
    auto ready = [&] {
        if (languages) {
            fx = std::make_unique<MainWindowFixture>();
            form().activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
        } else {
            prepare(open);
        }
        // Set for both runs, so a caption that takes its text from the clipboard gets the same
        // words by click and by key.
        fx->platform.clipboard = "words from the clipboard to read ";
    };
    ready();
    const QString before = looks(form());
    fx->click(form().findChild<QWidget*>(name));
    const QString clicked = looks(form());
    // Without this a caption that did nothing either way would pass, as two unchanged windows are
    // equal.
    QVERIFY2(clicked != before, "the click changed nothing to compare with");

    // A new window from the same start, as the click has already changed the first one. Pointers
    // into the first are dead after this, so the target is looked up again.
    ready();
    QWidget* target = form().findChild<QWidget*>(name);
    // setFocus works from code even on a widget that Tab passes over, so the policy is checked by
    // itself.
    QVERIFY(target->focusPolicy() & Qt::TabFocus);
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    if (keypad)
        QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
    else
        QTest::keyClick(target, Qt::Key_Return);
    const QString entered = looks(form());
    QVERIFY2(entered == clicked, qPrintable(differences(clicked, entered).join('\n')));
}

// A caption with the focus leaves Space to the start and stop of the reading.
void TestKeyboard::spaceStaysTheSwitchOnACaption()
{
    // Frame4 and Frame5 are open, so the captions and the bar used below are visible and can hold
    // the focus.
    prepare({3, 4});
    // Two captions, a panel and a bar, each starting and stopping one run. The stop brings the
    // panels back, which the next round needs.
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label6, form().Frame5, form().Label3,
                                                      form().HScroll2}) {
        w->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY2(form().session.isRunning(), qPrintable(w->objectName()));
        // The start has closed the panels and moved the focus off what was in them, so the second
        // Space goes to whatever holds it now.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY2(!form().session.isRunning(), qPrintable(w->objectName()));
        QVERIFY(form().Frame4->height() > 40); // the panels are back after the stop
    }
}

// first is the caption that has the focus when the window comes up, other the second of the two.
void TestKeyboard::theLanguageOfTheDesktopComesFirst_data()
{
    QTest::addColumn<QLocale>("desktop");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("other");
    QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << "Label12"
                             << "Label13";
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "Label13"
                             << "Label12";
    // A desktop in neither language starts on the English caption.
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Label13"
                            << "Label12";
    // The language decides, not the country.
    QTest::newRow("Russian of Ukraine") << QLocale(QLocale::Russian, QLocale::Ukraine) << "Label12"
                                        << "Label13";
}

void TestKeyboard::theLanguageOfTheDesktopComesFirst()
{
    QFETCH(QLocale, desktop);
    QFETCH(QString, first);
    QFETCH(QString, other);
    fx = std::make_unique<MainWindowFixture>();
    fx->platform.desktopLocale = desktop;
    // The fixture has already built a window, which came up before the locale was set. Only one
    // built after it can follow it.
    fx->restart();
    form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fx->form.get()));
    QCOMPARE(focusName(), first);
    // With two captions each of these keys leads to the other one, also past the end of the row.
    // From first the five steps go other, first, other, first, other, so Right and Left are both
    // tried from both sides.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left, Qt::Key_Right, Qt::Key_Tab}) {
        const QString from = focusName();
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(focusName(), from == first ? other : first);
    }
    QCOMPARE(focusName(), other);
    // Left goes from other back to first, so Return chooses the desktop's language, and eng must
    // be true only where that is Label13.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form().st.eng, first == "Label13");
    QCOMPARE(form().Label1->caption(), "2");
    QCOMPARE(focusName(), "Text1");
    // Typing the name and Return end the login, so the whole way in needs no mouse.
    MainWindowFixture::type(form().Text1, "Anna");
    QTest::keyClick(form().Text1, Qt::Key_Return);
    QVERIFY(form().st.loggedIn);
}

void TestKeyboard::theBarsTakeTheArrows_data()
{
    QTest::addColumn<QString>("bar");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("change"); // in single steps; a page is its page step; 9999 the end
    for (const char* bar : {"HScroll1", "HScroll2"}) {
        const QByteArray b(bar);
        // On both bars Up and Page Up raise the value, as Right does, and Down and Page Down lower
        // it.
        QTest::newRow(b + " Right") << QString(bar) << int(Qt::Key_Right) << 1;
        QTest::newRow(b + " Left") << QString(bar) << int(Qt::Key_Left) << -1;
        QTest::newRow(b + " Up") << QString(bar) << int(Qt::Key_Up) << 1;
        QTest::newRow(b + " Down") << QString(bar) << int(Qt::Key_Down) << -1;
        QTest::newRow(b + " Page Up") << QString(bar) << int(Qt::Key_PageUp) << 100;
        QTest::newRow(b + " Page Down") << QString(bar) << int(Qt::Key_PageDown) << -100;
        QTest::newRow(b + " Home") << QString(bar) << int(Qt::Key_Home) << -9999;
        QTest::newRow(b + " End") << QString(bar) << int(Qt::Key_End) << 9999;
    }
}

void TestKeyboard::theBarsTakeTheArrows()
{
    QFETCH(QString, bar);
    QFETCH(int, key);
    QFETCH(int, change);
    prepare({3});
    auto* b = form().findChild<QScrollBar*>(bar);
    // The caption beside the bar that shows its value.
    ClickLabel* value = b == form().HScroll1 ? form().Label6 : form().Label2;
    // From the middle there is room on both sides, so a step or page is not cut short at an end
    // and the plain sum holds.
    b->setValue((b->minimum() + b->maximum()) / 2);
    const int before = b->value();
    // Holds for 1 and -1 only. With 100 or 9999 the product means nothing and is replaced below by
    // a page or an end of the range.
    int expected = before + change * b->singleStep();
    if (std::abs(change) == 100)
        expected = before + (change > 0 ? b->pageStep() : -b->pageStep());
    if (std::abs(change) == 9999)
        expected = change > 0 ? b->maximum() : b->minimum();
    // Tab brings the keyboard to it from its caption.
    form().Label4->setFocus(Qt::TabFocusReason);
    // In the ring HScroll1 follows Label4 and HScroll2 follows Label5, so the focus is put one
    // stop before the bar under test.
    if (b == form().HScroll2)
        form().Label5->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key(key));
    QCOMPARE(b->value(), expected);
    QCOMPARE(value->caption(), QString::number(expected));
    // The session must hold the same number as the bar and its caption, or the next run would use
    // another value than the one shown.
    QCOMPARE(b == form().HScroll1 ? form().session.interval(false) : form().session.symbols(false),
             expected);
}

// The start closes the panels, the bar with them: the arrows are the reading's again, and the
// bar keeps its value.
void TestKeyboard::aFocusedBarGivesTheArrowsBackToTheReading()
{
    prepare({3});
    form().HScroll1->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form().HScroll1, Qt::Key_Space);
    QVERIFY(form().session.isRunning());
    QVERIFY(!form().HScroll1->isVisible());
    // A hidden bar that kept the focus would go on taking the arrows meant for the text.
    QVERIFY(QApplication::focusWidget() != form().HScroll1);
    // Brings a part of the text into the field, from which the arrows can step.
    fx->tick();
    const QString first = form().Text1->toPlainText();
    // Right shows another part and Left must bring back the very same one.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(form().Text1->toPlainText() != first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(form().Text1->toPlainText(), first);
    // 5000 is the bar's maximum: had it taken the keys, Right would have changed nothing and Left
    // lowered it, so the two would not cancel out.
    QCOMPARE(form().HScroll1->value(), 5000);
    QVERIFY(form().session.isRunning());
}

void TestKeyboard::theFocusIsFramedAndOnlyThen_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("name");
    // Nine controls on two palettes make 18 rows, with a panel and a bar among the captions.
    for (const bool dark : {false, true})
        for (const char* name : {"Label9", "Label7", "Label14", "Label6", "Label3", "Label10",
                                 "Label17", "Frame4", "HScroll1"})
            QTest::newRow(QByteArray(name) + (dark ? ", dark desktop" : ""))
                << dark << QString::fromLatin1(name);
}

// The frame stands out against the ground around it at the non-text contrast of 3:1 and
// only the focus adds it: the control looks as it did before once the focus leaves.
void TestKeyboard::theFocusIsFramedAndOnlyThen()
{
    QFETCH(bool, dark);
    QFETCH(QString, name);
    // The palette is set before the window is built, so the window is made with the dark colours
    // from the start.
    if (dark) {
        QPalette p;
        for (QPalette::ColorRole back : {QPalette::Window, QPalette::Base, QPalette::Button})
            p.setColor(back, QColor(0x20, 0x20, 0x20));
        for (QPalette::ColorRole text :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(text, QColor(0xF0, 0xF0, 0xF0));
        QApplication::setPalette(p);
    }
    // The panels that hold the controls named in the rows are open, since a hidden control shows
    // no focus.
    prepare({2, 3, 4, 5});
    QWidget* w = form().findChild<QWidget*>(name);
    QVERIFY(w->isVisible());
    // The focus is parked in the field, so the first picture shows the control without it.
    form().Text1->setFocus(Qt::OtherFocusReason);
    const QImage plain = picture(w);
    w->setFocus(Qt::TabFocusReason);
    const QImage focused = picture(w);
    // The pictures are compared point by point, which needs equal sizes.
    QCOMPARE(focused.size(), plain.size());
    // The frame is drawn along the control's edges, or its caption's for a panel.
    QRect marked;
    int changed = 0;
    // Gathers the box around the pixels the focus has changed. A default QRect is empty and
    // uniting it with the first pixel gives that pixel, so no start value is needed.
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != focused.pixel(x, y)) {
                marked |= QRect(x, y, 1, 1);
                ++changed;
            }
    QVERIFY2(changed > 0, "no mark of the focus");
    // A dot or an underline would change pixels as well, but its box stays under 20 by 10.
    QVERIFY(marked.width() >= 20 && marked.height() >= 10);
    // Its outline stands out against the ground the control stands on.
    const QColor mark = focused.pixelColor(marked.left(), marked.center().y());
    // The frame runs along the edge, where it meets the parent's ground and not the control's own.
    const QColor ground = w->parentWidget()->palette().color(QPalette::Window);
    const double ratio = Contrast::ratio(mark, ground);
    QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                          .arg(mark.name(), ground.name())
                                          .arg(ratio, 0, 'f', 2)));
    // A frame of its own ground inside stands out against that too.
    const QColor inside = focused.pixelColor(marked.left() + 1, marked.center().y());
    // Read two pixels in from the picture without focus, clear of a frame up to two pixels wide.
    const QColor ownGround = plain.pixelColor(marked.left() + 2, marked.center().y());
    // Only a second line drawn by the focus one pixel further in is checked. Under a frame one
    // pixel wide that point is the same in both pictures and the check is passed over.
    if (inside != ownGround && plain.pixelColor(marked.left() + 1, marked.center().y()) != inside) {
        QVERIFY2(Contrast::ratio(inside, ownGround) >= 3.0,
                 qPrintable(inside.name() + " inside on " + ownGround.name()));
    }
    // Each side of the frame is a whole line of the mark.
    for (int x = marked.left(); x <= marked.right(); ++x) {
        QCOMPARE(focused.pixelColor(x, marked.top()), mark);
        QCOMPARE(focused.pixelColor(x, marked.bottom()), mark);
    }
    // With the focus gone the picture must equal the first one, so nothing of the frame may stay
    // behind.
    form().Text1->setFocus(Qt::TabFocusReason);
    QCOMPARE(picture(w), plain);
}

// The field shows no mark of its own while a run holds the focus in it; come by Tab, it is
// framed inside its frame until a key or a click, so the keyboard's user sees where it went.
void TestKeyboard::theFieldIsMarkedWhenTabbedToTillUsed()
{
    prepare({});
    ReadingField* field = form().Text1;
    // The mark runs along the edge of the viewport, while the picture shows the whole field with
    // its frame, so the viewport is mapped into the field's coordinates.
    const QRect inner =
        QRect(field->viewport()->mapTo(field, QPoint(0, 0)), field->viewport()->size());
    // Reads the four outermost lines of that area. The corners are taken twice, which does no harm
    // as the lists are built in the same order.
    auto ring = [&](const QImage& image) {
        QList<QRgb> pixels;
        for (int x = inner.left(); x <= inner.right(); ++x)
            pixels << image.pixel(x, inner.top()) << image.pixel(x, inner.bottom());
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            pixels << image.pixel(inner.left(), y) << image.pixel(inner.right(), y);
        return pixels;
    };
    form().Label9->setFocus(Qt::TabFocusReason);
    const QList<QRgb> plain = ring(picture(field));
    // Focus that comes by the mouse leaves no mark, since the user knows where the click went.
    field->setFocus(Qt::MouseFocusReason);
    QVERIFY(!field->focusMarked());
    QCOMPARE(ring(picture(field)), plain);
    form().Label7->setFocus(Qt::TabFocusReason);
    // Qt takes Tab with Shift as a step back like Backtab, and the field is the stop before
    // Label7.
    QTest::keyClick(form().Label7, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), field);
    QVERIFY(field->focusMarked());
    const QColor text = field->palette().color(QPalette::Text);
    // One pixel in another colour fails, so the ring must be unbroken and in the colour of the
    // text.
    for (QRgb p : ring(picture(field)))
        QCOMPARE(QColor(p), text);
    QTest::keyClick(field, Qt::Key_Space); // the run starts, the mark goes
    QVERIFY(form().session.isRunning());
    QVERIFY(!field->focusMarked());
    // Only the ring is compared, as the run may have changed the text inside it.
    QCOMPARE(ring(picture(field)), plain);
    QTest::keyClick(field, Qt::Key_Space);
    QVERIFY(!form().session.isRunning());
}

void TestKeyboard::f10OpensTheMenus()
{
    prepare({});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    // The menu opens through the event loop, so this waits for it. The same goes for its closing
    // below.
    QTRY_VERIFY(form().tune->isVisible());
    QCOMPARE(form().menuBar()->activeAction(), form().tune->menuAction());
    // An open menu takes the keys itself, so Escape is sent to it and not to the window.
    QTest::keyClick(form().tune, Qt::Key_Escape);
    QTRY_VERIFY(!form().tune->isVisible());
}

// The class is declared in a source file, so what moc makes of its Q_OBJECT has to be included at
// the end.
QTEST_MAIN(TestKeyboard)
#include "TestKeyboard.moc"
