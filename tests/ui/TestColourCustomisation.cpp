// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Appearance.h"
#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QtEndian>

namespace {
// The number keeps red in its lowest byte and blue in its third, while QColor takes red first, so
// the same colour is written in both orders. The three channels differ, so a swap of red and blue
// would fail the checks.
constexpr qint32 chosen = 0x00336699; // red 0x99, green 0x66, blue 0x33
const QColor chosenColour(0x99, 0x66, 0x33);

// A user's first run, logged in, with the interface panel open.
struct Run {
    // fx is built before this body runs, so the form exists when the login starts. The login must
    // come before the click on Frame6, which brings List2 within reach of clickItem.
    explicit Run(bool english = false)
    {
        fx.logIn("Anna", english);
        fx.click(fx.form->Frame6);
    }
    Form1& f() { return *fx.form; }
    MainWindowFixture fx;
};

// Grabs the whole window and cuts out the widget's rectangle, so the picture also holds what lies
// behind a see-through widget. A grab of the widget alone would leave out the parts its parents
// paint.
QImage onScreen(Form1& f, QWidget* w)
{
    return f.grab(QRect(w->mapTo(&f, QPoint(0, 0)), w->size())).toImage();
}

// A rounded frame lets what lies around it through its corners.
QImage withoutCorners(QImage image)
{
    // Both pictures of a comparison get the same format without alpha, so that setPixel writes a
    // plain RGB value and only visible colour counts.
    image = image.convertToFormat(QImage::Format_RGB32);
    // Blackens a block of three by three pixels in each corner; in an image 10 wide the columns
    // are 0, 1, 2, 7, 8 and 9. The image must be at least three pixels wide and high, or the
    // coordinates turn negative.
    for (int y : {0, 1, 2, image.height() - 3, image.height() - 2, image.height() - 1})
        for (int x : {0, 1, 2, image.width() - 3, image.width() - 2, image.width() - 1})
            image.setPixel(x, y, 0);
    return image;
}

// Reads the custom colours from the state of the form itself, not from what a picker was offered,
// so the two can be checked against each other.
Platform::CustomColours customOf(Form1& f)
{
    Platform::CustomColours c{};
    // Each colour takes four bytes, lowest byte first: colour 3 starts at offset 12 and colour 15
    // at offset 60. The conversion gives the same number on a host of either byte order.
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = qFromLittleEndian<qint32>(f.st.customColors.data() + 4 * i);
    return c;
}
} // namespace

// Checks what a click in the colour list List2 does to the window, with a scripted platform
// answering in place of a real colour picker. A test builds a Run, takes a snapshot of colours or
// pictures, queues an answer, clicks an item and compares the new state with the snapshot. The
// answer has to be queued before the click, because the click itself opens the picker. Each Run
// owns its own window, so no state passes between data rows.
class TestColourCustomisation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachItemColoursWhatItNames_data();
    void eachItemColoursWhatItNames();
    void pauseAroundThePicker_data();
    void pauseAroundThePicker();
    void customColoursLastTheRun();
    void onlyTheirOwnObjectsLookDifferent_data();
    void onlyTheirOwnObjectsLookDifferent();
};

void TestColourCustomisation::eachItemColoursWhatItNames_data()
{
    // The item is a row of List2, and changed lists the colours it may touch, as a control's name
    // followed by .back or .text. The list has to be complete, because the test expects each other
    // colour in the snapshot to stay as it was.
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("changed");
    const QStringList frameBacks{"Frame1.back", "Frame2.back", "Frame3.back",
                                 "Frame4.back", "Frame5.back", "Frame6.back"};
    QTest::newRow("text field background") << 0 << false << QStringList{"Text1.back"};
    QTest::newRow("text to read") << 1 << false << QStringList{"Text1.text"};
    // One pick colours the surface and all six panels, so this row expects seven backgrounds to
    // change together.
    QTest::newRow("general background") << 2 << false << QStringList{"surface.back"} + frameBacks;
    QTest::newRow("drive background") << 3 << false << QStringList{"Drive1.back"};
    QTest::newRow("drive text") << 4 << false << QStringList{"Drive1.text"};
    // The same row number as above in the other language: the effect of an item must not depend on
    // the words it shows.
    QTest::newRow("drive text, English") << 4 << true << QStringList{"Drive1.text"};
    QTest::newRow("folder background") << 5 << false << QStringList{"Dir1.back"};
    QTest::newRow("folder text") << 6 << false << QStringList{"Dir1.text"};
    QTest::newRow("file background") << 7 << false << QStringList{"File1.back"};
    QTest::newRow("file text") << 8 << false << QStringList{"File1.text"};
    QTest::newRow("indications") << 9 << false
                                 << QStringList{"Label3.text", "Label6.text", "Label11.text",
                                                "Label2.text", "Label20.text"};
    QTest::newRow("hints") << 10 << false
                           << QStringList{"Frame1.text",  "Frame2.text",  "Frame3.text",
                                          "Frame4.text",  "Frame5.text",  "Frame6.text",
                                          "Label4.text",  "Label8.text",  "Label5.text",
                                          "Label10.text", "Label16.text", "Label17.text",
                                          "Label7.text",  "Label9.text",  "Label14.text"};
    // With nothing selected the picker still opens and takes its answer, but no colour may change.
    QTest::newRow("no item selected") << -1 << false << QStringList{};
}

