// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A file dragged onto the window from a file manager, and the lists that follow their folder.
#include "BookFiles.h"
#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"
#include "widgets/WindowSurface.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {
// The shown rows in their order, so one comparison covers which files are listed and how they are
// sorted.
QStringList rows(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The caller owns the data and must keep it until the last event is sent, as Qt's drag and drop
// events hold a plain pointer to it.
std::unique_ptr<QMimeData> urls(const QList<QUrl>& list)
{
    auto data = std::make_unique<QMimeData>();
    data->setUrls(list);
    return data;
}

// What a drag carries, by the names of the table below.
std::unique_ptr<QMimeData> carried(const QString& kind, const QString& folder)
{
    const QDir here(folder);
    if (kind == "text only") {
        // A path given as plain text, with no URL beside it. It names a real file and must still
        // be refused.
        auto data = std::make_unique<QMimeData>();
        data->setText(here.filePath("far/given.txt"));
        return data;
    }
    if (kind == "two files")
        return urls({QUrl::fromLocalFile(here.filePath("far/given.txt")),
                     QUrl::fromLocalFile(here.filePath("far/other.txt"))});
    if (kind == "web address")
        return urls({QUrl("https://example.org/given.txt")});
    if (kind == "nothing")
        return urls({});
    // These kinds differ only in what the path leads to. A name absent from the table gives an
    // empty path here, so a new kind needs its own entry.
    const QHash<QString, QString> paths = {
        {"one file", "far/given.txt"},       {"one book", "far/given.fb2"}, {"one folder", "far"},
        {"missing file", "far/missing.txt"}, {"pipe", "far/pipe.txt"},
    };
    return urls({QUrl::fromLocalFile(here.filePath(paths.value(kind)))});
}
} // namespace

// Plays drags by sending Qt's drag and drop events to the widgets, and changes the shown folder on
// the real disk. The results of both come later through the event loop: a test waits with a QTRY_
// macro for the first sign of the change and then checks the rest directly. Where nothing should
// change, it takes copies of the lists and the caption beforehand and compares them at the end.
// The fixture is made anew for each test and each table row.
class TestFileDrop : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void aDragIsTakenOnlyWithOneFileOrFolder_data();
    void aDragIsTakenOnlyWithOneFileOrFolder();
    void aDroppedFileIsTheText_data();
    void aDroppedFileIsTheText();
    void aDroppedFolderOpensInTheLists();
    void aDropWhileReadingIsAFileChosenWhileReading();
    void aDroppedFileThatCannotBeOpenedChangesNothing_data();
    void aDroppedFileThatCannotBeOpenedChangesNothing();
    void aDropWhileOpeningGivesThatOpeningUp();
    void theFieldStillDragsItself();
    void aFileMadeOrRemovedInTheFolderShownComesOrGoes();
    void theOpenTextStaysWhenItsFileGoes();
    void theScrollStaysWhenTheFolderChanges();
    void aSubfolderMadeComesInTheFolderList();
    void aCopyOfManyFilesIsReadAFewTimes();
    void theFolderBeforeIsNoLongerFollowed();

private:
    Form1& form() { return *fx->form; }
    // A subfolder of the folder the texts are in, so that a drop from it also has to change the
    // folder shown.
    QString far() const { return fx->texts.filePath("far"); }
    // Sends the drag's enter and move to the widget Qt's window gives them to (the one under
    // the pointer, or the nearest above it that takes drops) and returns whether it was taken.
    bool dragOnto(QWidget* over, const QMimeData& data);
    // Drags onto the window and drops; the drop is opened once the events have run.
    void drop(const QMimeData& data);

    std::unique_ptr<MainWindowFixture> fx;
};

