// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/FileChooser.h"

#include "books/BookText.h"
#include "core/AppState.h"
#include "core/Texts.h"
#include "database/BookIdentity.h"
#include "database/Places.h"
#include "pdf/PdfBook.h"
#include "pdf/PdfCache.h"
#include "platform/Platform.h"
#include "reading/ReadingControls.h"
#include "reading/ReadingLoop.h"
#include "reading/ReadingParameters.h"
#include "reading/ReadingStatistics.h"
#include "reading/TextFieldPlacement.h"
#include "sources/ChooserControls.h"
#include "ui/DesignSizes.h"
#include "ui/Panels.h"
#include "widgets/ClickLabel.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/ReadingField.h"
#include "widgets/TwipGeometry.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// While a text is counted the window takes no input but the file list's, where another file
// may be chosen: what comes for the rest is held and arrives once the count is over, a close of
// the window too.
class InputHold : public QObject {
public:
    InputHold(QWidget& window, QWidget* list) : m_window(window), m_list(list)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override
    {
        qApp->removeEventFilter(this);
        for (auto& [target, event] : m_held)
            if (target)
                QCoreApplication::postEvent(target, event.release());
        if (m_close)
            QMetaObject::invokeMethod(&m_window, &QWidget::close, Qt::QueuedConnection);
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* target, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Close:
            if (target != &m_window)
                return false;
            e->ignore();
            m_close = true;
            return true;
        case QEvent::Shortcut: {
            // A dialog's own shortcut (the progress's Escape) is not the main window's.
            const auto* owner =
                target->parent() ? qobject_cast<const QWidget*>(target->parent()) : nullptr;
            if (owner && owner->window() != &m_window)
                return false;
            m_held.emplace_back(target, e->clone());
            return true;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: break;
        default: return false;
        }
        // Only the main window's own input waits: a dialog over it (the progress with its
        // Cancel, taken by Escape too) is a window of its own.
        const auto* w = qobject_cast<const QWidget*>(target);
        if (!w || w->window() != &m_window || w == m_list || m_list->isAncestorOf(w))
            return false;
        m_held.emplace_back(target, e->clone());
        return true;
    }

private:
    QWidget& m_window;
    QWidget* m_list;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    bool m_close = false;
};

} // namespace

// Work on the opening thread while the window waits: a text counted or a PDF read.
struct FileChooser::Opening {
    std::function<int()> progress; // 0 .. Platform::Progress::steps
    std::function<void()> giveUp;
    std::mutex mutex;
    std::condition_variable finished;
    std::atomic<bool> done{false};
};

FileChooser::FileChooser(const ChooserControls& controls, const ReadingControls& readingControls,
                         QWidget& windowRef, AppState& state, Platform& platformRef, Peers peers)
    : ui(controls), readingUi(readingControls), window(windowRef), st(state), platform(platformRef),
      panels(peers.panels), parameters(peers.parameters), statistics(peers.statistics),
      reading(peers.reading), placement(peers.placement), places(peers.places)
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
}

bool FileChooser::setFolder(const QString& folder)
{
    return ui.Dir1->setPath(folder);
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
    panels.ShowFrame2();
    panels.ShowFrame3();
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
    if (!st.panelBusy)
        panels.ShowFrame3();
    window.setWindowTitle(Texts::windowCaption.translated());
}

void FileChooser::Dir1Click()
{
    DriveFolderFileDialogClick();
    if (!st.panelBusy)
        panels.ShowFrame3();
}