void TestColourCustomisation::eachItemColoursWhatItNames()
{
    QFETCH(int, item);
    QFETCH(bool, english);
    QFETCH(QStringList, changed);
    Run run(english);
    Form1& f = run.f();
    // Taken after the login and the opening of the panel, so that the comparison sees only what
    // the pick changes.
    const QMap<QString, qint32> before = Appearance::colours(f);
    run.fx.platform.picks.enqueue(ScriptedPlatform::Pick::colour(chosen));
    if (item >= 0) {
        run.fx.clickItem(f.List2, item);
    } else {
        // There is no row -1 to click, so the selection is cleared and the handler called
        // directly.
        f.List2->setCurrentRow(-1);
        f.colours.List2Click();
    }
    // An empty queue shows that a picker opened and took the answer. The list of owners then shows
    // that there was exactly one, and that it belonged to the main window.
    QVERIFY(run.fx.platform.picks.isEmpty());
    QCOMPARE(run.fx.platform.pickerOwners, QList<QWidget*>{&f});
    const QMap<QString, qint32> after = Appearance::colours(f);
    for (auto it = before.begin(); it != before.end(); ++it) {
        // For item 0 only Text1.back is expected to be the chosen colour; Text1.text and the rest
        // must equal their earlier values.
        const qint32 expected = changed.contains(it.key()) ? chosen : it.value();
        QVERIFY2(after[it.key()] == expected, qPrintable(it.key()));
    }
    // What was set is what shows.
    for (const QString& name : changed) {
        // The part before the dot names the control, so "Text1.back" gives "Text1".
        const QString control = name.section('.', 0, 0);
        QWidget* w = Appearance::control(f, control);
        QVERIFY2(ControlColours::resolve(after[name]) == chosenColour, qPrintable(name));
        const bool back = name.endsWith(".back");
        // Scroll areas and line edits show their colours through Base and Text, the other controls
        // through Window and WindowText. Reading the wrong pair would test a palette entry that
        // the pick does not set.
        const QPalette::ColorRole role =
            qobject_cast<QAbstractScrollArea*>(w) || qobject_cast<QLineEdit*>(w)
                ? (back ? QPalette::Base : QPalette::Text)
                : (back ? QPalette::Window : QPalette::WindowText);
        // A combo box is checked by its stored colour only, not by its palette.
        if (!qobject_cast<QComboBox*>(w))
            QVERIFY2(w->palette().color(role) == chosenColour, qPrintable(name));
    }
}

// Cancel is no colour: nothing changes, the groups are applied as they are, and the pause of
// the picker ends as it began; a colour the control refuses ends the click with reading paused.
void TestColourCustomisation::pauseAroundThePicker_data()
{
    // Here reading is the state before the click and resumes the state expected after it; changes
    // tells whether any colour may differ.
    QTest::addColumn<bool>("reading");
    QTest::addColumn<qint32>("answer");
    QTest::addColumn<bool>("resumes");
    QTest::addColumn<bool>("changes");
    QTest::newRow("cancel while reading") << true << Platform::noColour << true << false;
    QTest::newRow("colour while reading") << true << chosen << true << true;
    QTest::newRow("colour while stopped") << false << chosen << false << true;
    QTest::newRow("cancel while stopped") << false << Platform::noColour << false << false;
    // One more than 0x00FFFFFF, so the number does not fit in the three colour bytes. It is the
    // one row where reading was on and stays paused.
    QTest::newRow("refused colour while reading") << true << qint32(0x01000000) << false << false;
}