void TestFileDrop::initTestCase()
{
    // The expected rows are written in the order this language sorts them; the locale of the
    // machine could give another.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFileDrop::init()
{
    fx = std::make_unique<MainWindowFixture>();
    fx->writeText("here.txt", "the text open before ");
    fx->writeText("there.txt", "another text here ");
    QDir(fx->texts.path()).mkpath("far");
    fx->writeText("far/given.txt", "the given text ");
    fx->writeText("far/other.txt", "another given text ");
    fx->writeText("far/notes.csv", "not a text");
    fx->writeText("far/given.fb2",
                  BookFiles::fb2(QStringLiteral("<section><p>Frost and sun</p></section>")));
    // Has the name of a book but not its contents. The file list goes by the name and shows it.
    fx->writeText("far/broken.epub", "no zip at all");
    fx->writeText("far/.hidden.txt", "hidden ");
    // A pipe that looks like a text by its name. Opening a pipe to read waits until something
    // writes to it, so it has to be turned down before it is opened.
    QVERIFY(mkfifo(QFile::encodeName(QDir(far()).filePath("pipe.txt")).constData(), 0600) == 0);
}

void TestFileDrop::cleanup()
{
    fx.reset();
}

bool TestFileDrop::dragOnto(QWidget* over, const QMimeData& data)
{
    QWidget* target = over;
    // Climbs to the nearest widget that takes drops and stops at the window at the latest, so that
    // a drag never passes into another window.
    while (target && !target->acceptDrops() && !target->isWindow())
        target = target->parentWidget();
    if (!target || !target->acceptDrops())
        return false;
    // The events carry a position in the coordinates of the widget that receives them, which may
    // be a parent of the one under the pointer.
    const QPoint at = over->mapTo(target, over->rect().center());
    // Both copy and move are offered, so the window has to choose copy itself.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    // A refused enter ends the drag for this widget, and no move follows it.
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    // A source asked to move gives its file away: the window only ever copies.
    return move.isAccepted() && move.dropAction() == Qt::CopyAction;
}

void TestFileDrop::drop(const QMimeData& data)
{
    // The drag goes over the reading field, which takes no drops itself, so this also checks that
    // the drag reaches the window through it.
    QVERIFY(dragOnto(form().Text1->viewport(), data));
    QDropEvent dropped(QPointF(form().width() / 2, form().height() / 2),
                       Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&form(), &dropped);
    // The drop is accepted at once, before the file has been opened. Callers therefore wait for
    // the result and must not check it straight after this call.
    QVERIFY(dropped.isAccepted());
    QCOMPARE(dropped.dropAction(), Qt::CopyAction);
}

void TestFileDrop::aDragIsTakenOnlyWithOneFileOrFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("onto");
    QTest::addColumn<bool>("taken");
    const char* places[] = {"reading field", "file list", "speed box", "window"};
    // Five kinds over each of the four places make 20 rows; the five single rows below bring the
    // table to 25. The answer must depend on what is carried and not on the place.
    for (const char* onto : places) {
        QTest::addRow("one file onto the %s", onto) << "one file" << onto << true;
        QTest::addRow("one folder onto the %s", onto) << "one folder" << onto << true;
        QTest::addRow("two files onto the %s", onto) << "two files" << onto << false;
        QTest::addRow("a web address onto the %s", onto) << "web address" << onto << false;
        QTest::addRow("text only onto the %s", onto) << "text only" << onto << false;
    }
    QTest::newRow("one book") << "one book"
                              << "window" << true;
    QTest::newRow("an empty list") << "nothing"
                                   << "window" << false;
    QTest::newRow("a file gone") << "missing file"
                                 << "window" << false;
    QTest::newRow("a pipe") << "pipe"
                            << "window" << false;
    QTest::newRow("before the login") << "one file"
                                      << "before the login" << false;
}

void TestFileDrop::aDragIsTakenOnlyWithOneFileOrFolder()
{
    QFETCH(QString, kind);
    QFETCH(QString, onto);
    QFETCH(bool, taken);
    // Before the login the window must refuse even a good file, so that row skips the login and
    // the opening of the panels.
    if (onto != "before the login") {
        fx->logIn();
        fx->click(form().Frame3);
        fx->click(form().Frame4);
        fx->click(form().Label2); // the box to type the amount in
        // A widget that is not shown is no real place to drop on, so the list and the box are
        // checked before the drag.
        QVERIFY(form().File1->isVisible());
        QVERIFY(form().Text2->isVisible());
    }
    const QHash<QString, QWidget*> widgets = {
        {"reading field", form().Text1->viewport()},
        {"file list", form().File1->viewport()},
        {"speed box", form().Text2},
        {"window", &form()},
        {"before the login", &form()},
    };
    const auto data = carried(kind, fx->texts.path());
    // A text box can take a drag as text to insert. Its contents are compared to show that a drag
    // over it leaves them alone.
    const QString textBefore = form().Text2->text();
    QCOMPARE(dragOnto(widgets.value(onto), *data), taken);
    QCOMPARE(form().Text2->text(), textBefore);
}

