// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventCounter.h"
#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "BoxLetters.h"
#include "online/Form4.h"
#include "online/UpdateRules.h"
#include "profile/ProfileRecords.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// Drives the update settings window through the whole application: clicks, key presses and pointer
// moves go in, and the captions, the nine check boxes and the fields in the form's st come out.
// Each test gets a fresh MainWindowFixture, logs in, opens the window by its action and, where
// closing matters, closes it with Escape. A click on a box reaches st.updateChecks at once, while
// closing may still add to it, so tests read that field at both moments. Boxes are written as
// strings: S and E are the first two, and digits 1 to 7 the days from Monday.
class TestUpdateSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensLikeEverySecondaryWindowAndGivesReadingBack();
    void boxesFollowTheFieldsAndSurviveReopening();
    void closingCompletesTheSchedule_data();
    void closingCompletesTheSchedule();
    void restrictedClosesTheBoxesAndStopsTheRules();
    void checkNowWorksEvenWhenRestricted();
    void englishCaptions();
    void captionsAreCentredAndEverythingFits_data();
    void captionsAreCentredAndEverythingFits();
    void hoverMovesBetweenTheTwoCaptions();
    void movingWithinACaptionChangesOnlyItsUnderlineOnce_data();
    void movingWithinACaptionChangesOnlyItsUnderlineOnce();
    void ticksAreStoredAndComeBackAtTheNextLogin();

private:
    Form1& form() { return *fx->form; }
    // Asked anew on each call, because closing the window makes this null and reopening gives
    // another window. Don't keep the pointer across closeSettings().
    Form4* settings() { return form().windows.form4(); }
    // Needs a login first, as in each test that calls it. It works on fx, so a second fixture has
    // to trigger its own action.
    void open()
    {
        form().updchk->trigger();
        QVERIFY(settings());
    }
    // Closes by the keyboard as a user would, then lets posted events run, so the caller sees the
    // state after closing.
    void closeSettings()
    {
        QTest::keyClick(settings(), Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // The pointer's move as the window delivers it to the control under it.
    static void moveOver(QWidget* w) { moveOver(w, QPoint(2, w->height() - 2)); }
    static void moveOver(QWidget* w, QPoint at)
    {
        // Sent straight to the widget with no button held, so the result doesn't depend on where
        // the real pointer is. The position is in the widget's own coordinates.
        QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // A check box reacts only on its indicator and caption. The click therefore goes near the left
    // edge; the centre, the default of mouseClick, may fall beyond a short caption.
    void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5)); }
    std::unique_ptr<MainWindowFixture> fx;
};

void TestUpdateSettings::init()
{
    // Runs before each test and each data row, so no ticks, captions or profiles pass from one row
    // to the next.
    fx = std::make_unique<MainWindowFixture>();
}

void TestUpdateSettings::cleanup()
{
    // Also runs after a failed row, so its windows are gone before the next fixture is built.
    fx.reset();
}

