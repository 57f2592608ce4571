// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextOpening.h"

#include "books/BookFormats.h"
#include "books/BookReaders.h"
#include "books/BookText.h"
#include "books/HtmlEncoding.h"
#include "books/RegularFile.h"
#include "core/Texts.h"
#include "database/BookIdentity.h"
#include "pdf/PdfCache.h"
#include "platform/Platform.h"
#include "sources/ChapterLines.h"
#include "sources/ChooserControls.h"
#include "widgets/FileList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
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
    // The filter goes on the application, so it sees the events of each object in the window's
    // thread; eventFilter() must therefore pick out the main window's own.
    InputHold(QWidget& window, QWidget* list) : m_window(window), m_list(list)
    {
        qApp->installEventFilter(this);
    }
    ~InputHold() override
    {
        // Taken off first, so that nothing can be added to m_held while the loop below walks it.
        qApp->removeEventFilter(this);
        // Held events are posted in the order they came and are delivered once control is back in
        // an event loop. postEvent() takes ownership, hence release(); an event whose target has
        // died meanwhile is freed with m_held.
        for (auto& [target, event] : m_held)
            if (target)
                QCoreApplication::postEvent(target, event.release());
        // Queued after the input posted above, so the window handles that first and closes
        // afterwards, not inside the call that is still opening the text.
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
            // Ignoring tells Qt that the close was refused, so the window stays open. Several
            // requests become one flag, and so one close in the destructor.
            e->ignore();
            m_close = true;
            return true;
        case QEvent::Shortcut: {
            // A dialog's own shortcut (the progress's Escape) is not the main window's.
            const auto* owner =
                target->parent() ? qobject_cast<const QWidget*>(target->parent()) : nullptr;
            // A shortcut whose parent is no widget has no window to compare and is held like the
            // main window's.
            if (owner && owner->window() != &m_window)
                return false;
            // Qt destroys the original event after its delivery, so a copy has to be kept.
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
        // Qt sends input to the native window object first, which is no QWidget; that pass goes
        // through, and the event is caught when it is sent on to a widget. Children of the list
        // pass too, since clicks in a scrolling list reach its viewport.
        if (!w || w->window() != &m_window || w == m_list || m_list->isAncestorOf(w))
            return false;
        m_held.emplace_back(target, e->clone());
        return true;
    }

private:
    QWidget& m_window;
    QWidget* m_list;
    // QPointer turns null when the target is deleted while its event waits.
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
    bool m_close = false;
};

} // namespace

// Work on the opening thread while the window waits: a text counted or a book read.
struct TextOpening::Work {
    // Called on the window's thread while the worker runs, so both callers build it from atomics
    // alone.
    std::function<int()> progress; // 0 .. Platform::Progress::steps
    // May be called many times for one opening, so it does no more than set a flag that the worker
    // looks at.
    std::function<void()> giveUp;
    std::mutex mutex;
    std::condition_variable finished;
    // Atomic because waitPainting() polls it without taking the mutex.
    std::atomic<bool> done{false};
};

TextOpening::TextOpening(QWidget& windowRef, const ChooserControls& chooser, Platform& platformRef)
    : window(windowRef), chooserUi(chooser), platform(platformRef)
{
}

// Asks without waiting: the opening ends when the worker next looks at its flag. m_work is set
// only inside waitPainting(), so at other times this does nothing.
void TextOpening::giveUp()
{
    if (m_work)
        m_work->giveUp();
}