void TestColourCustomisation::pauseAroundThePicker()
{
    QFETCH(bool, reading);
    QFETCH(qint32, answer);
    QFETCH(bool, resumes);
    QFETCH(bool, changes);
    Run run;
    Form1& f = run.f();
    // Sixteen characters repeated 50 times make 800 bytes, so one tick does not use up the text.
    // The file has to exist before it is chosen.
    run.fx.writeText("book.txt", QByteArray("words and words ").repeated(50));
    run.fx.chooseText("book.txt");
    if (reading) {
        run.fx.click(f.Label9);
        run.fx.tick();
        run.fx.click(f.Frame6); // opening a panel pauses the reading ...
        run.fx.click(f.Label9); // ... and it goes on with the panel open
        // Confirms the starting state. If reading were already stopped here, the later checks
        // could not tell a picker's pause from an earlier one.
        QVERIFY(f.session.isRunning() && f.List2->isVisible());
    }
    const QMap<QString, qint32> before = Appearance::colours(f);
    // The visible part of the text must be the same after the click: a pause for the picker may
    // not move the reading on.
    const QString shown = f.Text1->text();
    run.fx.platform.picks.enqueue(answer == Platform::noColour
                                      ? ScriptedPlatform::Pick::cancel()
                                      : ScriptedPlatform::Pick::colour(answer));
    run.fx.clickItem(f.List2, 0);
    QVERIFY(run.fx.platform.picks.isEmpty());
    COMPARE_TEXT(f.Text1->text(), shown);
    // The session, its timer and the caption of Label9 have to agree, so all three are checked
    // against the same expectation.
    QCOMPARE(f.session.isRunning(), resumes);
    QCOMPARE(f.Timer2->isActive(), resumes);
    COMPARE_TEXT(f.Label9->caption(), resumes ? QStringLiteral("Остановить считывание")
                                              : QStringLiteral("Начать считывание"));
    QCOMPARE(Appearance::colours(f) != before, changes);
    // The picker's hold remains only in the refused row. In the rows that start stopped resumes is
    // false too, but there was no reading to hold, so the expected value is false.
    QCOMPARE(f.session.isHeldBy(ReadingSession::Pause::Picker), reading && !resumes);
}

// The custom colours come to the next picker of the same run only when confirmed, and a new
// run starts with black ones; they never reach the profile.
void TestColourCustomisation::customColoursLastTheRun()
{
    using Pick = ScriptedPlatform::Pick;
    // Slots 0 and 15 are filled and the others stay zero, which would reveal a shift or a copy cut
    // short. The discarded set differs from this one only in slot 3.
    Platform::CustomColours defined{};
    defined[0] = 0x00112233;
    defined[15] = 0x00FFFFFF;
    Platform::CustomColours discarded = defined;
    discarded[3] = 0x00445566;
    // Declared outside the block so that it outlives the first run, whose window is gone before
    // the second one is built.
    QByteArray profile;
    {
        Run run;
        Form1& f = run.f();
        auto& picks = run.fx.platform.picks;
        // The four answers are taken in this order, one for each click below. The first confirms
        // the custom colours and the last confirms a colour without giving new ones.
        picks.enqueue(Pick::colour(chosen, defined));
        picks.enqueue(Pick::cancel());
        picks.enqueue(Pick{std::monostate{}, discarded, {}}); // edited, then cancelled
        picks.enqueue(Pick::colour(chosen));
        for (int i = 0; i < 4; ++i)
            run.fx.clickItem(f.List2, 1);
        const QList<Platform::CustomColours> offered = run.fx.platform.offeredCustom;
        QCOMPARE(offered.size(), 4);
        // Each entry is what a picker was given when it opened, so an answer can show only in the
        // next one. The first gets zeros, the second the confirmed set, and the fourth still has
        // zero in slot 3, because 0x00445566 was cancelled.
        QCOMPARE(offered[0], Platform::CustomColours{});
        QCOMPARE(offered[1], defined);
        QCOMPARE(offered[2], defined);
        QCOMPARE(offered[3], defined);
        QCOMPARE(customOf(f), defined);
        // Closing the window asks a question, so its answer must be waiting before closeWindow;
        // the profile is read after that.
        run.fx.platform.answers.enqueue(Platform::AnswerYes); // registers Anna
        run.fx.closeWindow();
        profile = run.fx.profile("Anna");
    }
    // An empty profile would pass the next check without proving anything.
    QVERIFY(!profile.isEmpty());
    // 0x00112233 stored lowest byte first begins 33 22 11, which is the sequence looked for.
    QVERIFY(!profile.contains(QByteArray::fromHex("332211")));
    Run next;
    next.fx.putProfile("Anna", profile);
    QCOMPARE(customOf(next.f()), Platform::CustomColours{});
    // A cancel is enough, since only what the picker is offered matters here.
    next.fx.platform.picks.enqueue(ScriptedPlatform::Pick::cancel());
    next.fx.clickItem(next.f().List2, 1);
    QCOMPARE(next.fx.platform.offeredCustom.value(0), Platform::CustomColours{});
}

