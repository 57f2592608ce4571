// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventCounter.h"
#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QBitmap>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QStyleOptionGroupBox>
#include <QTest>

// Checks how the window answers the pointer: which label is underlined, what else may change with
// it, which cursor each control shows, and that the icon is there. The hover tests move a
// simulated mouse with moveOver, which turns a name or a control into a point, and then read both
// the fonts and the label that form().hover holds as current. init builds a new window for each
// test and data row and cleanup destroys it, so the pointer's history starts afresh. Most controls
// can be reached only after openEverything.
class TestHoverFeedback : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void pointerMovesUnderlineOneLabelAtATime_data();
    void pointerMovesUnderlineOneLabelAtATime();
    void movingWithinAnUnderlinedLabelDoesNotRedrawIt();
    void underlineChangesNothingElseOfTheFont();
    void ownPointerOnTheWindowAndTheMarkedControls();
    void windowIconIsTheProgramsOwn();

private:
    Form1& form() { return *fx->form; }
    // The surface is returned from the form's own member; other controls are found by object name,
    // with any part after @ cut off, so "Frame1@edge" finds Frame1. An unknown name gives null,
    // which moveOver checks.
    QWidget* control(const QString& name)
    {
        if (name == QLatin1String("surface"))
            return form().surface;
        return form().findChild<QWidget*>(name.section('@', 0, 0));
    }
    // A move onto a named control, or onto a part of a panel of its own: "Frame1@caption" is
    // its caption, "Frame1@edge" its left edge, where no control of the panel lies.
    void moveOver(const QString& name)
    {
        QWidget* w = control(name);
        // A failed check here leaves only this helper. The test is marked as failed, but its
        // caller goes on with the next step.
        QVERIFY2(w, qPrintable(name));
        const QString part = name.section('@', 1);
        if (part.isEmpty())
            return moveOver(w);
        auto* panel = qobject_cast<Panel*>(w);
        QVERIFY2(panel, qPrintable(name));
        // Where the caption lies depends on the style, so the style is asked, with the panel's
        // title and both the label and the frame switched on. A fixed point could miss the caption
        // under another style.
        QStyleOptionGroupBox option;
        option.initFrom(panel);
        option.text = panel->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect caption = panel->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, panel);
        // The edge point is one pixel in from the left at half height: for a panel 200 high it is
        // (1, 100).
        const QPoint at =
            part == QLatin1String("caption") ? caption.center() : QPoint(1, panel->height() / 2);
        // If a child lay at this point, it would take the move and the row would test the wrong
        // control.
        QVERIFY2(!panel->childAt(at), qPrintable(name));
        moveOver(w, at);
    }
    // A point of (0, 0) counts as not given and means the centre, so the very corner of a control
    // cannot be asked for. Tests that need a place near it use (2, 2).
    void moveOver(QWidget* w, QPoint at = {})
    {
        QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        // A scrolled control takes the pointer on its viewport.
        QWidget* target = w;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            target = area->viewport();
        QTest::mouseMove(target, at.isNull() ? target->rect().center() : at);
    }
    // Logged in, all six panels open, so that every control can be reached.
    void openEverything()
    {
        // The login has to come first, as the panels are opened in the window it leads to.
        fx->logIn();
        for (Panel* p : form().frames())
            fx->click(p);
    }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestHoverFeedback::init()
{
    // Qt Test calls this before each data row too, so an underline left by one row cannot reach
    // the next.
    fx = std::make_unique<MainWindowFixture>();
}

void TestHoverFeedback::cleanup()
{
    // Destroys the window now rather than when the next one replaces it, so two never exist
    // together.
    fx.reset();
}

