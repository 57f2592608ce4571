// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "app/ContentsWindow.h"
#include "sources/TextOpening.h"
#include "widgets/ClickLabel.h"
#include "widgets/FileList.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

namespace {

// Three chapters of 110 characters each after their headings; 40 characters a tick.
const QString body = QStringLiteral("0123456789 ").repeated(10);
// The headings differ in length, so the starts do too: the first heading and its blank line take
// 12 characters, body 110 and the gap 2. The second chapter therefore begins at 124, the third at
// 249, and the whole text is 374 characters long.
const QString chapters = QStringLiteral("CHAPTER I.\n\n") + body +
                         QStringLiteral("\n\nCHAPTER II.\n\n") + body +
                         QStringLiteral("\n\nCHAPTER III.\n\n") + body + u'\n';
const qint64 second = chapters.indexOf(QStringLiteral("CHAPTER II."));
const qint64 third = chapters.indexOf(QStringLiteral("CHAPTER III."));

} // namespace

// Drives the contents window through the main window by clicks, keys and ticks. Qt Test calls
// init() before each test and cleanup() after it, so no test sees the session, places or message
// boxes of another.
class TestContentsWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void theFourthItemIsGreyedWithoutContents();
    void itOpensWithTheEntriesTheOneReadMarked();
    void enterReadsOnFromTheEntryChosenAndThePlaceIsKept();
    void aDoubleClickChoosesEscapeChoosesNothing();
    void levelsNestAndEveryControlIsNamed();
    void aBooksOffsetsAreMadeCharacters();

private:
    // The reference is good only while fx holds a fixture, that is between init() and cleanup().
    Form1& form() { return *fx->form; }
    // The same label starts and stops the reading, so a second call in a test is a stop.
    void start() { fx->click(form().Label9); }
    // F2 as the reader presses it, on the main window.
    ContentsWindow* openContents();
    std::unique_ptr<MainWindowFixture> fx;
};

void TestContentsWindow::init()
{
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    form().activateWindow();
    // With five seconds between real ticks, the ones a test asks for through the fixture are what
    // move the place.
    form().HScroll1->setValue(5000); // the real timer stays out of the way
    form().HScroll2->setValue(40);
}

void TestContentsWindow::cleanup()
{
    fx.reset();
}

// Returns null both when the main window could not be made active and when F2 opened nothing, so a
// test that goes on to use the window must check the result first.
ContentsWindow* TestContentsWindow::openContents()
{
    if (!QApplication::focusWidget()) {
        form().activateWindow();
        if (!QTest::qWaitForWindowActive(&form()))
            return nullptr;
    }
    // The key goes to the widget that has the focus, as a real key press would; the form itself
    // stands in when nothing has it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form();
    QTest::keyClick(target, Qt::Key_F2);
    return form().windows.contentsWindow();
}

// Takes one window through its states in turn: no text, a text without chapters, one with them,
// the same read to its end, chosen again, and last the clipboard.
void TestContentsWindow::theFourthItemIsGreyedWithoutContents()
{
    const QList<QAction*> items = form().info->actions();
    // The size is checked before items[3] is taken, since a failed QCOMPARE leaves the test and
    // the index is then never out of range.
    QCOMPARE(items.size(), 5); // the check of understanding follows it
    QCOMPARE(items[3], form().contents);
    QCOMPARE(TextCompare::plain(form().contents->text()), "Содержание");
    QCOMPARE(form().contents->shortcut(), QKeySequence(Qt::Key_F2));
    QVERIFY(!form().contents->isEnabled());
    fx->writeText("Plain.txt", "No chapters here, only text.\n");
    fx->writeText("Book.txt", chapters.toUtf8());
    fx->chooseText("Plain.txt");
    QVERIFY(!form().contents->isEnabled());
    QVERIFY(!openContents());
    fx->chooseText("Book.txt");
    QVERIFY(form().contents->isEnabled());
    QCOMPARE(form().session.contents().size(), 3);
    // Read to its end, the text is done with until it is chosen again.
    fx->readToTheEnd();
    QVERIFY(!form().contents->isEnabled());
    QVERIFY(!openContents());
    // Another text is chosen in between so that Book.txt is chosen afresh and does not merely stay
    // the current one.
    fx->chooseText("Plain.txt");
    fx->chooseText("Book.txt");
    QVERIFY(form().contents->isEnabled());
    // The clipboard's text has none.
    fx->platform.clipboard = chapters;
    if (form().Label14->isHidden())
        fx->click(form().Frame3);
    fx->click(form().Label14);
    // The clipboard holds the very text that gave three entries as a file, so the greyed item
    // comes from where the text was taken, not from what it says.
    QVERIFY(form().session.isClipboard());
    QVERIFY(!form().contents->isEnabled());
    fx->click(form().Label13);
    QCOMPARE(TextCompare::plain(form().contents->text()), "Contents");
}