bool TextOpening::openText(const QString& path, TextSource& into,
                           std::optional<TextSource::Encoding> chosen, BookText::Contents* contents)
{
    // The results go into locals first, so a failed or abandoned opening leaves `into` and
    // `contents` as they were.
    BookText::Contents found;
    TextSource source;
    TextSource::Watch watch;
    watch.eachPiece = eachCountedPiece;
    // A plain bool is enough: the worker writes it and this thread reads it after the join in
    // runOpening().
    bool opened = false;
    Work opening;
    opening.progress = [&watch] {
        const qint64 size = watch.size.load();
        // Capped at size so the bar cannot pass its end. With 50 of 200 bytes counted the result
        // is a quarter of the steps; while size is 0 it is 0, which also avoids a division by
        // zero.
        const qint64 counted = std::min(watch.counted.load(), size);
        return size > 0 ? int(counted * Platform::Progress::steps / size) : 0;
    };
    opening.giveUp = [&watch] { watch.cancel.store(true); };
    runOpening(
        opening,
        [&] {
            // Chapters are looked for only when the caller wants them and the text has opened.
            // They share the count's cancel flag, so one giveUp() stops either stage.
            opened = source.open(path, &watch, chosen) &&
                     (!contents || findChapters(source, found, &watch.cancel));
        },
        Texts::countingCharacters.translated());
    if (!opened)
        return false;
    into = std::move(source);
    if (contents)
        *contents = std::move(found);
    return true;
}

// Runs `work` on a thread of its own and returns only when it has ended. The callers' lambdas
// refer to their local variables, so leaving before the join would let the worker write to dead
// ones.
void TextOpening::runOpening(Work& opening, const std::function<void()>& work, const QString& what)
{
    std::thread worker([&opening, &work] {
        work();
        {
            // Set under the mutex so the change cannot fall between the waiter's test and its
            // sleep; the notification would then be lost and the whole quiet wait spent for
            // nothing.
            const std::lock_guard<std::mutex> lock(opening.mutex);
            opening.done.store(true);
        }
        opening.finished.notify_all();
    });
    {
        std::unique_lock<std::mutex> lock(opening.mutex);
        // No events are taken during this wait, so a text done within it opens without a nested
        // event loop, held input or a dialog.
        opening.finished.wait_for(lock, std::chrono::milliseconds(quietWaitMs),
                                  [&] { return opening.done.load(); });
    }
    if (!opening.done.load())
        waitPainting(opening, what);
    // The join also makes what the worker wrote to ordinary variables visible to this thread.
    worker.join();
}

// Events flow until the work ends; the progress dialog comes when it takes long.
void TextOpening::waitPainting(Work& opening, const QString& what)
{
    // From here busy() is true and giveUp() reaches this opening, for instance when the file list,
    // still taking input, chooses another file.
    m_work = &opening;
    // Declared before the other locals, so it is destroyed last: held input is posted after the
    // dialog is gone and m_work is null again.
    const InputHold hold(window, chooserUi.File1);
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Platform::Progress> progress;
    QEventLoop loop;
    QTimer tick;
    // The worker does not signal the loop; the timer polls `done`, so the end is noticed about 10
    // ms late at most. Work that ended before exec() is caught by the first tick.
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (opening.done.load()) {
            loop.quit();
            return;
        }
        // The clock starts after the quiet wait, so the dialog comes about 30 + 300 = 330 ms after
        // the opening began.
        if (!progress && clock.elapsed() >= progressAfterMs)
            progress = platform.showProgress(&window, what, Texts::cancelOpening.translated(),
                                             Texts::openingTitle.translated());
        if (!progress)
            return;
        progress->setValue(opening.progress());
        // Cancel does not quit the loop: it goes on until the worker reports done, because the
        // worker still uses the caller's variables. Later ticks may repeat the call harmlessly.
        if (progress->cancelled())
            opening.giveUp();
    });
    tick.start();
    loop.exec();
    tick.stop();
    // The dialog goes before m_work is cleared, so it does not outlive the opening it shows.
    progress.reset();
    m_work = nullptr;
}

namespace {

// A PDF's reasons are worded for PDF; null where it is worded as any book's.
const Text* pdfWording(BookText::Problem problem)
{
    using P = BookText::Problem;
    switch (problem) {
    case P::Damaged: return &Texts::pdfDamaged;
    case P::PasswordProtected: return &Texts::pdfLocked;
    case P::NoText: return &Texts::pdfEmpty;
    case P::OnlyPagePictures: return &Texts::pdfOnlyPictures;
    case P::HiddenLetters: return &Texts::pdfHiddenLetters;
    default: return nullptr;
    }
}

} // namespace

