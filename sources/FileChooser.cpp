// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/FileChooser.h"

#include "books/BookFormats.h"
#include "books/BookText.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/Places.h"
#include "platform/Platform.h"
#include "reading/ReadingSession.h"
#include "sources/ChooserControls.h"
#include "sources/FolderEntries.h"
#include "sources/TextOpening.h"
#include "ui/DesignSizes.h"
#include "ui/Panels.h"
#include "ui/ReadingControls.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <utility>

using Pause = ReadingSession::Pause;

FileChooser::FileChooser(const ChooserControls& controls, const ReadingControls& readingControls,

                         QWidget& windowRef, AppState& state, ReadingSession& sessionRef,
                         Platform& platformRef, Peers peerRefs)
    : ui(controls), readingUi(readingControls), window(windowRef), st(state), session(sessionRef),
      platform(platformRef), peers(peerRefs)
{
}

void FileChooser::setUpLists()
{
    ui.Drive1->setSource([this] { return platform.drives(); });
    ui.Drive1->refresh();
    const QString home = QDir::homePath();
    {
        const QSignalBlocker quiet(ui.Dir1);
        ui.Dir1->setPath(home);
    }
    ui.Drive1->showDriveOf(ui.Dir1->path());
    ui.File1->setTexts(ui.Dir1->path(), ui.Dir1->texts());
    watchFolder();
}

bool FileChooser::setFolder(const QString& folder)
{
    const QString before = ui.Dir1->path();
    if (!ui.Dir1->setPath(folder))
        return false;
    // The same folder raises no change of path, yet its texts may have changed.
    if (ui.Dir1->path() == before)
        ui.File1->updateTexts(ui.Dir1->texts());
    return true;
}

void FileChooser::watchFolder()
{
    if (const QStringList before = ui.folderWatcher->directories(); !before.isEmpty())
        ui.folderWatcher->removePaths(before);
    ui.folderTimer->stop();
    // Without a watch left (the system's limit reached) the lists are read when chosen, as ever.
    if (!ui.Dir1->path().isEmpty())
        ui.folderWatcher->addPath(ui.Dir1->path());
}

void FileChooser::folderContentChanged(const QString& path)
{
    // Not restarted at each change: a long copy still shows its files now and then.
    if (path == ui.Dir1->path() && !ui.folderTimer->isActive())
        ui.folderTimer->start();
}

void FileChooser::rereadFolder()
{
    QElapsedTimer took;
    took.start();
    // A folder gone or closed to us keeps its lists as they were, as a folder gone since it was
    // listed does.
    if (!ui.Dir1->reread())
        return;
    ui.File1->updateTexts(ui.Dir1->texts());
    ui.folderTimer->setInterval(int(std::max<qint64>(rereadDelayMs, 2 * took.elapsed())));
}

QString FileChooser::folder() const
{
    return ui.File1->path();
}

QString FileChooser::selectedFileName() const
{
    return ui.File1->fileName();
}

void FileChooser::showFolderAndFilePanels()
{
    if (st.panelBusy)
        return;
    peers.panels.ShowFrame2();
    peers.panels.ShowFrame3();
}

void FileChooser::Drive1Change()
{
    const QString root = ui.Drive1->root();
    // A drive pulled out since the list was read may leave its empty mount folder behind.
    if (ui.Drive1->isMounted(root) && ui.Dir1->setPath(root))
        return;
    platform.messageBox(Texts::driveUnavailable.translated(), Platform::OkCritical,
                        Texts::error.translated());
    showFolderAndFilePanels();
    window.setWindowTitle(Texts::windowCaption.translated());
}

void FileChooser::Drive1GotFocus()
{
    DriveFolderFileDialogClick();
    showFolderAndFilePanels();
}

void FileChooser::Dir1Change()
{
    ui.File1->setTexts(ui.Dir1->path(), ui.Dir1->texts());
    watchFolder();
    if (!st.panelBusy)
        peers.panels.ShowFrame3();
    // A folder opened from outside (a drop, the command line) leaves the text open.
    if (session.hasText())
        ShowTextInformation();
    else
        window.setWindowTitle(Texts::windowCaption.translated());
}

void FileChooser::Dir1Click()
{
    DriveFolderFileDialogClick();
    if (!st.panelBusy)
        peers.panels.ShowFrame3();
}

void FileChooser::File1Click()
{
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    if (peers.opening.busy()) {
        // The opening under way ends as a file that cannot be opened; then this choice runs.
        peers.opening.giveUp();
        m_chooseAgain = true;
        return;
    }
    if (BookText::isBook(name)) {
        openBook(name);
        if (std::exchange(m_chooseAgain, false))
            File1Click();
        return;
    }
    DriveFolderFileDialogClick();
    st.lastFileName = name;
    st.lastFilePercent.reset();
    // A file that cannot be opened is read as an empty one: the first tick finds it ended.
    const QString path = QDir(ui.Dir1->path()).filePath(name);
    // Known by its place first: the reader may have chosen its encoding by hand.
    peers.places.TextChosen(path);
    TextSource text;
    BookText::Contents contents;
    peers.opening.openText(path, text, peers.places.ChosenEncoding(), &contents);
    const qint64 size = text.sizeInBytes();
    session.open(std::move(text), path, size, {}, false, std::move(contents));
    ShowTextInformation();
    if (std::exchange(m_chooseAgain, false))
        File1Click();
}