void TestHoverFeedback::pointerMovesUnderlineOneLabelAtATime_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<bool>("totalView"); // the time indication in its total view
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QString>("underlined"); // after the last move; empty for none

    // Fills in the login as true. The two language rows at the end need false and are therefore
    // written out in full.
    const auto row = [](const char* name, bool total, QStringList moves, const char* label) {
        QTest::newRow(name) << true << total << moves << QString::fromLatin1(label);
    };
    row("Label7 then Label9", false, {"Label7", "Label9"}, "Label9");
    row("Label9 then the background", false, {"Label9", "surface"}, "");
    // A control that does not react leaves the underline where it was, so the expected label is
    // the one before the last move. The background in the row above clears it instead.
    row("Label9 then the drive list, which does not react", false, {"Label9", "Drive1"}, "Label9");
    row("Label6 then its scroll bar, which does not react", false, {"Label6", "HScroll1"},
        "Label6");
    row("Label11 then the first panel, which does not react", false, {"Label11", "Frame1"},
        "Label11");
    row("Label11 then Frame1's caption", false, {"Label11", "Frame1@caption"}, "Label11");
    row("Label11 then Frame1's edge", false, {"Label11", "Frame1@edge"}, "Label11");
    row("Label9 then Frame2's caption", false, {"Label9", "Frame2@caption"}, "Label9");
    row("Label9 then Frame2's edge", false, {"Label9", "Frame2@edge"}, "Label9");
    // Frame3 clears the underline at its caption and its edge, while Frame1 and Frame2 above keep
    // it. The panels do not all behave alike, so each kind has rows of its own.
    row("Label14 then Frame3's caption", false, {"Label14", "Frame3@caption"}, "");
    row("Label14 then Frame3's edge", false, {"Label14", "Frame3@edge"}, "");
    row("Label20 then the folder list, which does not react", false, {"Label20", "Dir1"},
        "Label20");
    row("Label2 then its panel", false, {"Label2", "Frame4"}, "");
    row("Label14 then the file list", false, {"Label14", "File1"}, "");
    row("Label14 then its panel", false, {"Label14", "Frame3"}, "");
    // These targets are labels that take no underline themselves but do remove the one before.
    row("Label10 then Label4", false, {"Label10", "Label4"}, "");
    row("Label11 then Label5", false, {"Label11", "Label5"}, "");
    row("Label3 then the colour list", false, {"Label3", "List2"}, "");
    row("Label8 then the font list", false, {"Label8", "List1"}, "");
    row("Label20 then Label16", false, {"Label20", "Label16"}, "");
    row("Label6 then Label17", false, {"Label6", "Label17"}, "");
    row("Label10 then the panels Frame5 and Frame6", false, {"Label10", "Frame5"}, "");
    row("Label9 then Frame6", false, {"Label9", "Frame6"}, "");
    row("Label7 then the reading field", false, {"Label7", "Text1"}, "");
    row("Label3 then Label8", false, {"Label3", "Label8"}, "Label8");
    // In the total view Label3 and Label8 stop reacting altogether: they neither take the
    // underline nor clear it from Label9, as the third of these rows shows.
    row("total view: Label3 does not underline", true, {"Label3"}, "");
    row("total view: Label8 does not underline", true, {"Label8"}, "");
    row("total view: Label3 leaves Label9 underlined", true, {"Label9", "Label3"}, "Label9");
    row("total view: Label10 still underlines", true, {"Label8", "Label10"}, "Label10");
    row("total view: Label11 and Label20 still underline", true, {"Label11", "Label20"}, "Label20");
    // The language labels are gone after a login, so these rows run on the window as it first
    // appears.
    QTest::newRow("language choice: Русский then English")
        << false << false << QStringList{"Label12", "Label13"} << "Label13";
    QTest::newRow("language choice: English then the background")
        << false << false << QStringList{"Label13", "surface"} << "";
}

void TestHoverFeedback::pointerMovesUnderlineOneLabelAtATime()
{
    QFETCH(bool, loggedIn);
    QFETCH(bool, totalView);
    QFETCH(QStringList, moves);
    QFETCH(QString, underlined);
    if (loggedIn)
        openEverything();
    // Label10 switches the time indication to its total view. It lies in a panel, so this has to
    // follow openEverything.
    if (totalView)
        fx->click(form().Label10);
    moveOver(form().surface); // nothing underlined to begin with

    for (const QString& name : moves)
        moveOver(name);

    // Goes through all the hover labels, so a second underline left behind is found too. The font
    // and the current label must agree; for an empty name no label may be underlined or current.
    for (ClickLabel* l : form().hover.labels()) {
        const bool expected = l->objectName() == underlined;
        QVERIFY2(l->font().underline() == expected, qPrintable(l->objectName()));
        QVERIFY2((form().hover.current() == l) == expected, qPrintable(l->objectName()));
    }
}