// The labels have no background of their own and show the window's new colour; the lists, the
// entry boxes and the scroll bars look as they did, whatever the window, the hints or the
// indications take.
void TestColourCustomisation::onlyTheirOwnObjectsLookDifferent_data()
{
    QTest::addColumn<int>("item");
    QTest::newRow("general background") << 2;
    QTest::newRow("indications") << 9;
    QTest::newRow("hints") << 10;
}

void TestColourCustomisation::onlyTheirOwnObjectsLookDifferent()
{
    QFETCH(int, item);
    Run run;
    Form1& f = run.f();
    // Frame6 is missing from the list because Run has already clicked it.
    for (Panel* p : {f.Frame1, f.Frame2, f.Frame3, f.Frame4, f.Frame5})
        run.fx.click(p);
    run.fx.click(f.Label2); // the entry boxes show instead of the values
    run.fx.click(f.Label6);
    // List2 is itself among the controls that must not change. This cancelled pick selects the
    // item first, so the mark of the selection is in the earlier picture as well as in the later
    // one.
    run.fx.platform.picks.enqueue(ScriptedPlatform::Pick::cancel());
    run.fx.clickItem(f.List2, item); // the item as it looks chosen
    const QList<QWidget*> unchanged{f.List1,    f.List2,  f.Text2, f.Text4, f.HScroll1,
                                    f.HScroll2, f.Drive1, f.Dir1,  f.File1};
    QList<QImage> before;
    for (QWidget* w : unchanged) {
        // A hidden control would give a picture of whatever lies behind it, and the comparison
        // would then say nothing about the control.
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        before.append(withoutCorners(onScreen(f, w)));
    }
    const QList<QWidget*> labels{f.Label4,  f.Label3, f.Label8, f.Label17,
                                 f.Label16, f.Label7, f.Label9, f.Label14};
    QList<QColor> labelCorners;
    for (QWidget* w : labels)
        labelCorners.append(onScreen(f, w).pixelColor(0, 0));
    run.fx.platform.picks.enqueue(ScriptedPlatform::Pick::colour(chosen));
    run.fx.clickItem(f.List2, item);
    QVERIFY(run.fx.platform.picks.isEmpty());
    for (int i = 0; i < unchanged.size(); ++i)
        QVERIFY2(withoutCorners(onScreen(f, unchanged[i])) == before[i],
                 qPrintable(unchanged[i]->objectName()));
    // Only item 2 recolours what lies behind the labels. For the other two items the test ends
    // with the unchanged controls.
    if (item != 2)
        return;
    // A label's corner holds no part of its caption: it shows what lies behind, the new colour.
    for (int i = 0; i < labels.size(); ++i) {
        QWidget* w = labels[i];
        const QColor corner = onScreen(f, w).pixelColor(0, 0);
        QVERIFY2(corner != labelCorners[i], qPrintable(w->objectName()));
        // With the label hidden, the same spot must keep its colour, which shows that the label
        // painted nothing there. It is shown again so that later grabs see the full window.
        w->hide();
        QVERIFY2(onScreen(f, w).pixelColor(0, 0) == corner, qPrintable(w->objectName()));
        w->show();
    }
    // The labels were only compared with their surroundings; this reads the exact colour once,
    // halfway across the surface and one row above its last.
    QCOMPARE(onScreen(f, f.surface).pixelColor(f.surface->width() / 2, f.surface->height() - 2),
             chosenColour);
}

// Supplies main and the application object for this test program. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestColourCustomisation)
#include "TestColourCustomisation.moc"