void TestContentsWindow::itOpensWithTheEntriesTheOneReadMarked()
{
    fx->writeText("Book.txt", chapters.toUtf8());
    fx->chooseText("Book.txt");
    start();
    fx->tick(5); // inside the second chapter
    QVERIFY(form().session.isRunning());
    // Noted before the window opens: the expected figures are worked out from it, and after
    // closing it shows that nothing was read meanwhile.
    const qint64 place = form().places.currentPlace().charsRead;
    QVERIFY(place > second && place < third);
    ContentsWindow* w = openContents();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    // The run is held, not stopped: isRunning() is true again after Escape without another click
    // on the start label.
    QVERIFY(form().session.isHeldBy(ReadingSession::Pause::Dialog));
    QVERIFY(!form().isEnabled());
    QCOMPARE(w->Tree1->topLevelItemCount(), 3);
    QStringList titles;
    QStringList read;
    for (int i = 0; i < 3; ++i) {
        titles << w->Tree1->topLevelItem(i)->text(0);
        read << w->Tree1->topLevelItem(i)->text(1);
    }
    QCOMPARE(titles, (QStringList{"CHAPTER I.", "CHAPTER II.", "CHAPTER III."}));
    // The share is of the chapter, not of the book, and is cut down to a whole number: a place of
    // 200 would give 100 * 76 / 125, shown as 60.
    const int inSecond = int(100 * (place - second) / (third - second));
    QCOMPARE(read, (QStringList{"100%", QString::number(inSecond) + "%", "0%"}));
    QCOMPARE(w->currentEntry(), w->Tree1->topLevelItem(1));
    QVERIFY(w->currentEntry()->font(0).bold());
    QVERIFY(!w->Tree1->topLevelItem(0)->font(0).bold());
    QCOMPARE(w->Tree1->currentItem(), w->currentEntry());
    // The mark is also given in words, because bold type alone tells a screen reader nothing.
    QCOMPARE(w->currentEntry()->data(0, Qt::AccessibleDescriptionRole).toString(),
             "читается сейчас");
    // 40 characters every 5 s: 480 a minute.
    const double perMinute = 40 * 60000.0 / form().session.interval();
    // A minute begun counts as a whole one: 49 characters left at 480 a minute come to 1, not 0.
    QCOMPARE(w->currentEntry()->text(2),
             QString::number(qint64(std::ceil(double(third - place) / perMinute))));
    QCOMPARE(w->Label1->text(),
             QStringLiteral("До конца текста: %1 мин при %2 знаках в минуту")
                 .arg(qint64(std::ceil(double(chapters.size() - place) / perMinute)))
                 .arg(std::llround(perMinute)));
    // Closed, the run goes on where it was.
    QTest::keyClick(w->Tree1, Qt::Key_Escape);
    // Retried, because the window may go only once events have been processed after the key press.
    QTRY_VERIFY(!form().windows.contentsWindow());
    QVERIFY(form().session.isRunning());
    QCOMPARE(form().places.currentPlace().charsRead, place);
}

void TestContentsWindow::enterReadsOnFromTheEntryChosenAndThePlaceIsKept()
{
    fx->writeText("Book.txt", chapters.toUtf8());
    fx->writeText("Other.txt", "Another text.\n");
    fx->chooseText("Book.txt");
    start();
    fx->tick(2);
    start(); // stop
    ContentsWindow* w = openContents();
    QVERIFY(w);
    // Two ticks of at most 40 characters stay short of 124, so the first chapter is still the
    // current one and two presses of Down reach the third.
    QCOMPARE(w->Tree1->currentItem(), w->Tree1->topLevelItem(0));
    QTest::keyClick(w->Tree1, Qt::Key_Down);
    QTest::keyClick(w->Tree1, Qt::Key_Down);
    QCOMPARE(w->Tree1->currentItem(), w->Tree1->topLevelItem(2));
    QTest::keyClick(w->Tree1, Qt::Key_Return);
    QTRY_VERIFY(!form().windows.contentsWindow());
    QVERIFY(form().isEnabled());
    // Choosing an entry moves the place but does not start a stopped session; here it goes to 249
    // of 374, about 66.6 percent.
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().session.percentRead(), 100.0 * double(third) / double(chapters.size()));
    // The next start reads from there and asks nothing.
    start();
    fx->tick();
    QVERIFY(fx->platform.boxes.isEmpty());
    QVERIFY2(form().Text1->text().startsWith("CHAPTER III."), qPrintable(form().Text1->text()));
    start(); // stop
    // The place is kept: chosen again, the text offers it.
    fx->chooseText("Other.txt");
    fx->chooseText("Book.txt");
    // The answer is queued before the start because the question comes up during it. No box had
    // been shown up to then, so the count of one below is this question alone.
    fx->platform.answers.enqueue(Platform::AnswerYes);
    start();
    fx->tick();
    QCOMPARE(fx->platform.boxes.size(), 1);
    // The heading was shown before the text was left, so reading resumes after it, at the
    // beginning of a group of digits.
    QVERIFY2(form().Text1->text().startsWith("0123456789"), qPrintable(form().Text1->text()));
    QVERIFY(form().session.percentRead() > 100.0 * double(third) / double(chapters.size()));
}