void TestFileDrop::aDroppedFileIsTheText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    // The blanks around the name are part of the check: the caption must show the name without its
    // extension, and "given.txt" would not match " given ".
    QTest::newRow("a text") << "one file"
                            << "given.txt"
                            << " given ";
    QTest::newRow("a book") << "one book"
                            << "given.fb2"
                            << " given ";
}

// As `velorn FILE` gives it: its folder in the lists, it highlighted and open.
void TestFileDrop::aDroppedFileIsTheText()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    fx->logIn();
    // Another text from another folder is open first, so the folder, the highlight and the session
    // all have to change.
    fx->chooseText("here.txt");
    drop(*carried(kind, fx->texts.path()));
    // The folder changes before the file is open, so each is waited for by itself; the plain
    // checks follow once the name has arrived.
    QTRY_COMPARE(form().chooser.folder(), far());
    QTRY_COMPARE(form().st.lastFileName, std::optional<QString>(name));
    QCOMPARE(form().chooser.selectedFileName(), name);
    QCOMPARE(form().Dir1->path(), far());
    QVERIFY(form().session.hasText());
    QCOMPARE(form().session.path(), QDir(far()).filePath(name));
    QVERIFY2(form().windowTitle().contains(caption), qPrintable(form().windowTitle()));
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestFileDrop::aDroppedFolderOpensInTheLists()
{
    fx->logIn();
    fx->chooseText("here.txt");
    const QString caption = form().windowTitle();
    drop(*carried("one folder", fx->texts.path()));
    QTRY_COMPARE(form().chooser.folder(), far());
    QCOMPARE(form().Dir1->path(), far());
    // The csv file, the hidden text and the pipe are in the folder too and must not be listed.
    QCOMPARE(rows(form().File1),
             QStringList({"broken.epub", "given.fb2", "given.txt", "other.txt"}));
    // No file of the new folder is highlighted, even though a text is still open: it belongs to
    // the folder before.
    QCOMPARE(form().chooser.selectedFileName(), QString());
    // The text open before is still the text, and the caption still names it.
    QVERIFY(form().session.hasText());
    QCOMPARE(form().st.lastFileName, std::optional<QString>("here.txt"));
    QCOMPARE(form().windowTitle(), caption);
    QVERIFY(fx->platform.boxes.isEmpty());
}

void TestFileDrop::aDropWhileReadingIsAFileChosenWhileReading()
{
    fx->logIn();
    // The phrase has 8 bytes, so 500 repeats make a text of 4000, long enough to be still running
    // after two ticks.
    fx->startReading("long.txt", QByteArray("read on ").repeated(500));
    QVERIFY(form().session.isRunning());
    fx->tick(2);
    // Something must have been read before the drop, or the count of 0 afterwards would show
    // nothing.
    QVERIFY(form().session.chunkCount() > 0);
    drop(*carried("one file", fx->texts.path()));
    QTRY_COMPARE(form().st.lastFileName, std::optional<QString>("given.txt"));
    QVERIFY(!form().session.isRunning());
    QCOMPARE(form().session.chunkCount(), qint64(0));
    QCOMPARE(form().session.length(), qint64(QByteArray("the given text ").size()));
    QCOMPARE(form().statistics.textTenths(), 0);
    QVERIFY(form().Text1->text().isEmpty());
}

void TestFileDrop::aDroppedFileThatCannotBeOpenedChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sameFolder");
    QTest::newRow("no text or book") << "far/notes.csv" << false;
    QTest::newRow("a hidden text") << "far/.hidden.txt" << false;
    // The same file dropped while its own folder is already shown: here the folder need not
    // change, and the lists must still be left as they are.
    QTest::newRow("no text or book in the folder shown") << "far/notes.csv" << true;
}

