// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "TextCompare.h"

#include "platform/QtPlatform.h"
#include "ui/DesignSizes.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTimer>

namespace {
// The bare window title, with no text named in it. Comparing the whole title with this also
// catches the name of an earlier file left behind.
const QString velorn = QStringLiteral("Velorn");

// Words and blanks, cut to the size wanted.
QByteArray textOfSize(int bytes)
{
    // The phrase is 8 bytes long, so one repeat more than the whole division always gives enough
    // to cut from. For 1025 bytes, 1025 / 8 + 1 is 129 repeats, or 1032 bytes, cut back to 1025.
    return QByteArray("read on ").repeated(bytes / 8 + 1).left(bytes);
}

// Rows from top to bottom, so that a comparison checks the order of the list along with its
// contents.
QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Takes the last exact match because the folder list holds the path above the subfolders: a
// subfolder that shares its name with a folder of the path is the lower row. Gives null when no
// row has the text.
QListWidgetItem* row(QListWidget* list, const QString& text)
{
    const auto items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.last();
}

// Scrolling comes first, as the rectangle of a row is in viewport coordinates and moves with the
// scroll. A point worked out before it could lie outside the visible part.
QPoint centreOf(QListWidget* list, QListWidgetItem* item)
{
    list->scrollToItem(item);
    return list->visualItemRect(item).center();
}

// Kept in the data tables as int, a type Qt Test columns take without registration, and cast back
// in the test.
enum Gesture { SingleClick, DoubleClick, Enter };
} // namespace

// Works the drive, folder and file lists with mouse and key events and checks the state behind
// them. Qt Test runs init() and cleanup() around each row of a data table, so a row has its own
// window and its own folder tree. A test mostly goes from logIn() to showTree() or chooseText(),
// then to a gesture, and last to checks on the lists, the session, the caption and the message
// boxes the fixture's platform has recorded.
class TestFileChooser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fileListShowsTheFolderTexts();
    void folderListShowsThePathThenTheSubfolders();
    void folderListOpensOnDoubleClickOrEnter_data();
    void folderListOpensOnDoubleClickOrEnter();
    void folderGoneSinceListingStaysUnopened();
    void captionNamesTheFileAndItsSize_data();
    void captionNamesTheFileAndItsSize();
    void fileThatCannotBeOpenedEndsAtTheFirstTick();
    void movingTheHighlightByKeyboardOpensTheFile_data();
    void movingTheHighlightByKeyboardOpensTheFile();
    void enterOpensTheMarkedFile();
    void touchingAListWhileReadingDropsTheText_data();
    void touchingAListWhileReadingDropsTheText();
    void choosingADriveOpensItsRoot();
    void driveThatFailsChangesNothingElse_data();
    void driveThatFailsChangesNothingElse();
    void startingWithoutATextAsksForOne();
    void realDrivesStartWithTheRoot();

private:
    // Valid from init() to cleanup(); a reference kept longer than that would dangle.
    Form1& form() { return *fx->form; }
    QString tree() const { return fx->texts.path(); }
    void gesture(QListWidget* list, const QString& rowText, Gesture g);
    void clickRow(QListWidget* list, const QString& rowText)
    {
        gesture(list, rowText, SingleClick);
    }
    // Clicks the drive list, as a person does before choosing, and closes its list again.
    void focusDriveList();
    void showTree();

    std::unique_ptr<MainWindowFixture> fx;
};