// The highlight goes back to the text still open, which the offer to continue asks after.
void FileChooser::showOpenTextInList()
{
    const QSignalBlocker quiet(ui.File1);
    const auto open = session.hasText() && !session.isClipboard() && st.lastFileName
                          ? ui.File1->findItems(*st.lastFileName, Qt::MatchExactly)
                          : QList<QListWidgetItem*>();
    if (open.isEmpty())
        ui.File1->clearSelection();
    else
        ui.File1->setCurrentItem(open.front());
}

// A book is read whole before anything changes, so one that cannot be read, or a PDF whose
// reading is given up, leaves the text that was open as it was; its text is then read as a
// text file's is.
void FileChooser::openBook(const QString& name)
{
    const QString path = QDir(ui.Dir1->path()).filePath(name);
    QString problem;
    // The reading of the open text pauses while the book is read on the opening thread, as any
    // use of the lists pauses it.
    const bool wasRunning = session.isRunning();
    session.pause(Pause::Window);
    BookText::Contents contents;
    std::optional<QString> text = peers.opening.readBook(path, problem, &contents);
    if (!text) {
        session.pause(Pause::Window); // as any use of the lists does
        if (m_chooseAgain)
            return; // the list shows the file chosen since
        showOpenTextInList();
        if (!problem.isEmpty())
            platform.messageBox(Texts::bookUnreadable.translated() + name + u'\n' + problem,
                                Platform::OkCritical, Texts::error.translated());
        return;
    }
    DriveFolderFileDialogClick();
    st.lastFileName = name;
    st.lastFilePercent.reset();
    TextSource source;
    // The tooltips' word length comes from the text read, not from the book's file.
    QString beginning = text->left(beginningLength);
    // A book's markup ends a paragraph at each of its lines; a page's layout does not.
    const BookFormats::Format* format = BookFormats::ofName(name);
    source.openText(std::move(*text), format && !format->layoutLines);
    // As if stopped here, as for any other text.
    session.open(std::move(source), path, QFileInfo(path).size(), std::move(beginning), wasRunning,
                 std::move(contents));
    peers.places.TextChosen(path);
    ShowTextInformation();
}

void FileChooser::openGiven(const QString& path)
{
    const QFileInfo file(path);
    const QString name = file.fileName();
    const QString before = folder();
    QList<QListWidgetItem*> found;
    // Known not to be listed before its folder is opened, it changes nothing but the box.
    if (file.isFile() && !file.isHidden() && FolderEntries::isText(file) &&
        setFolder(file.absolutePath()))
        found = ui.File1->findItems(name, Qt::MatchExactly);
    if (found.isEmpty()) {
        if (folder() != before)
            setFolder(before);
        const Text& what = BookText::isBook(name) ? Texts::bookUnreadable : Texts::textUnreadable;
        platform.messageBox(what.translated() + name + u'\n' + Texts::bookCannotOpen.translated(),
                            Platform::OkCritical, Texts::error.translated());
        return;
    }
    {
        const QSignalBlocker quiet(ui.File1);
        ui.File1->setCurrentItem(found.front());
    }
    File1Click();
}

QString FileChooser::droppedPath(const QMimeData& data)
{
    const QList<QUrl> urls = data.urls();
    if (urls.size() != 1 || !urls.front().isLocalFile())
        return {};
    const QFileInfo entry(urls.front().toLocalFile());
    if (entry.isFile() || (entry.isDir() && entry.isReadable() && entry.isExecutable()))
        return QDir::cleanPath(entry.absoluteFilePath());
    return {};
}

void FileChooser::openDropped(const QString& path)
{
    if (!QFileInfo(path).isDir()) {
        openGiven(path);
        return;
    }
    session.pause(Pause::Window);
    setFolder(path);
}

void FileChooser::DriveFolderFileDialogClick()
{
    peers.places.TextDropped();
    peers.opening.giveUp();
    Q_EMIT leavingText();
    session.pause(Pause::Window);
    session.drop();
    Q_EMIT textDropped();
}

void FileChooser::ShowTextInformation()
{
    const QString size =
        session.sizeInBytes() > 1024
            ? QString::number(session.sizeInBytes() / 1024) + Texts::kilobytes.translated()
            : QString::number(session.sizeInBytes()) + Texts::bytes.translated();
    if (session.isClipboard()) {
        window.setWindowTitle(Texts::clipboardCaption.translated() + size);
        return;
    }
    const QString name = st.lastFileName.value_or(QString());
    window.setWindowTitle(Texts::windowCaption.translated() + Texts::captionArrows.translated() +
                          BookText::shownName(name) + Texts::captionArrows.translated() + size);
}

void FileChooser::IfNoFileWasChosen()
{
    TwipGeometry::setLeft(readingUi.Text1, DesignSizes::fieldLeft * st.scaleX);
    TwipGeometry::setHeight(readingUi.Text1, DesignSizes::lineHeight);
    TwipGeometry::setTop(readingUi.Text1, DesignSizes::fieldTop * st.scaleY);
    readingUi.Text1->setText(
        (session.ended() ? Texts::endNotice : Texts::chooseFileNotice).translated());
    peers.panels.ShowAllElements();
    if (!st.panelsOpenedOnce) {
        peers.panels.ShowFrame1();
        peers.panels.ShowFrame2();
        peers.panels.ShowFrame3();
        peers.panels.ShowFrame4();
        st.panelsOpenedOnce = true;
    }
    peers.panels.ShowFrames();
}