void TestUpdateSettings::opensLikeEverySecondaryWindowAndGivesReadingBack()
{
    fx->logIn();
    form().HScroll1->setValue(5000);
    // The text is 750 bytes (15 x 50). Reading has to be under way before the window opens, or its
    // stopping and resuming would prove nothing.
    fx->startReading("a.txt", QByteArray("read on and on ").repeated(50));
    fx->tick();
    open();
    QVERIFY(settings()->isVisible());
    QVERIFY(!form().isEnabled());
    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Text1->isVisible());
    for (Panel* p : form().frames())
        QVERIFY(!p->isVisible());
    COMPARE_TEXT(settings()->windowTitle(), QStringLiteral("Проверка обновлений"));
    COMPARE_TEXT(settings()->Label2->caption(), QStringLiteral("Проверка обновлений разрешена"));
    QVERIFY(!(settings()->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(settings()->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The window system may activate the window later than it shows it, hence the retrying
    // compare. The cast gives both sides one type.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(settings()));

    closeSettings();
    QVERIFY(!settings());
    QVERIFY(form().isEnabled());
    QVERIFY(form().session.isRunning());
    QVERIFY(form().Text1->isVisible());
}

void TestUpdateSettings::boxesFollowTheFieldsAndSurviveReopening()
{
    fx->logIn();
    // Set before opening, because the window takes its ticks from the fields when it is made. A
    // digit d is box Check(d + 2), so E3 ticks Check2 and Check5.
    form().st.updateChecks = boxes("E3");
    open();
    QStringList ticked;
    for (QCheckBox* b : settings()->boxes())
        ticked << (b->isChecked() ? b->objectName() : QString());
    // Unticked boxes left empty strings; dropping them leaves the names of the ticked ones in box
    // order.
    ticked.removeAll(QString());
    QCOMPARE(ticked, QStringList({"Check2", "Check5"}));
    tick(settings()->Check7); // Friday
    tick(settings()->Check5); // Wednesday off
    // Checked before closing: each click writes through to the fields. From E3, Friday adds 5 and
    // Wednesday takes 3 away, which leaves E5.
    QCOMPARE(form().st.updateChecks, boxes("E5"));
    closeSettings();
    open(); // a new window, from the fields
    QVERIFY(settings()->Check7->isChecked());
    QVERIFY(!settings()->Check5->isChecked());
    QVERIFY(settings()->Check2->isChecked());
}

// Closing fills in the missing half of a schedule: a time without a day gets all seven days, a day
// without a time gets the check at exit. A schedule with both, or with neither, is left as it is.
void TestUpdateSettings::closingCompletesTheSchedule_data()
{
    QTest::addColumn<QString>("ticked"); // by clicks in the window
    QTest::addColumn<QString>("after");
    QTest::newRow("at start, no day: every day") << "S"
                                                 << "S1234567";
    QTest::newRow("only Wednesday: at exit") << "3"
                                             << "E3";
    QTest::newRow("a time and a day stay") << "E6"
                                           << "E6";
    QTest::newRow("nothing stays nothing") << ""
                                           << "";
}

void TestUpdateSettings::closingCompletesTheSchedule()
{
    QFETCH(QString, ticked);
    QFETCH(QString, after);
    fx->logIn();
    open();
    const std::array<QCheckBox*, 9> all = settings()->boxes();
    const UpdateRules::Boxes wanted = boxes(ticked);
    // Clicks toggle, so this relies on all boxes being clear after a fresh login. Boxes and fields
    // share one order: start, exit, then Monday to Sunday.
    for (int k = 0; k < 9; ++k)
        if (wanted[k])
            tick(all[k]);
    closeSettings();
    QCOMPARE(form().st.updateChecks, boxes(after));
    open(); // the next opening shows what closing made of them
    for (int k = 0; k < 9; ++k)
        QCOMPARE(settings()->boxes()[k]->isChecked(), boxes(after)[k]);
}

void TestUpdateSettings::restrictedClosesTheBoxesAndStopsTheRules()
{
    fx->platform.date = QDate(2026, 12, 21); // a Monday
    fx->logIn();
    form().st.updateChecks = boxes("SE1");
    // Shows that the check is due on this date with these ticks, so the later refusal can only
    // come from the switch.
    QVERIFY(form().updateSchedule.CheckAtStartDue());
    open();
    fx->click(settings()->Label2);
    QCOMPARE(form().st.l2c, 1);
    COMPARE_TEXT(settings()->Label2->caption(), QStringLiteral("Проверка обновлений запрещена"));
    // Qt disables the children of a disabled group box too, so the boxes inside take no clicks.
    QVERIFY(!settings()->Frame1->isEnabled());
    QVERIFY(!settings()->Frame2->isEnabled());
    QVERIFY(!settings()->Check1->isEnabled());
    form().st.updateChecks = boxes("3"); // would become "at exit" if checks were allowed
    closeSettings();
    QCOMPARE(form().st.updateChecks, boxes("3"));
    // The same ticks that were due above, on the same Monday. Only the restriction differs now.
    form().st.updateChecks = boxes("SE1");
    QVERIFY(!form().updateSchedule.CheckAtStartDue());
    QVERIFY(!form().updateSchedule.CheckAtExitDue());
    open(); // the switch is not stored, but lasts the run
    COMPARE_TEXT(settings()->Label2->caption(), QStringLiteral("Проверка обновлений запрещена"));
    fx->click(settings()->Label2);
    COMPARE_TEXT(settings()->Label2->caption(), QStringLiteral("Проверка обновлений разрешена"));
    QVERIFY(settings()->Frame1->isEnabled());
}

void TestUpdateSettings::checkNowWorksEvenWhenRestricted()
{
    fx->logIn();
    open();
    fx->click(settings()->Label2);
    fx->click(settings()->Label1); // no server configured: the computer counts as offline
    // Exactly one message shows that the click on Label1 ran the check although the switch forbids
    // scheduled ones.
    QCOMPARE(fx->platform.boxes.size(), 1);
    COMPARE_TEXT(fx->platform.boxes[0].text,
                 QStringLiteral("Ваш компьютер не подключён к Интернету"));
    QVERIFY(settings()->isVisible());
    QVERIFY(!form().isEnabled()); // still behind the settings window
}

void TestUpdateSettings::englishCaptions()
{
    fx->logIn("Anna", true);
    open();
    Form4& w = *settings();
    QCOMPARE(w.windowTitle(), QStringLiteral("Check for updates"));
    QCOMPARE(w.Label2->caption(), QStringLiteral("Check for updates is allowed"));
    QCOMPARE(w.Label1->caption(), QStringLiteral("Check now"));
    QCOMPARE(w.Frame1->title(), QStringLiteral("Time to check for updates"));
    QCOMPARE(w.Frame2->title(), QStringLiteral("Day to check for updates"));
    QStringList captions;
    for (QCheckBox* b : w.boxes())
        captions << b->text();
    QCOMPARE(captions, QStringList({"Check when start", "Check when finish", "Mon", "Tue", "Wen",
                                    "Thu", "Fri", "Sat", "Sun"}));
    fx->click(w.Label2);
    QCOMPARE(w.Label2->caption(), QStringLiteral("Check for updates is restricted"));
    // The expected place is scaled by the form's horizontal factor. The cast to float makes both
    // sides compare at the same precision.
    QCOMPARE(TwipGeometry::left(w.Check2), float(4680 * form().st.scaleX));
}

void TestUpdateSettings::captionsAreCentredAndEverythingFits_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("english");
    QTest::newRow("1024 x 768, Russian") << QSize(1024, 768) << false;
    QTest::newRow("800 x 600, English") << QSize(800, 600) << true;
    QTest::newRow("1920 x 1080, Russian") << QSize(1920, 1080) << false;
}

void TestUpdateSettings::captionsAreCentredAndEverythingFits()
{
    QFETCH(QSize, screen);
    QFETCH(bool, english);
    // Replaces the fixture from init(), which has the default screen. The new one is built before
    // the old one is destroyed, so both exist for a moment.
    fx = std::make_unique<MainWindowFixture>(screen);
    fx->logIn("Anna", english);
    open();
    Form4& w = *settings();
    for (ClickLabel* l : {w.Label1, w.Label2}) {
        const QRect r = l->geometry();
        // Centred on the window's outer width, as designed: its frame allowance shifts the
        // caption by half of it.
        QVERIFY2(std::abs(r.center().x() - w.width() / 2) <= 4, qPrintable(l->objectName()));
        QVERIFY(w.rect().contains(r));
        QVERIFY(r.width() >= l->sizeHint().width());
    }
    for (QGroupBox* frame : {w.Frame1, w.Frame2})
        QVERIFY(w.rect().contains(frame->geometry()));
    for (QCheckBox* b : w.boxes()) {
        // A widget's geometry is in its parent's coordinates, so a box is held against its frame
        // and not against the window.
        QVERIFY2(b->parentWidget()->rect().contains(b->geometry()), qPrintable(b->objectName()));
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->text())); // shown whole
    }
    fx->click(w.Label2); // a longer caption stays centred
    QVERIFY(std::abs(w.Label2->geometry().center().x() - w.width() / 2) <= 4);
}