void TestFileChooser::initTestCase()
{
    // The lists sort as a person reads in this language.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFileChooser::init()
{
    fx = std::make_unique<MainWindowFixture>();
    // The sizes lie around the step from bytes to kilobytes: 1024 is the last shown in bytes,
    // while 1025 and 2047 are both shown as 1 kilobyte.
    fx->writeText("Appendix.TXT", textOfSize(1025));
    fx->writeText("Chapter 2.txt", textOfSize(1024));
    fx->writeText("chapter 10.txt", textOfSize(2047));
    fx->writeText("empty.txt", "");
    fx->writeText(".secret.txt", "hidden");
    fx->writeText("notes.csv", "not a text");
    // A link whose target does not exist. The list shows it by its name, but opening it fails,
    // which gives the tests a file that is listed and unreadable.
    QFile::link(QDir(tree()).filePath("nowhere"), QDir(tree()).filePath("dangling.txt"));
    QDir dir(tree());
    // "Book 2" and "book 10" test sorting by number and without regard to case, "listed.txt" is a
    // folder with the name of a text, and ".git" must stay hidden.
    for (const char* sub : {"Alpha", "Book 2", "book 10", "listed.txt", ".git"})
        dir.mkpath(sub);
    fx->writeText("Alpha/inside.txt", "in here ");
    form().activateWindow();
    // Focus and key handling need an active window. When this check fails in init(), Qt Test skips
    // the test function itself.
    QVERIFY(QTest::qWaitForWindowActive(&form()));
}

void TestFileChooser::cleanup()
{
    fx.reset();
}

void TestFileChooser::gesture(QListWidget* list, const QString& rowText, Gesture g)
{
    QListWidgetItem* item = row(list, rowText);
    // A failed check returns from this helper alone: the calling test runs on, already marked as
    // failed. The same holds for the checks in focusDriveList() and showTree().
    QVERIFY2(item, qPrintable(rowText));
    const QPoint at = centreOf(list, item);
    switch (g) {
    case SingleClick: QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at); break;
    case DoubleClick:
        // What a real double click delivers: press, release, double click, release.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        break;
    case Enter:
        // The click makes the row current and the key then acts on the current row. In a list
        // where a click already chooses, such as the file list, this would test the click and not
        // the key.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::keyClick(list, Qt::Key_Return);
        break;
    }
}