void FileChooser::File1Click()
{
    const QString name = selectedFileName();
    if (name.isEmpty())
        return;
    if (m_opening) {
        // The opening under way ends as a file that cannot be opened; then this choice runs.
        m_opening->giveUp();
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
    st.textReady = true;
    st.clipboardMode = false;
    st.lastFileName = name;
    st.lastFilePercent.reset();
    st.file1.close();
    // A file that cannot be opened is read as an empty one: the first tick finds it ended.
    const QString path = QDir(ui.Dir1->path()).filePath(name);
    openText(path);
    places.TextChosen(path);
    st.fileLength = st.file1.length();
    st.fileSizeBytes = st.file1.sizeInBytes();
    ShowTextInformation();
    if (std::exchange(m_chooseAgain, false))
        File1Click();
}

bool FileChooser::openText(const QString& path)
{
    st.file1.close();
    TextSource source;
    TextSource::Watch watch;
    watch.eachPiece = eachCountedPiece;
    bool opened = false;
    Opening opening;
    opening.progress = [&watch] {
        const qint64 size = watch.size.load();
        const qint64 counted = std::min(watch.counted.load(), size);
        return size > 0 ? int(counted * Platform::Progress::steps / size) : 0;
    };
    opening.giveUp = [&watch] { watch.cancel.store(true); };
    runOpening(
        opening, [&] { opened = source.open(path, &watch); },
        Texts::countingCharacters.translated());
    if (!opened)
        return false;
    st.file1 = std::move(source);
    return true;
}

void FileChooser::runOpening(Opening& opening, const std::function<void()>& work,
                             const QString& what)
{
    std::thread worker([&opening, &work] {
        work();
        {
            const std::lock_guard<std::mutex> lock(opening.mutex);
            opening.done.store(true);
        }
        opening.finished.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(opening.mutex);
        opening.finished.wait_for(lock, std::chrono::milliseconds(quietWaitMs),
                                  [&] { return opening.done.load(); });
    }
    if (!opening.done.load())
        waitPainting(opening, what);
    worker.join();
}

// Events flow until the work ends; the progress dialog comes when it takes long.
void FileChooser::waitPainting(Opening& opening, const QString& what)
{
    m_opening = &opening;
    const InputHold hold(window, ui.File1);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Platform::Progress> progress;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (opening.done.load()) {
            loop.quit();
            return;
        }
        if (!progress && clock.elapsed() >= progressAfterMs)
            progress = platform.showProgress(&window, what, Texts::cancelOpening.translated(),
                                             Texts::openingTitle.translated());
        if (!progress)
            return;
        progress->setValue(opening.progress());
        if (progress->cancelled())
            opening.giveUp();
    });
    tick.start();
    loop.exec();
    tick.stop();
    progress.reset();
    m_opening = nullptr;
}

namespace {

QString bookProblem(const BookText::Result& book)
{
    using P = BookText::Problem;
    const Text* reason = &Texts::bookCannotOpen;
    switch (book.problem) {
    case P::None:
    case P::CannotOpen: break;
    case P::DamagedArchive: reason = &Texts::bookDamagedArchive; break;
    case P::DamagedMarkup: reason = &Texts::bookDamagedMarkup; break;
    case P::UnknownEncoding: reason = &Texts::bookUnknownEncoding; break;
    case P::NotABook: reason = &Texts::bookNotABook; break;
    case P::NoPackage: reason = &Texts::bookNoPackage; break;
    case P::MissingPart: reason = &Texts::bookMissingPart; break;
    case P::Encrypted: reason = &Texts::bookEncrypted; break;
    case P::TooLarge: reason = &Texts::bookTooLarge; break;
    case P::NoText: reason = &Texts::bookNoText; break;
    }
    QString text = reason->translated();
    if (!book.where.isEmpty())
        text += u'\n' + Texts::bookPart.translated() + book.where;
    return text;
}

QString pdfProblem(PdfBook::Error error)
{
    using E = PdfBook::Error;
    switch (error) {
    case E::None:
    case E::Cancelled: break;
    case E::Unreadable: return Texts::bookCannotOpen.translated();
    case E::Damaged: return Texts::pdfDamaged.translated();
    case E::Locked: return Texts::pdfLocked.translated();
    case E::Empty: return Texts::pdfEmpty.translated();
    case E::OnlyPictures: return Texts::pdfOnlyPictures.translated();
    }
    return {};
}

} // namespace

// Read through Poppler on the opening thread, as a text is counted; a text read is kept in the
// cache, so the next opening of the same book reads that instead.
std::optional<QString> FileChooser::readPdf(const QString& path, QString& problem)
{
    std::atomic<bool> cancel{false};
    std::atomic<int> done{0};
    std::atomic<int> pages{0};
    PdfBook::Hooks hooks;
    hooks.cancelled = [&cancel] { return cancel.load(); };
    hooks.progress = [&, each = eachPdfPage](int d, int p) {
        done.store(d);
        pages.store(p);
        if (each)
            each(d, p);
    };
    std::optional<QString> text;
    PdfBook::Error error = PdfBook::Error::None;
    Opening opening;
    opening.progress = [&] {
        const int p = pages.load();
        return p > 0 ? int(qint64(done.load()) * Platform::Progress::steps / p) : 0;
    };
    opening.giveUp = [&cancel] { cancel.store(true); };
    const QString cache = PdfCache::folder();
    runOpening(
        opening,
        [&] {
            const std::optional<BookIdentity> identity = BookIdentity::of(path);
            if (identity) {
                text = PdfCache::find(cache, *identity);
                if (text)
                    return;
            }
            PdfBook::Result read = PdfBook::read(path, hooks);
            error = read.error;
            if (error != PdfBook::Error::None)
                return;
            // Kept only under the identity of what was read: a file changed meanwhile is not.
            if (identity && BookIdentity::of(path) == identity)
                PdfCache::keep(cache, *identity, read.text);
            text = std::move(read.text);
        },
        Texts::readingPdfPages.translated());
    problem = text ? QString() : pdfProblem(cancel.load() ? PdfBook::Error::Cancelled : error);
    return text;
}