void TestUpdateSettings::hoverMovesBetweenTheTwoCaptions()
{
    fx->logIn();
    open();
    Form4& w = *settings();
    // Reads both fonts at each call, Label1 first, so every compare below sees the state after the
    // latest move.
    const auto underlined = [&] {
        return QList<bool>{w.Label1->font().underline(), w.Label2->font().underline()};
    };
    moveOver(w.Label1);
    QCOMPARE(underlined(), QList<bool>({true, false}));
    QCOMPARE(w.links.current(), w.Label1);
    // A check box is no caption, so moving onto it has to clear the underline just as the bare
    // window does.
    moveOver(w.Check4);
    QCOMPARE(underlined(), QList<bool>({false, false}));
    // The pointer goes from one caption straight to the other, with nothing between them to clear
    // the first underline.
    moveOver(w.Label1);
    moveOver(w.Label2);
    QCOMPARE(underlined(), QList<bool>({false, true}));
    moveOver(&w); // the window's own background
    QCOMPARE(underlined(), QList<bool>({false, false}));
    QCOMPARE(w.links.current(), nullptr);
}

void TestUpdateSettings::movingWithinACaptionChangesOnlyItsUnderlineOnce_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("check now") << "Label1";
    QTest::newRow("allow/restrict") << "Label2";
}