void TestFileChooser::focusDriveList()
{
    // The click opens the popup of the drive list. Escape closes it without choosing, which leaves
    // the focus on the list and the drive as it was.
    fx->click(form().Drive1);
    if (QWidget* popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
    // An open popup takes the mouse and keyboard input meant for the rest of the window, so the
    // steps that follow need it gone.
    QVERIFY(!QApplication::activePopupWidget());
}

void TestFileChooser::showTree()
{
    // The folder is set through the chooser, and the next check shows that the folder list has
    // followed it.
    QVERIFY(form().chooser.setFolder(tree()));
    QCOMPARE(form().Dir1->path(), tree());
}

void TestFileChooser::fileListShowsTheFolderTexts()
{
    fx->logIn();
    showTree();
    // Extension case ignored, numbers in order, no hidden file, no folder, no other kind.
    QCOMPARE(texts(form().File1), QStringList({"Appendix.TXT", "Chapter 2.txt", "chapter 10.txt",
                                               "dangling.txt", "empty.txt"}));
    QVERIFY(form().File1->isVisible());
    // Listing a folder names no text, so the title stays bare.
    QCOMPARE(form().windowTitle(), velorn);
    // Both lists come from one read of the folder: a text written since is in neither.
    QCOMPARE(form().Dir1->texts(), texts(form().File1));
    fx->writeText("late.txt", "late");
    // Written before Alpha is opened, so the read made on opening finds it beside inside.txt.
    fx->writeText("Alpha/late.txt", "late");
    QVERIFY(form().chooser.setFolder(QDir(tree()).filePath("Alpha")));
    QCOMPARE(texts(form().File1), QStringList({"inside.txt", "late.txt"}));
    QCOMPARE(form().File1->path(), QDir(tree()).filePath("Alpha"));
}

void TestFileChooser::folderListShowsThePathThenTheSubfolders()
{
    fx->logIn();
    // It starts at home.
    QCOMPARE(form().Dir1->path(), QDir::cleanPath(QDir::homePath()));
    QCOMPARE(form().chooser.folder(), form().Dir1->path());
    showTree();

    const FolderList* dir = form().Dir1;
    // One row for the root and one for each part of the path: "/tmp/x" gives "/", "tmp" and "x".
    // Skipping empty parts drops the empty piece before the first slash.
    QStringList leading{"/"};
    leading << tree().split('/', Qt::SkipEmptyParts);
    QCOMPARE(dir->pathRowCount(), leading.size());
    QString walked;
    for (int i = 0; i < leading.size(); ++i) {
        QCOMPARE(dir->item(i)->text(), leading[i]);
        // Builds the full path that each row must carry. For "/tmp/x" it runs through "/", "/tmp"
        // and "/tmp/x"; the root is set apart because it is the start that the others are joined
        // to.
        walked = i == 0 ? QStringLiteral("/") : QDir(walked).filePath(leading[i]);
        QCOMPARE(dir->item(i)->data(FolderList::FolderRole).toString(), walked);
        QCOMPARE(dir->item(i)->data(FolderList::DepthRole).toInt(), i);
    }
    // What follows the path rows is the subfolders, sorted like the files. The folder "listed.txt"
    // belongs here despite its name, and ".git" does not appear.
    QCOMPARE(texts(form().Dir1).mid(leading.size()),
             QStringList({"Alpha", "Book 2", "book 10", "listed.txt"}));
    // The subfolders are siblings, so they share one depth, a step below the last row of the path.
    for (int i = leading.size(); i < dir->count(); ++i)
        QCOMPARE(dir->item(i)->data(FolderList::DepthRole).toInt(), leading.size());
    QCOMPARE(dir->currentRow(), leading.size() - 1); // the current folder is marked
}

void TestFileChooser::folderListOpensOnDoubleClickOrEnter_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("opened"); // relative to the tree; "." = stays
    QTest::addColumn<QStringList>("files");

    const QStringList treeFiles{"Appendix.TXT", "Chapter 2.txt", "chapter 10.txt", "dangling.txt",
                                "empty.txt"};
    QTest::newRow("double click") << int(DoubleClick) << "Alpha"
                                  << "Alpha" << QStringList{"inside.txt"};
    // "Book 2" is empty, so this row also checks that the files of the folder before are cleared
    // away.
    QTest::newRow("Enter") << int(Enter) << "Book 2"
                           << "Book 2" << QStringList{};
    QTest::newRow("single click only selects") << int(SingleClick) << "Alpha"
                                               << "." << treeFiles;
}

void TestFileChooser::folderListOpensOnDoubleClickOrEnter()
{
    QFETCH(int, how);
    QFETCH(QString, rowText);
    QFETCH(QString, opened);
    QFETCH(QStringList, files);

    fx->logIn();
    showTree();
    // A text is open before the gesture, so that its loss and the fate of its caption can be seen.
    fx->chooseText("empty.txt");
    const QString namedCaption = form().windowTitle();
    gesture(form().Dir1, rowText, Gesture(how));

    const bool stays = opened == ".";
    // For "." the joined path ends in "/.", which cleanPath removes, so the same comparison serves
    // the row that stays in the tree.
    QCOMPARE(form().Dir1->path(), QDir::cleanPath(QDir(tree()).filePath(opened)));
    QCOMPARE(form().chooser.folder(), form().Dir1->path());
    QCOMPARE(texts(form().File1), files);
    // Any use of the folder list drops the text; only a new folder clears the caption.
    QVERIFY(!form().session.hasText());
    QCOMPARE(form().windowTitle(), stays ? namedCaption : velorn);
    QVERIFY(form().File1->isVisible());
    if (stays)
        QCOMPARE(form().Dir1->currentItem()->text(), rowText);

    // The way back up is a row of the path.
    if (!stays) {
        // Inside the opened folder, the tree is a row of the path under its own name, and a double
        // click on it leads back.
        gesture(form().Dir1, QDir(tree()).dirName(), DoubleClick);
        QCOMPARE(form().Dir1->path(), tree());
    }
}