// As for a file named at the start: its box, and the lists, the text and the caption as they
// were.
void TestFileDrop::aDroppedFileThatCannotBeOpenedChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(bool, sameFolder);
    fx->logIn();
    fx->chooseText("here.txt");
    if (sameFolder)
        QVERIFY(form().chooser.setFolder(far()));
    const QString folder = form().chooser.folder();
    const QString caption = form().windowTitle();
    // Empty when the folder was changed above, since opening a folder highlights nothing;
    // otherwise it is here.txt.
    const QString chosen = form().chooser.selectedFileName();
    const QStringList listed = rows(form().File1);
    drop(*urls({QUrl::fromLocalFile(fx->texts.filePath(name))}));
    // Waits for the box, as the drop is handled later. Without the wait, the checks below would
    // pass before anything had happened.
    QTRY_COMPARE(fx->platform.boxes.size(), 1);
    QVERIFY(fx->platform.boxes.first().text.contains(QFileInfo(name).fileName()));
    QCOMPARE(form().chooser.folder(), folder);
    QCOMPARE(rows(form().File1), listed);
    QCOMPARE(form().chooser.selectedFileName(), chosen);
    QCOMPARE(form().windowTitle(), caption);
    // Holds for the rows with another folder shown as well: the remembered file goes with the open
    // text and not with the folder.
    QCOMPARE(form().st.lastFileName, std::optional<QString>("here.txt"));
    QVERIFY(form().session.hasText());
}

// A drop while a text is still counted is a file chosen meanwhile: that opening is given up
// and the dropped file is the text.
void TestFileDrop::aDropWhileOpeningGivesThatOpeningUp()
{
    fx->logIn();
    // 21 bytes repeated 5000 times make 105000, so there is a real count for the drop to
    // interrupt.
    fx->writeText("slow.txt", QByteArray("slowly counted words ").repeated(5000));
    // The folder and its panel open before, so that nothing but the opening lets events run.
    fx->chooseText("here.txt");
    std::atomic<bool> release{false};
    // Holds the count at a piece until release is set, which makes the overlap certain and not a
    // matter of speed. The flag is atomic because the count and the event loop must be able to run
    // side by side.
    form().opening.eachCountedPiece = [&release] {
        while (!release.load())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    const auto data = carried("one file", fx->texts.path());
    bool wasBusy = false;
    bool stillBusy = false;
    // Queued before slow.txt is chosen, so it runs when that opening lets events through, in the
    // middle of the count.
    QTimer::singleShot(0, &form(), [&] {
        wasBusy = form().opening.busy();
        drop(*data);
        // Once the dropped file has been chosen.
        QTimer::singleShot(0, &form(), [&] {
            stillBusy = form().opening.busy();
            // The count is let go only now, so the slow text cannot have finished before the
            // dropped file was chosen.
            release = true;
        });
    });
    fx->chooseText("slow.txt");
    // The two flags prove the overlap: the drop came during the opening, and the opening had not
    // ended when the dropped file was chosen. Without them the test could pass on two openings one
    // after the other.
    QVERIFY(wasBusy);
    QVERIFY(stillBusy);
    QTRY_COMPARE(form().st.lastFileName, std::optional<QString>("given.txt"));
    QVERIFY(!form().opening.busy());
    QCOMPARE(form().chooser.folder(), far());
    QCOMPARE(form().chooser.selectedFileName(), QString("given.txt"));
    QCOMPARE(form().session.length(), qint64(QByteArray("the given text ").size()));
    QVERIFY(form().windowTitle().contains(" given "));
    QVERIFY(fx->platform.boxes.isEmpty());
    release = true;
}

// The field's own drag moves the field; it is the pointer's, not a drag and drop.
void TestFileDrop::theFieldStillDragsItself()
{
    fx->logIn();
    fx->chooseText("here.txt");
    // If the field took drops, a drag over it would stop there and never reach the window.
    QVERIFY(!form().Text1->acceptDrops() && !form().Text1->viewport()->acceptDrops());
    QWidget* viewport = form().Text1->viewport();
    const QPoint grip = viewport->rect().center();
    const QPoint target(400, 200); // a free spot of the window
    const QPoint start = form().Text1->geometry().topLeft();
    QTest::mouseMove(viewport, grip);
    QTest::mousePress(viewport, Qt::LeftButton, {}, grip);
    // Points are given on the surface and mapped anew for each event, because the field moves with
    // the pointer and its own coordinates move with it.
    QTest::mouseMove(viewport, viewport->mapFrom(form().surface, QPoint(380, 300)));
    // Checked between the two moves, so a field that merely jumped on release would not pass.
    QVERIFY(form().Text1->dragging());
    QTest::mouseMove(viewport, viewport->mapFrom(form().surface, target));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, viewport->mapFrom(form().surface, target));
    QVERIFY(!form().Text1->dragging());
    QVERIFY(form().Text1->geometry().topLeft() != start);
}