void TestContentsWindow::aDoubleClickChoosesEscapeChoosesNothing()
{
    fx->writeText("Book.txt", chapters.toUtf8());
    fx->chooseText("Book.txt");
    ContentsWindow* w = openContents();
    QVERIFY(w);
    QTest::keyClick(w->Tree1, Qt::Key_Down);
    QTest::keyClick(w->Tree1, Qt::Key_Escape);
    QTRY_VERIFY(!form().windows.contentsWindow());
    // Down moved the current row to the second chapter, yet the place is still at the start:
    // moving through the tree chooses nothing by itself.
    QCOMPARE(form().session.percentRead(), 0.0);
    w = openContents();
    QVERIFY(w);
    QTreeWidgetItem* item = w->Tree1->topLevelItem(1);
    // The rectangle is in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the tree.
    const QRect at = w->Tree1->visualItemRect(item);
    QTest::mouseClick(w->Tree1->viewport(), Qt::LeftButton, {}, at.center());
    QTest::mouseDClick(w->Tree1->viewport(), Qt::LeftButton, {}, at.center());
    QTRY_VERIFY(!form().windows.contentsWindow());
    QCOMPARE(form().session.percentRead(), 100.0 * double(second) / double(chapters.size()));
    start();
    fx->tick();
    QVERIFY(form().Text1->text().startsWith("CHAPTER II."));
}

// A book's reader hands over nested entries; the window shows them as a tree.
void TestContentsWindow::levelsNestAndEveryControlIsNamed()
{
    TextSource text;
    text.openText(chapters);
    // The first number is the depth and the last the offset. Part One and its first chapter share
    // offset 0, while the scene begins at 20, inside that chapter's body.
    const BookText::Contents contents{{0, QStringLiteral("Part One"), 0},
                                      {1, QStringLiteral("CHAPTER I."), 0},
                                      {2, QStringLiteral("A scene"), 20},
                                      {1, QStringLiteral("CHAPTER II."), second},
                                      {0, QStringLiteral("Part Two"), third}};
    // The entries are handed straight to the session, so nesting is tested without a book reader.
    // The text is moved in and must not be used afterwards.
    form().session.open(std::move(text), fx->texts.filePath("Book.fb2"), chapters.size(), {}, false,
                        contents);
    QVERIFY(form().contents->isEnabled());
    fx->click(form().Label13);
    ContentsWindow* w = openContents();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), "Contents");
    QCOMPARE(w->Tree1->topLevelItemCount(), 2);
    QTreeWidgetItem* part = w->Tree1->topLevelItem(0);
    QCOMPARE(part->childCount(), 2);
    QCOMPARE(part->child(0)->child(0)->text(0), "A scene");
    QCOMPARE(part->child(1)->text(0), "CHAPTER II.");
    QCOMPARE(w->Tree1->topLevelItem(1)->text(0), "Part Two");
    // The deepest entry at the place is the one read.
    QCOMPARE(w->currentEntry(), part->child(0));
    for (QWidget* c :
         std::initializer_list<QWidget*>{w->Tree1, w->Label1, w->Command1, w->Command2})
        QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
    QCOMPARE(w->Command1->text(), "Read from here");
    // Tab goes from the tree to the commands; Enter on Close closes.
    QVERIFY(QTest::qWaitForWindowActive(w));
    // Focus can arrive a little after the window becomes active, and Tab would go astray if sent
    // before the tree has it.
    QTRY_COMPARE(QApplication::focusWidget(), w->Tree1);
    QTest::keyClick(w->Tree1, Qt::Key_Tab);
    QVERIFY(w->Command1->hasFocus());
    QTest::keyClick(w->Command1, Qt::Key_Tab);
    QVERIFY(w->Command2->hasFocus());
    QTest::keyClick(w->Command2, Qt::Key_Return);
    QTRY_VERIFY(!form().windows.contentsWindow());
    QCOMPARE(form().session.percentRead(), 0.0);
}

// A reader's offsets count UTF-16 units; the session's count characters, as the source does.
void TestContentsWindow::aBooksOffsetsAreMadeCharacters()
{
    // This character lies outside the basic plane, so it takes two UTF-16 units but counts as one
    // character.
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    const QString text =
        emoji + QStringLiteral("One\n") + emoji + emoji + QStringLiteral("Two\nThree");
    // Three emoji stand before "Three", so its unit offset 14 becomes 11. "Back" would be 3 but is
    // held at the 7 before it, and "Past" stops at the length of 16.
    const BookText::Contents units{
        {0, "One", 2}, {0, "Two", 10}, {0, "Back", 4}, {0, "Three", 14}, {0, "Past", 99}};
    QList<qint64> offsets;
    for (const BookText::ContentsEntry& e : TextOpening::inCharacters(text, units))
        offsets << e.offset;
    // A reader's offset never goes back and none is past the end.
    QCOMPARE(offsets, (QList<qint64>{1, 7, 7, 11, 16}));
    TextSource source;
    source.openText(text);
    // Skipping the converted offset in a real source shows that both count alike: the read begins
    // exactly at the word.
    source.skip(11);
    QCOMPARE(source.read(5), "Three");
}

QTEST_MAIN(TestContentsWindow)
#include "TestContentsWindow.moc"