void TestFileChooser::folderGoneSinceListingStaysUnopened()
{
    fx->logIn();
    showTree();
    const QStringList rows = texts(form().Dir1);
    // rmdir removes empty folders only, which is why "Book 2" is the one to go. Its row is still
    // in the list for both gestures to find.
    QVERIFY(QDir(tree()).rmdir("Book 2"));
    gesture(form().Dir1, "Book 2", DoubleClick);
    gesture(form().Dir1, "Book 2", Enter);
    QCOMPARE(form().Dir1->path(), tree());
    QCOMPARE(texts(form().Dir1), rows);
    // The five texts that init() leaves in the tree: the failed opening must not empty or refill
    // the file list.
    QCOMPARE(form().File1->count(), 5);
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestFileChooser::captionNamesTheFileAndItsSize_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("caption");

    QTest::newRow("1024 bytes in bytes")
        << false << "Chapter 2.txt" << qint64(1024) << "Velorn   >>>>   Chapter 2   >>>>   1024 Б";
    QTest::newRow("1025 bytes in kilobytes, extension of any case dropped")
        << false << "Appendix.TXT" << qint64(1025) << "Velorn   >>>>   Appendix   >>>>   1 КБ";
    // The fraction is dropped and not rounded: 2047 / 1024 is just under 2 and is still shown as
    // 1.
    QTest::newRow("2047 bytes still 1 kilobyte")
        << false << "chapter 10.txt" << qint64(2047) << "Velorn   >>>>   chapter 10   >>>>   1 КБ";
    QTest::newRow("empty") << false << "empty.txt" << qint64(0)
                           << "Velorn   >>>>   empty   >>>>   0 Б";
    QTest::newRow("English bytes")
        << true << "Chapter 2.txt" << qint64(1024) << "Velorn   >>>>   Chapter 2   >>>>   1024 B";
    QTest::newRow("English kilobytes")
        << true << "Appendix.TXT" << qint64(1025) << "Velorn   >>>>   Appendix   >>>>   1 KB";
}

void TestFileChooser::captionNamesTheFileAndItsSize()
{
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(qint64, length);
    QFETCH(QString, caption);

    fx->logIn("Anna", english);
    fx->chooseText(file);
    QCOMPARE(form().windowTitle(), caption);
    QVERIFY(form().session.hasText());
    QVERIFY(!form().session.isClipboard());
    QVERIFY(form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), length);
    // The remembered name is the bare file name with its extension and its own case, not a path
    // and not the shortened form of the caption.
    QCOMPARE(form().st.lastFileName, std::optional<QString>(file));
    QCOMPARE(form().chooser.selectedFileName(), file);
    QVERIFY(!form().session.isRunning()); // reading waits for the start command
}

void TestFileChooser::movingTheHighlightByKeyboardOpensTheFile_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");
    // The list: Appendix.TXT, Chapter 2.txt, chapter 10.txt, dangling.txt, empty.txt.
    QTest::newRow("Down") << int(Qt::Key_Down) << "chapter 10.txt";
    QTest::newRow("Up") << int(Qt::Key_Up) << "Appendix.TXT";
    QTest::newRow("End") << int(Qt::Key_End) << "empty.txt";
    QTest::newRow("Home") << int(Qt::Key_Home) << "Appendix.TXT";
    // With five rows in the list, one page down from the second row ends on the last.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << "empty.txt";
}