void TestFileDrop::aFileMadeOrRemovedInTheFolderShownComesOrGoes()
{
    fx->logIn();
    fx->chooseText("there.txt");
    QCOMPARE(rows(form().File1), QStringList({"here.txt", "there.txt"}));
    const QString caption = form().windowTitle();
    // Before the highlighted file, so that its row moves.
    fx->writeText("a new one.txt", "new ");
    QTRY_COMPARE(rows(form().File1), QStringList({"a new one.txt", "here.txt", "there.txt"}));
    // The file moves from the second row to the third, and back to the second once here.txt is
    // gone. The highlight must follow the name and not the row number.
    QCOMPARE(form().chooser.selectedFileName(), QString("there.txt"));
    QVERIFY(QFile::remove(fx->texts.filePath("here.txt")));
    QTRY_COMPARE(rows(form().File1), QStringList({"a new one.txt", "there.txt"}));
    QCOMPARE(form().chooser.selectedFileName(), QString("there.txt"));
    QCOMPARE(form().File1->currentItem()->text(), QString("there.txt"));
    // What is no text never comes.
    fx->writeText("notes.csv", "none");
    // Written after notes.csv, so once this file is listed the folder has been read with the csv
    // in it, and the absence of the csv means something.
    fx->writeText("z last.txt", "");
    QTRY_COMPARE(rows(form().File1), QStringList({"a new one.txt", "there.txt", "z last.txt"}));
    QCOMPARE(form().windowTitle(), caption);
    QCOMPARE(form().st.lastFileName, std::optional<QString>("there.txt"));
    QVERIFY(fx->platform.boxes.isEmpty());
}

// The text was read when it was chosen: its file gone, it is still the text to read.
void TestFileDrop::theOpenTextStaysWhenItsFileGoes()
{
    fx->logIn();
    fx->chooseText("there.txt");
    const QString caption = form().windowTitle();
    QVERIFY(QFile::remove(fx->texts.filePath("there.txt")));
    QTRY_COMPARE(rows(form().File1), QStringList({"here.txt"}));
    // There is no row left to highlight, yet the session keeps its text: the selection and the
    // open text are separate.
    QCOMPARE(form().chooser.selectedFileName(), QString());
    QVERIFY(form().session.hasText());
    QCOMPARE(form().windowTitle(), caption);
    fx->click(form().Label9);
    fx->tick();
    // One tick is enough for the 18 characters of this text. The blank at its end is trimmed
    // before the comparison.
    QCOMPARE(form().Text1->text().trimmed(), QString("another text here"));
}

void TestFileDrop::theScrollStaysWhenTheFolderChanges()
{
    fx->logIn();
    // Eighty files make the list longer than its panel, so there is something to scroll.
    for (int i = 10; i < 90; ++i)
        fx->writeText(QStringLiteral("far/part %1.txt").arg(i), "x ");
    QVERIFY(form().chooser.setFolder(far()));
    if (form().File1->isHidden())
        fx->click(form().Frame3);
    QScrollBar* bar = form().File1->verticalScrollBar();
    // The range of the bar is set when the list is laid out, which may come later, hence the wait.
    // A maximum above 20 puts the middle well away from both ends.
    QTRY_VERIFY(bar->maximum() > 20);
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // Sorts after the other rows and so moves none of them: the same scroll value then means the
    // same rows in view.
    fx->writeText("far/part 99.txt", "x ");
    QTRY_VERIFY(rows(form().File1).contains("part 99.txt"));
    QCOMPARE(bar->value(), scrolled);
}