void TestUpdateSettings::movingWithinACaptionChangesOnlyItsUnderlineOnce()
{
    QFETCH(QString, caption);
    fx->logIn();
    open();
    Form4& w = *settings();
    ClickLabel* label = w.findChild<ClickLabel*>(caption);
    QVERIFY(label);
    // Font and colour are taken before the first move, as the state to which only an underline may
    // be added.
    const QFont before = label->font();
    const QColor colour = label->palette().color(QPalette::WindowText);
    EventCounter changes;
    // Installed after the window is open, so its own setting up is not counted.
    label->installEventFilter(&changes);

    // Three moves inside one caption. Only the first enters it and may change the label; the other
    // two have to leave it alone, hence a count of 1.
    moveOver(label, {2, 2});
    moveOver(label, label->rect().center());
    moveOver(label, {label->width() - 2, label->height() - 2});

    QCOMPARE(changes.count, 1);
    QCOMPARE(w.links.current(), label);
    QFont after = label->font();
    QVERIFY(after.underline());
    // With the underline taken off again, any remaining difference would be a change of family,
    // size or weight.
    after.setUnderline(false);
    QCOMPARE(after, before);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
}

void TestUpdateSettings::ticksAreStoredAndComeBackAtTheNextLogin()
{
    fx->logIn("Vera");
    open();
    // Exit, Monday and Sunday: a time and days, so closing adds nothing, and the expected list has
    // ones at 1, 2 and 8.
    tick(settings()->Check2);
    tick(settings()->Check3);
    tick(settings()->Check9);
    closeSettings();
    // Queued before closeWindow(), because the question comes up while the window is closing.
    fx->platform.answers.enqueue(Platform::AnswerYes); // register
    fx->closeWindow();
    const QByteArray file = fx->profile("Vera");
    const QList<int> expected{0, 1, 1, 0, 0, 0, 0, 0, 1};
    for (int k = 0; k < 9; ++k) {
        // Each box has a record of its own in the profile, compared byte for byte as a tagged
        // 16-bit number, 1 for ticked and 0 for clear.
        const auto& record = ProfileRecords::updateChecks[k];
        QCOMPARE(file.mid(record.offset(), ProfileRecord::size),
                 *ProfileRecord::tagged(qint16(expected[k])));
    }

    // A second application that gets nothing but the profile's bytes, so its ticks can only come
    // from the file. The profile has to be in place before the login.
    MainWindowFixture next;
    next.putProfile("Vera", file);
    next.logIn("Vera");
    next.form->updchk->trigger();
    Form4* again = next.form->windows.form4();
    QVERIFY(again);
    for (int k = 0; k < 9; ++k)
        QCOMPARE(again->boxes()[k]->isChecked(), expected[k] == 1);
}

QTEST_MAIN(TestUpdateSettings)
#include "TestUpdateSettings.moc"