void TestHoverFeedback::movingWithinAnUnderlinedLabelDoesNotRedrawIt()
{
    openEverything();
    ClickLabel* label = form().Label9;
    moveOver(label, {2, 2});
    QVERIFY(label->font().underline());
    EventCounter changes;
    // Installed after the first move, so the events of the underlining itself are not counted. The
    // two moves that follow stay inside the label and must add none.
    label->installEventFilter(&changes);
    moveOver(label, label->rect().center());
    moveOver(label, {label->width() - 2, label->height() - 2});
    QCOMPARE(changes.count, 0);
    QVERIFY(label->font().underline());
    QCOMPARE(form().hover.current(), label);
}

void TestHoverFeedback::underlineChangesNothingElseOfTheFont()
{
    openEverything();
    for (ClickLabel* l : form().hover.labels()) {
        if (!l->isVisible())
            continue; // the language choices are gone after the login
        // The pointer still rests on the previous label, so this font is read without an
        // underline. It is the state that the font below must match once its underline is taken
        // off.
        const QFont before = l->font();
        const QColor colour = l->palette().color(QPalette::WindowText);
        moveOver(l);
        // A copy, so clearing the underline for the comparison leaves the label as it is.
        QFont after = l->font();
        QVERIFY2(after.underline(), qPrintable(l->objectName()));
        after.setUnderline(false);
        QCOMPARE(after, before);
        QCOMPARE(l->palette().color(QPalette::WindowText), colour);
    }
}

void TestHoverFeedback::ownPointerOnTheWindowAndTheMarkedControls()
{
    // Read before the login. The picture and its mask must both be 32 by 32, with the hot spot in
    // the top left corner.
    const QCursor own = form().cursor();
    QCOMPARE(own.shape(), Qt::BitmapCursor);
    QCOMPARE(own.hotSpot(), QPoint(0, 0));
    QCOMPARE(own.bitmap().size(), QSize(32, 32));
    QCOMPARE(own.mask().size(), QSize(32, 32));
    // The tip is the hot spot, and it is a pixel of the picture.
    QCOMPARE(own.mask().toImage().pixelIndex(0, 0), 1);
    // The top right corner lies outside the mask, so the pointer is not a filled square.
    QCOMPARE(own.mask().toImage().pixelIndex(31, 0), 0);

    // For a scroll area the pointer is over the viewport, whose cursor may differ from that of the
    // area around it.
    const auto pointerOf = [](QWidget* w) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
            return area->viewport()->cursor();
        return w->cursor();
    };
    // The element type is spelled out because the controls have different classes, from which no
    // common pointer type would be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{form().surface, form().Drive1, form().Dir1,
                                                      form().File1, form().List1, form().List2,
                                                      form().Label3, form().Label8, form().Label16,
                                                      form().Label17, form().Label18, form().Text1})
        QVERIFY2(pointerOf(w).shape() == Qt::BitmapCursor, qPrintable(w->objectName()));
    // A widget without a cursor of its own reports its parent's. The window has the bitmap one, so
    // an arrow here has been set on the control or on a parent below the window.
    for (QWidget* w : std::initializer_list<QWidget*>{form().Label9, form().Label7, form().Label12,
                                                      form().Frame4, form().Label4})
        QVERIFY2(pointerOf(w).shape() == Qt::ArrowCursor, qPrintable(w->objectName()));

    // Text1 was in the bitmap group above; the login alone must change its cursor.
    fx->logIn();
    QCOMPARE(pointerOf(form().Text1).shape(), Qt::SizeAllCursor); // the field can be moved
}

void TestHoverFeedback::windowIconIsTheProgramsOwn()
{
    // Set once the first frame is out.
    QTRY_VERIFY(!form().windowIcon().isNull());
    const QIcon icon = form().windowIcon();
    // Each size has to be present in the icon itself; a size that Qt could only reach by scaling
    // another is not listed.
    for (int size : {16, 32, 48, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
    QVERIFY(QFile::exists(QStringLiteral(":/icons/velorn.svg")));
}

// Each of these test programs has its own main, so it runs and fails apart from the others.
QTEST_MAIN(TestHoverFeedback)
#include "TestHoverFeedback.moc"