void TestFileDrop::aSubfolderMadeComesInTheFolderList()
{
    fx->logIn();
    QVERIFY(form().chooser.setFolder(fx->texts.path()));
    const int pathRows = form().Dir1->pathRowCount();
    // The rows of the path come first and are skipped; what remains is the subfolders.
    QCOMPARE(rows(form().Dir1).mid(pathRows), QStringList({"far"}));
    QVERIFY(QDir(fx->texts.path()).mkdir("a new folder"));
    QTRY_COMPARE(rows(form().Dir1).mid(pathRows), QStringList({"a new folder", "far"}));
    // The folder selected stays so.
    fx->clickItem(form().Dir1, pathRows + 1);
    // Sorts between the two, which pushes the selected "far" down a row. The selection must go
    // with it.
    QVERIFY(QDir(fx->texts.path()).mkdir("b another"));
    QTRY_COMPARE(rows(form().Dir1).mid(pathRows),
                 QStringList({"a new folder", "b another", "far"}));
    QCOMPARE(form().Dir1->currentItem()->text(), QString("far"));
    QVERIFY(form().Dir1->currentItem()->isSelected());
    QCOMPARE(form().Dir1->path(), fx->texts.path());
}

// The folder is read once a burst of changes is over, not once for each: a copy of many files
// lets the window take its events between the files.
void TestFileDrop::aCopyOfManyFilesIsReadAFewTimes()
{
    fx->logIn();
    QVERIFY(form().chooser.setFolder(far()));
    // Counts the times the list is emptied and filled again. It starts after setFolder(), so that
    // first read is not counted.
    QSignalSpy reads(form().File1->model(), &QAbstractItemModel::modelReset);
    const int files = 300;
    for (int i = 0; i < files; ++i) {
        fx->writeText(QStringLiteral("far/copied %1.txt").arg(i), "x ");
        // Gives the notices of change a chance to arrive between the files. Without this they
        // would all wait until the end, and a single read would prove little.
        QCoreApplication::processEvents();
    }
    // The four others are broken.epub, given.fb2, given.txt and other.txt, so the list must reach
    // 304.
    QTRY_COMPARE(form().File1->count(), files + 4);
    // At most 30 reads for 300 files. The limit is not a single read because a slow machine may
    // pause long enough during the copy for a burst to count as over.
    QVERIFY2(reads.size() <= files / 10, qPrintable(QString::number(reads.size())));
}

void TestFileDrop::theFolderBeforeIsNoLongerFollowed()
{
    fx->logIn();
    QVERIFY(form().chooser.setFolder(far()));
    QVERIFY(form().chooser.setFolder(fx->texts.path()));
    // The watcher must hold the new folder alone: the one before is dropped and not just ignored.
    QCOMPARE(form().folderWatcher->directories(), QStringList({fx->texts.path()}));
    const QStringList shown = rows(form().File1);
    // The change is told as it is written: a watch left on the folder before would start the
    // timer within this pass of the events.
    fx->writeText("far/elsewhere.txt", "x ");
    QCoreApplication::processEvents();
    QVERIFY(!form().folderTimer->isActive());
    QCOMPARE(rows(form().File1), shown);
    // A change in the folder that is shown must still arrive; otherwise the quiet above could come
    // from a watcher that follows nothing.
    fx->writeText("seen.txt", "x ");
    QTRY_VERIFY(rows(form().File1).contains("seen.txt"));
    // Exactly one row more, so elsewhere.txt has not come in with this read.
    QCOMPARE(rows(form().File1).size(), shown.size() + 1);
}

QTEST_MAIN(TestFileDrop)
#include "TestFileDrop.moc"
