// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QListWidget>

#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

// Checks the main window that MainWindowFixture builds, from its first look to the stage where
// reading can start. One test looks at a window nobody has touched, one at the data folder on
// disk, one walks by a click and the Return key through the three stages that Label1 counts, and
// one looks up the controls by object name. Each test builds its own fixture, so none of them
// relies on a stage reached by another.
class TestStartup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheLanguageChoiceOnly();
    void createsTheDataFolderAndKeepsAnExistingOne();
    void stagesAndTheCaret();
    void controlsCarryTheirNames();
};

void TestStartup::startsWithTheLanguageChoiceOnly()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    QCOMPARE(f.windowTitle(), QStringLiteral("Velorn"));
    QCOMPARE(f.surface->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(!(f.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(f.Label1->caption(), QStringLiteral("1"));
    const auto visible = f.surface->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QStringList shown;
    // isVisible() needs the ancestors to be shown as well, so this list is only filled because the
    // fixture's window is already on screen.
    for (QWidget* w : visible)
        if (w->isVisible())
            shown << w->objectName();
    // The children come in the order of the widget tree; sorting keeps the comparison below
    // independent of it.
    shown.sort();
    QCOMPARE(shown, QStringList({"Label12", "Label13"}));
    COMPARE_TEXT(f.Label12->caption(), QStringLiteral("Русский"));
    QCOMPARE(f.Label13->caption(), QStringLiteral("English"));
    QCOMPARE(f.menuBar()->actions().size(), 2);
    COMPARE_TEXT(TextCompare::plain(f.tune->title()), QStringLiteral("Настройки"));
    COMPARE_TEXT(TextCompare::plain(f.info->title()), QStringLiteral("Программа"));
    QCOMPARE(f.st.animationDelay, 1); // the fixture's; startup set 200
    for (uint8_t c : f.st.customColors)
        QCOMPARE(c, uint8_t(0));
    auto* chunkTimer = f.session.findChild<QTimer*>("Timer1");
    for (QTimer* t : {chunkTimer, f.Timer2, f.Timer3, f.Timer4})
        QVERIFY(!t->isActive());
    QCOMPARE(chunkTimer->timerType(), Qt::PreciseTimer);
}

void TestStartup::createsTheDataFolderAndKeepsAnExistingOne()
{
    MainWindowFixture first;
    const QString dataDir = first.platform.home.path() + "/Velorn/";
    QCOMPARE(first.form->st.dataDir(), dataDir);
    QVERIFY(QDir(dataDir).exists());
    QFile keep(dataDir + "keep.dat");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    // The file stays empty: only its presence is checked after the second window has started.
    keep.close();
    // A second window on the same data home starts as usual and leaves the folder's files.
    auto again = std::make_unique<Form1>(first.platform);
    QCOMPARE(again->Label1->caption(), QStringLiteral("1"));
    QVERIFY(QFile::exists(dataDir + "keep.dat"));
}

void TestStartup::stagesAndTheCaret()
{
    MainWindowFixture fx;
    Form1& f = *fx.form;
    fx.click(f.Label12);
    QCOMPARE(f.Label1->caption(), QStringLiteral("2"));
    QVERIFY(f.Label18->isVisible());
    QVERIFY(f.Text1->isVisible());
    QVERIFY(!f.Label12->isVisible() && !f.Label13->isVisible());
    QVERIFY(!f.Text1->caretHidden()); // the name entry shows its caret
    MainWindowFixture::type(f.Text1, "Борис");
    COMPARE_TEXT(f.Text1->text(), QStringLiteral("Борис"));
    // Return takes the name and moves on to stage 3, where the same Text1 turns from an entry into
    // the reading field: emptied, read-only and without a caret.
    QTest::keyClick(f.Text1, Qt::Key_Return);
    COMPARE_TEXT(f.st.userName, QStringLiteral("Борис"));
    QCOMPARE(f.Label1->caption(), QStringLiteral("3"));
    QVERIFY(f.Text1->caretHidden());
    QVERIFY(f.Text1->isReadOnly());
    QCOMPARE(f.Text1->text(), QString());
    for (Panel* p : f.frames())
        QVERIFY(p->isVisible());
    QVERIFY(f.Label7->isVisible() && f.Label9->isVisible() && !f.Label18->isVisible());
    QVERIFY(f.st.bannerDue >= 1 && f.st.bannerDue <= 50);
    // Enter in the reading field does nothing more.
    QTest::keyClick(f.Text1, Qt::Key_Return);
    // The field was empty at this second Return, so handling it as a name again would have lost
    // the one entered.
    COMPARE_TEXT(f.st.userName, QStringLiteral("Борис"));
    QVERIFY(!f.session.isRunning());
}

void TestStartup::controlsCarryTheirNames()
{
    MainWindowFixture fx;
    for (const char* name :
         {"Frame1",  "Drive1",  "Frame2",   "Dir1",    "Frame3",  "File1",   "Label14",
          "Frame4",  "Label4",  "HScroll1", "Label6",  "Text4",   "Label5",  "HScroll2",
          "Label2",  "Text2",   "Frame5",   "Label10", "Label20", "Label11", "Label8",
          "Label3",  "Frame6",  "Label17",  "List2",   "Label16", "List1",   "Text1",
          "Label18", "Label12", "Label13",  "Label7",  "Label9",  "Label1"})
        QVERIFY2(fx.form->findChild<QWidget*>(name), name);
    // findChild() searches the whole tree, so Timer1 is found although it sits under the session
    // and not directly under the form.
    for (const char* name : {"Timer1", "Timer2", "Timer3", "Timer4"})
        QVERIFY2(fx.form->findChild<QTimer*>(name), name);
    QCOMPARE(fx.form->List2->count(), 11);
    QCOMPARE(fx.form->List1->count(), 6);
}

QTEST_MAIN(TestStartup)
#include "TestStartup.moc"