void TestFileChooser::movingTheHighlightByKeyboardOpensTheFile()
{
    QFETCH(int, key);
    QFETCH(QString, opened);
    fx->logIn();
    showTree();
    fx->click(form().Frame3);
    // Starts on the second row, so that both Up and Down have a row to move to.
    clickRow(form().File1, "Chapter 2.txt");
    QTest::keyClick(form().File1, Qt::Key(key));
    QCOMPARE(form().chooser.selectedFileName(), opened);
    QCOMPARE(form().st.lastFileName, std::optional<QString>(opened));
    QCOMPARE(form().session.hasText(), true);
    // The expected length comes from the disk. None of the keys in the table lands on the dangling
    // link, so the file is there to be measured.
    QCOMPARE(form().session.length(), QFileInfo(QDir(tree()).filePath(opened)).size());
    // Cuts the four characters of the extension, as the caption leaves it out: "chapter 10.txt"
    // becomes "chapter 10".
    QVERIFY(form().windowTitle().contains(opened.left(opened.size() - 4)));
}

// The keyboard comes to the list with its first row marked but none chosen: Enter chooses it.
void TestFileChooser::enterOpensTheMarkedFile()
{
    fx->logIn();
    showTree();
    fx->click(form().Frame3);
    // NoUpdate moves the current row without selecting it. A plain setCurrentRow would select the
    // row as well, and the state before Enter would be lost.
    form().File1->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    QVERIFY(form().chooser.selectedFileName().isEmpty());
    QVERIFY(!form().session.hasText());
    QTest::keyClick(form().File1, Qt::Key_Return);
    QCOMPARE(form().chooser.selectedFileName(), "Appendix.TXT");
    QCOMPARE(form().st.lastFileName, std::optional<QString>("Appendix.TXT"));
    QVERIFY(form().session.hasText());
    QVERIFY(!form().session.isRunning());
}

void TestFileChooser::fileThatCannotBeOpenedEndsAtTheFirstTick()
{
    fx->logIn();
    // A text of 2047 bytes is opened first, so that a length of 0 afterwards can only belong to
    // the second file.
    fx->chooseText("chapter 10.txt");
    fx->chooseText("dangling.txt");
    // The file counts as the chosen text although it is not open; the reader finds out at the
    // first tick and not by a message box.
    QVERIFY(form().session.hasText());
    QVERIFY(!form().session.textFile().isOpen());
    QCOMPARE(form().session.length(), qint64(0)); // read as an empty text, not the old one
    QCOMPARE(form().st.lastFileName, std::optional<QString>("dangling.txt"));
    QVERIFY(fx->platform.boxes.isEmpty());
    form().HScroll1->setValue(5000);
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    fx->tick();
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("Конец"));
    // An empty text has no length to take a share of, so the percentage must stay at a plain 0
    // even though the reading has ended.
    QCOMPARE(form().session.percentRead(), 0.0);
    QCOMPARE(form().Label3->caption(), QStringLiteral("0  %"));
    QVERIFY(form().session.ended());
}

void TestFileChooser::touchingAListWhileReadingDropsTheText_data()
{
    // An index that serves both frames() and the lists array in the test, so the order drive,
    // folder, file must be the same in all of them.
    QTest::addColumn<int>("panel");
    QTest::newRow("drive list") << 0;
    QTest::newRow("folder list") << 1;
    QTest::newRow("file list") << 2;
}