// After a book that cannot be read the highlight goes back to the text still open, which the
// resume offer asks after.
void FileChooser::showOpenTextInList()
{
    const QSignalBlocker quiet(ui.File1);
    const auto open = st.textReady && !st.clipboardMode && st.lastFileName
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
    std::optional<QString> text;
    QString problem;
    bool wasRunning = false;
    if (BookText::formatOf(name) == BookText::Format::Pdf) {
        // The reading of the open text pauses while the PDF is read, as any use of the lists
        // pauses it.
        wasRunning = readingUi.Timer1->isActive();
        if (wasRunning)
            reading.StopTimer();
        text = readPdf(path, problem);
    } else {
        BookText::Result book = BookText::read(path);
        if (book.ok())
            text = std::move(book.text);
        else
            problem = bookProblem(book);
    }
    if (!text) {
        if (readingUi.Timer1->isActive())
            reading.StopTimer(); // as any use of the lists does
        if (m_chooseAgain)
            return; // the list shows the file chosen since
        showOpenTextInList();
        if (!problem.isEmpty())
            platform.messageBox(Texts::bookUnreadable.translated() + name + u'\n' + problem,
                                Platform::OkCritical, Texts::error.translated());
        return;
    }
    DriveFolderFileDialogClick();
    if (wasRunning)
        st.timerWasRunning = true; // as if stopped here, as for any other book
    st.textReady = true;
    st.clipboardMode = false;
    st.lastFileName = name;
    st.lastFilePercent.reset();
    st.file1.openText(std::move(*text));
    places.TextChosen(path);
    st.fileLength = st.file1.length();
    st.fileSizeBytes = QFileInfo(path).size();
    ShowTextInformation();
}

void FileChooser::DriveFolderFileDialogClick()
{
    places.TextDropped();
    if (m_opening)
        m_opening->giveUp();
    statistics.CancelTimeOfReading();
    reading.StopTimer();
    st.charsBase = st.charsRead;
    st.textReady = false;
    st.carryTail.clear();
    st.clipboardText.clear();
    st.file1.close();
    parameters.IndicationsOfScrollBarsValue();
    placement.TopPositionOfTextField();
}

void FileChooser::ShowTextInformation()
{
    const QString size =
        st.fileSizeBytes > 1024
            ? QString::number(st.fileSizeBytes / 1024) + Texts::kilobytes.translated()
            : QString::number(st.fileSizeBytes) + Texts::bytes.translated();
    if (st.clipboardMode) {
        window.setWindowTitle(Texts::clipboardCaption.translated() + size);
        return;
    }
    const QString name = st.lastFileName.value_or(QString());
    window.setWindowTitle(Texts::windowCaption.translated() + Texts::captionArrows.translated() +
                          BookText::shownName(name) + Texts::captionArrows.translated() + size);
}

void FileChooser::IfNoFileWasChosen()
{
    parameters.CheckIfText2Text3IsNumeric();
    TwipGeometry::setLeft(readingUi.Text1, DesignSizes::fieldLeft * st.scaleX);
    TwipGeometry::setHeight(readingUi.Text1, DesignSizes::lineHeight);
    TwipGeometry::setTop(readingUi.Text1, DesignSizes::fieldTop * st.scaleY);
    readingUi.Text1->setText(
        (st.textEnded ? Texts::endNotice : Texts::chooseFileNotice).translated());
    panels.ShowAllElements();
    if (!st.panelsOpenedOnce) {
        panels.ShowFrame1();
        panels.ShowFrame2();
        panels.ShowFrame3();
        panels.ShowFrame4();
        st.panelsOpenedOnce = true;
    }
    panels.ShowFrames();
    parameters.Text2Text4VisibleFalse();
    if (!readingUi.Label9->isHidden())
        parameters.IndicationsOfScrollBarsValue();
}