QString TextOpening::bookUnreadable(const BookText::Result& book, const QString& name)
{
    return Texts::bookUnreadable.translated() + name + u'\n' +
           bookProblem(book, BookText::formatOf(name));
}

QString TextOpening::bookProblem(const BookText::Result& book, BookText::Format format)
{
    using P = BookText::Problem;
    // PDF wording wins where there is one, and is returned without the part named in book.where.
    // Other problems of a PDF fall through to the common reasons.
    if (format == BookText::Format::Pdf)
        if (const Text* pdf = pdfWording(book.problem))
            return pdf->translated();
    const Text* reason = &Texts::bookCannotOpen;
    switch (book.problem) {
    case P::None:
    case P::CannotOpen: break;
    // Giving up is not an error to report: the empty text tells the caller to show nothing.
    case P::Cancelled: return {};
    case P::DamagedArchive: reason = &Texts::bookDamagedArchive; break;
    case P::DamagedMarkup: reason = &Texts::bookDamagedMarkup; break;
    case P::UnknownEncoding: reason = &Texts::bookUnknownEncoding; break;
    case P::NotABook: reason = &Texts::bookNotABook; break;
    case P::NoPackage: reason = &Texts::bookNoPackage; break;
    case P::MissingPart: reason = &Texts::bookMissingPart; break;
    case P::Encrypted: reason = &Texts::bookEncrypted; break;
    case P::PasswordProtected: reason = &Texts::bookPasswordProtected; break;
    case P::TooLarge: reason = &Texts::bookTooLarge; break;
    case P::NoText: reason = &Texts::bookNoText; break;
    case P::OnlyPagePictures: reason = &Texts::bookOnlyPagePictures; break;
    case P::Damaged: reason = &Texts::bookDamaged; break;
    case P::NoReader: reason = &Texts::bookNoReader; break;
    case P::NotAFile: reason = &Texts::bookNotAFile; break;
    case P::TookTooLong: reason = &Texts::bookTookTooLong; break;
    case P::UnpacksTooLarge: reason = &Texts::bookUnpacksTooLarge; break;
    case P::TooDeep: reason = &Texts::bookTooDeep; break;
    case P::ReaderBroken: reason = &Texts::bookReaderBroken; break;
    case P::HiddenLetters: reason = &Texts::pdfHiddenLetters; break;
    }
    QString text = reason->translated();
    if (!book.where.isEmpty())
        text += u'\n' + Texts::bookPart.translated() + book.where;
    return text;
}

BookText::Result TextOpening::readAnyBook(const QString& path, const BookText::Hooks& hooks)
{
    // Checked before anything is opened or handed to a reader, so a path that is not a regular
    // file is turned away with its own reason.
    if (const BookText::Problem file = RegularFile::problemOf(path);
        file != BookText::Problem::None)
        return BookText::failed(file);
    const BookText::Format format = BookText::formatOf(path);
    if (format != BookText::Format::Html && format != BookText::Format::Markdown)
        return BookReaders::read(path, hooks);
    BookText::Result failed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed.problem = BookText::Problem::CannotOpen;
        return failed;
    }
    // The size is compared before any reading, so an oversized page is not loaded into memory.
    if (file.size() > BookText::maxHtmlBytes) {
        failed.problem = BookText::Problem::TooLarge;
        return failed;
    }
    // A page that says its encoding goes to the parser as it stands; one that does not is read
    // by the rules of texts (windows-1251 and KOI8-R pages are common), as a Markdown file
    // always is, and handed on in UTF-8.
    const bool markdown = format == BookText::Format::Markdown;
    // peek() leaves the position at the start, so the readAll() below still gets the whole file.
    if (!markdown && HtmlEncoding::declares(file.peek(HtmlEncoding::declarationBytes)))
        return BookReaders::read(path, hooks);
    TextSource source;
    TextSource::Watch watch;
    // TextSource knows only its Watch, so each piece passes the count on to the hooks and turns
    // their cancellation into the Watch's flag. Hooks may be empty, as readContents() and
    // readWhole() pass them, hence the tests.
    watch.eachPiece = [&] {
        if (hooks.progress)
            hooks.progress(watch.counted.load(), watch.size.load());
        if (hooks.cancelled && hooks.cancelled())
            watch.cancel.store(true);
    };
    // If the text cannot be opened by those rules, the raw bytes are handed on instead. A
    // cancelled open may end here too, which is why cancellation is tested right after.
    const QByteArray utf8 =
        source.open(path, &watch) ? source.read(source.length()).toUtf8() : file.readAll();
    if (hooks.cancelled && hooks.cancelled()) {
        failed.problem = BookText::Problem::Cancelled;
        return failed;
    }
    return BookReaders::readDecoded(utf8, format);
}