void TestFileChooser::touchingAListWhileReadingDropsTheText()
{
    QFETCH(int, panel);

    fx->logIn();
    showTree();
    fx->chooseText("chapter 10.txt");
    form().HScroll1->setValue(5000); // the real tick stays out of the way
    fx->click(form().Label9);
    // Opened while reading, the list's panel stays open when reading starts again.
    fx->click(form().frames()[panel]);
    // The click on the panel has stopped the reading, so the next click on Label9 starts it again
    // and does not stop it.
    QVERIFY(!form().session.isRunning());
    fx->click(form().Label9);
    QVERIFY(form().session.isRunning());
    QWidget* lists[] = {form().Drive1, form().Dir1, form().File1};
    QVERIFY(lists[panel]->isVisible());
    fx->tick(2);
    // The handler of the statistics timer is called directly, which gives the text some reading
    // time without waiting for the clock.
    for (int i = 0; i < 5; ++i)
        form().statistics.Timer2Timer();
    // The values must be above zero here, or finding them at zero after the touch would prove
    // nothing.
    QVERIFY(form().statistics.textTenths() > 0 && form().session.percentRead() > 0);
    const double charsRead = form().session.charsRead();
    const int totalTenths = form().st.totalTenths;
    QVERIFY(charsRead > 0);

    // Each list is touched in the lightest way that counts: the drive list gets the focus, the
    // folder list a selection, and the file list another text.
    switch (panel) {
    case 0: focusDriveList(); break;
    case 1: clickRow(form().Dir1, "Alpha"); break;
    case 2: clickRow(form().File1, "Chapter 2.txt"); break;
    }

    QVERIFY(!form().session.isRunning());
    QVERIFY(!form().Timer2->isActive());
    COMPARE_TEXT(form().Label9->caption(), QStringLiteral("Начать считывание"));
    QCOMPARE(form().statistics.textTenths(), 0);
    QCOMPARE(form().session.percentRead(), 0.0);
    QCOMPARE(form().session.chunkCount(), qint64(0));
    COMPARE_TEXT(form().Label11->caption(), QStringLiteral("0  сек"));
    QCOMPARE(form().Label3->caption(), QStringLiteral("0  %"));
    QVERIFY(form().session.carry().isEmpty());
    QCOMPARE(form().Text1->text(), QString());
    // The total goes on: its time is kept and what was read becomes the base of its count.
    QCOMPARE(form().st.totalTenths, totalTenths);
    QCOMPARE(form().session.charsBase(), charsRead);
    QCOMPARE(form().Dir1->path(), tree()); // a click only selects
    // The drive and folder lists leave no text at all, so their check ends here. The file list has
    // put the 1024 bytes of "Chapter 2.txt" in its place, and reading that must count on from the
    // base.
    if (panel < 2) {
        QVERIFY(!form().session.hasText());
        QVERIFY(!form().session.textFile().isOpen());
        return;
    }
    QVERIFY(form().session.hasText());
    QCOMPARE(form().session.length(), qint64(1024));
    fx->click(form().Label9);
    fx->tick();
    // The amount is worked out in floating point, so it may fall just short of the whole.
    const double expected = charsRead + form().HScroll2->value();
    QVERIFY(form().session.charsRead() <= expected && form().session.charsRead() >= expected - 1);
}

void TestFileChooser::choosingADriveOpensItsRoot()
{
    // A folder of the tree stands in as the mount point, so that choosing the drive opens
    // something real with a known text inside.
    const QString stick = QDir(tree()).filePath("Alpha");
    fx->platform.mounted = {{"/", QString()}, {stick, "STICK"}};
    fx->logIn();
    fx->click(form().Frame1);
    QVERIFY(!form().Dir1->isVisible());
    focusDriveList();
    // Turning to the drive list opens the folder and file panels under it.
    QVERIFY(form().Dir1->isVisible() && form().File1->isVisible());
    QCOMPARE(form().Drive1->count(), 2);
    QCOMPARE(form().Drive1->itemText(0), QStringLiteral("/"));
    // A drive with a label shows it with the path in brackets; one with an empty label, like the
    // root above, shows the path alone.
    QCOMPARE(form().Drive1->itemText(1), "STICK (" + stick + ")");
    QCOMPARE(form().Drive1->currentIndex(), 0); // home is on the root

    // Moving the closed list from the first entry to the second is already a choice, so the drive
    // opens without a further key.
    QTest::keyClick(form().Drive1, Qt::Key_Down);
    QVERIFY(fx->platform.boxes.isEmpty());
    QCOMPARE(form().Dir1->path(), stick);
    QCOMPARE(texts(form().File1), QStringList{"inside.txt"});
    QVERIFY(form().File1->isVisible());
    QCOMPARE(form().windowTitle(), velorn);
}

void TestFileChooser::driveThatFailsChangesNothingElse_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("mount folder gone") << "usb-gone" << false;
    // Here the folder still exists and could be opened, so the failure has to come from the list
    // of mounted drives and not from the folder.
    QTest::newRow("no longer mounted, its empty folder left") << "Book 2" << true;
}

void TestFileChooser::driveThatFailsChangesNothingElse()
{
    QFETCH(QString, root);
    QFETCH(bool, unplugged);

    const QString drive = QDir(tree()).filePath(root);
    fx->platform.mounted = {{"/", QString()}, {drive, "USB"}};
    fx->logIn();
    showTree();
    fx->chooseText("empty.txt");
    fx->click(form().Frame1);
    focusDriveList();
    QCOMPARE(form().Drive1->count(), 2);
    // Taken away after the drive list was filled, so its row can still be chosen while the
    // platform no longer reports the drive.
    if (unplugged)
        fx->platform.mounted.removeLast();
    const QStringList folders = texts(form().Dir1);
    const QStringList files = texts(form().File1);

    QTest::keyClick(form().Drive1, Qt::Key_Down);

    QCOMPARE(fx->platform.boxes.size(), 1);
    COMPARE_TEXT(fx->platform.boxes[0].text, QStringLiteral("Диск не доступен"));
    COMPARE_TEXT(fx->platform.boxes[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(fx->platform.boxes[0].style, Platform::OkCritical);
    // The drive list stays on the drive that failed; the folder and file lists keep showing the
    // tree.
    QCOMPARE(form().Drive1->currentText(), "USB (" + drive + ")");
    QCOMPARE(form().Dir1->path(), tree());
    QCOMPARE(texts(form().Dir1), folders);
    QCOMPARE(texts(form().File1), files);
    // The caption of empty.txt is gone although the folder has not changed.
    QCOMPARE(form().windowTitle(), velorn);
    QVERIFY(form().Dir1->isVisible() && form().File1->isVisible());
}

void TestFileChooser::startingWithoutATextAsksForOne()
{
    fx->logIn();
    fx->click(form().Label9);
    COMPARE_TEXT(form().Text1->text(), QStringLiteral("Выберите текстовый файл"));
    QCOMPARE(TwipGeometry::left(form().Text1), float(DesignSizes::fieldLeft));
    QCOMPARE(TwipGeometry::top(form().Text1), float(DesignSizes::fieldTop));
    QCOMPARE(TwipGeometry::height(form().Text1), float(DesignSizes::lineHeight));
    QVERIFY(!form().session.isRunning());
    // The first time, the three lists and the parameters open.
    for (QWidget* w :
         std::initializer_list<QWidget*>{form().Drive1, form().Dir1, form().File1, form().HScroll1})
        QVERIFY(w->isVisible());
    QVERIFY(!form().Label20->isVisible());
}

void TestFileChooser::realDrivesStartWithTheRoot()
{
    // Asks the real desktop platform and not the fixture's, so the result depends on the machine.
    // The checks therefore hold rules for the list, not fixed entries.
    QtPlatform desktop;
    const QList<Platform::Drive> drives = desktop.drives();
    QVERIFY(!drives.isEmpty());
    QCOMPARE(drives.first().root, QStringLiteral("/"));
    QSet<QString> seen;
    for (const Platform::Drive& d : drives) {
        QVERIFY2(QFileInfo(d.root).isDir(), qPrintable(d.root));
        // Compared by prefix, so that mounts deeper down are caught too: "/run/user/1000" falls
        // under "/run/user".
        for (const char* system : {"/proc", "/sys", "/dev", "/run/user"})
            QVERIFY2(!d.root.startsWith(QLatin1String(system)), qPrintable(d.root));
        // A root listed twice would give the person two rows for the same place.
        QVERIFY2(!seen.contains(d.root), qPrintable(d.root));
        seen.insert(d.root);
    }
}

QTEST_MAIN(TestFileChooser)
#include "TestFileChooser.moc"