// Read on the opening thread, as a text is counted. A format whose metadata asks for it (PDF)
// has its text kept in the cache, so the next opening of the same book reads that instead.
std::optional<QString> TextOpening::readBook(const QString& path, QString& problem,
                                             BookText::Contents* contents)
{
    const BookFormats::Format* declared = BookFormats::ofName(path);
    // A name with no declared format gives a null pointer, and then the book is neither cached nor
    // reported by pages.
    const bool cached = declared && declared->cached;
    const bool pages = declared && declared->pages;
    // These three are shared by the two threads: the worker reads cancel and writes the counts,
    // the window's thread does the reverse.
    std::atomic<bool> cancel{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    BookText::Hooks hooks;
    hooks.cancelled = [&cancel] { return cancel.load(); };
    // The test callbacks are copied into the hook, so the worker calls its own copies and not this
    // object's members.
    hooks.progress = [&, eachPiece = eachBookPiece, eachPage = eachPdfPage](qint64 d, qint64 t) {
        done.store(d);
        total.store(t);
        if (pages && eachPage)
            eachPage(int(d), int(t));
        else if (!pages && eachPiece)
            eachPiece();
    };
    BookText::Result book;
    Work opening;
    opening.progress = [&] {
        // Page 3 of 12 gives a quarter of the steps. Until the first report the total is 0, and so
        // is the progress.
        const qint64 t = total.load();
        return t > 0 ? int(std::min(done.load(), t) * Platform::Progress::steps / t) : 0;
    };
    opening.giveUp = [&cancel] { cancel.store(true); };
    const QString cache = cached ? PdfCache::folder() : QString();
    runOpening(
        opening,
        [&] {
            // Taken on the worker, before the reading, so that it can be compared with the file's
            // identity afterwards.
            const std::optional<BookIdentity> identity =
                cached && RegularFile::problemOf(path) == BookText::Problem::None
                    ? BookIdentity::of(path)
                    : std::nullopt;
            // The return inside ends the work, not readBook(): a text found in the cache goes
            // through the same checks and conversion below as one just read.
            if (identity)
                if (std::optional<PdfCache::Kept> kept = PdfCache::find(cache, *identity)) {
                    book.text = std::move(kept->text);
                    book.contents = std::move(kept->contents);
                    return;
                }
            book = readAnyBook(path, hooks);
            // Kept only under the identity of what was read: a file changed meanwhile is not.
            if (book.ok() && identity && BookIdentity::of(path) == identity)
                PdfCache::keep(cache, *identity, book.text, book.contents);
        },
        pages ? Texts::readingPdfPages.translated() : Texts::openingBook.translated());
    if (!book.ok()) {
        problem = bookProblem(book, BookText::formatOf(path));
        return std::nullopt;
    }
    problem.clear();
    // Has to come before the text is moved out in the return, since the offsets are converted by
    // walking it.
    if (contents)
        *contents = inCharacters(book.text, std::move(book.contents));
    // book.text is a member of a local, which a plain return would copy, hence the explicit move.
    return std::move(book.text);
}

bool TextOpening::findChapters(TextSource& source, BookText::Contents& contents,
                               const std::atomic<bool>* cancel)
{
    contents.clear();
    // Too large counts as success with no contents; false is kept for giving up. The limit is 64 *
    // 1048576 = 67108864 bytes, and a text of exactly that size is still scanned.
    if (source.sizeInBytes() > contentsScannedBytes)
        return true;
    ChapterLines::Scan scan;
    constexpr qint64 piece = 1 << 20;
    while (!source.atEnd()) {
        // Looked at once per piece. The source is then left where it stopped, not rewound;
        // openText() throws it away in that case.
        if (cancel && cancel->load())
            return false;
        scan.feed(source.read(piece));
    }
    source.rewind();
    contents = scan.finish();
    return true;
}

// Walks the text once for all entries: `unit` and `chars` run on from one entry to the next, so
// many chapters do not mean many passes.
BookText::Contents TextOpening::inCharacters(const QString& text, BookText::Contents contents)
{
    qsizetype unit = 0;
    qint64 chars = 0;
    qint64 last = 0;
    for (BookText::ContentsEntry& e : contents) {
        // An offset outside the text is brought to its nearest end, so text.at() stays in range.
        const qsizetype to = qsizetype(std::clamp<qint64>(e.offset, 0, text.size()));
        // The low half of a surrogate pair is not counted; a lone half counts as one character. In
        // the units a, high, low, b, offset 3 (the b) becomes 2: a and the pair.
        for (; unit < to; ++unit)
            if (!(text.at(unit).isLowSurrogate() && unit > 0 &&
                  text.at(unit - 1).isHighSurrogate()))
                ++chars;
        // A reader's offset never goes back; one that does stays where the one before is.
        last = std::max(last, chars);
        e.offset = last;
    }
    return contents;
}

bool TextOpening::openable(const QString& path, QString& problem)
{
    // Whatever its format, a file that is not one is not opened at all.
    const BookText::Problem file = RegularFile::problemOf(path);
    if (file == BookText::Problem::None)
        return true;
    const QString name = QFileInfo(path).fileName();
    // The file's name alone decides between the two headings, as its content has not been read.
    const Text& what = BookText::isBook(name) ? Texts::bookUnreadable : Texts::textUnreadable;
    problem = what.translated() + name + u'\n' + bookProblem(BookText::failed(file));
    return false;
}

bool TextOpening::openPlain(const QString& path, TextSource& source, QString& problem)
{
    // Opened without a Watch: the count runs on the caller's thread and cannot be cancelled.
    if (source.open(path))
        return true;
    problem = Texts::textUnreadable.translated() + QFileInfo(path).fileName() + u'\n' +
              Texts::bookCannotOpen.translated();
    return false;
}

bool TextOpening::readContents(const QString& path, BookText::Contents& contents, qint64& length,
                               QString& problem)
{
    // Emptied at once, so a failure does not leave an earlier file's values behind.
    contents.clear();
    length = 0;
    if (!openable(path, problem))
        return false;
    const QString name = QFileInfo(path).fileName();
    if (!BookText::isBook(name)) {
        TextSource source;
        if (!openPlain(path, source, problem))
            return false;
        length = source.length();
        // With no cancel flag passed, findChapters() cannot give up, so this is true even when no
        // headings are found.
        return findChapters(source, contents);
    }
    BookText::Result book = readAnyBook(path, {});
    if (!book.ok()) {
        problem = bookUnreadable(book, name);
        return false;
    }
    // Serves only to count the book's characters the way TextSource does, so that length and
    // offsets share one unit.
    TextSource counted;
    // Must precede openText(), which is given the text by move.
    contents = inCharacters(book.text, std::move(book.contents));
    counted.openText(std::move(book.text));
    length = counted.length();
    return true;
}

bool TextOpening::readWhole(const QString& path, const std::function<void(const QString&)>& sink,
                            QString& problem)
{
    if (!openable(path, problem))
        return false;
    const QString name = QFileInfo(path).fileName();
    if (!BookText::isBook(name)) {
        TextSource source;
        if (!openPlain(path, source, problem))
            return false;
        // In pieces: a large text need not be held whole.
        constexpr qint64 piece = 1 << 20;
        // An empty text file gives no call to sink at all, while a book that was read gives
        // exactly one.
        while (!source.atEnd())
            sink(source.read(piece));
        return true;
    }
    const BookText::Result book = readAnyBook(path, {});
    if (!book.ok()) {
        problem = bookUnreadable(book, name);
        return false;
    }
    sink(book.text);
    return true;
}
