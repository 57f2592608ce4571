// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"

#include "books/BookReaders.h"
#include "books/DjvuBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using BookText::Problem;

Q_DECLARE_METATYPE(BookText::Problem)

namespace {

using BookFiles::bytesOf;
using BookFiles::fixture;

// The layers make-djvu.sh sets, page by page: words of a line, a line of one string, two
// paragraphs; then a column of two regions; then a page of one string.
const QString firstPage = QStringLiteral("The first line\n"
                                         "of the first paragraph.\n"
                                         "Съешь же ещё этих булок.\n");
const QString laterPages = QStringLiteral("A region on page two.\n"
                                          "Its last line.\n"
                                          "The third page, a layer of one string.\n");

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class TestDjvuBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void theTextLayersInPageOrder_data();
    void theTextLayersInPageOrder();
    void aBookThatCannotBeRead_data();
    void aBookThatCannotBeRead();
    void aFileThatCannotBeOpened();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void theBytesOfAllTheBooksFiles_data();
    void theBytesOfAllTheBooksFiles();
    void anIndirectBookWithAPageMissing();
    void aFileRewrittenUnderTheSameName();
    void aHugeFileIsRefusedUnread();
    void cancelledFromTheHooks_data();
    void cancelledFromTheHooks();
    void progressCountsThePagesToTheEnd();
    void noThreadOutlivesTheReading_data();
    void noThreadOutlivesTheReading();
    void theOutlineIsTheContents();

private:
    QTemporaryDir m_dir;
    QString written(const QString& name, const QByteArray& bytes);
    QString indirectCopy(const QString& folder, const QString& fifoPage = QString());
};

void TestDjvuBook::init()
{
    QVERIFY(m_dir.isValid());
}

QString TestDjvuBook::written(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The indirect fixture copied into a folder of the temporary one, `fifoPage` a pipe instead of
// its file; the index's path.
QString TestDjvuBook::indirectCopy(const QString& folder, const QString& fifoPage)
{
    const QDir book(m_dir.filePath(folder));
    if (!book.mkpath(QStringLiteral(".")))
        qFatal("cannot make %s", qPrintable(book.path()));
    for (const char* name : {"index.djvu", "one.djvu", "two.djvu", "three.djvu"}) {
        const QString to = book.filePath(QLatin1String(name));
        const bool made = name == fifoPage
                              ? mkfifo(QFile::encodeName(to).constData(), 0600) == 0
                              : QFile::copy(fixture("djvu-indirect/") + QLatin1String(name), to);
        if (!made)
            qFatal("cannot make %s", qPrintable(to));
    }
    return book.filePath(QStringLiteral("index.djvu"));
}

void TestDjvuBook::theTextLayersInPageOrder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("three pages") << fixture("djvu-text.djvu") << firstPage + laterPages;
    QTest::newRow("the first page a picture only") << fixture("djvu-some-text.djvu") << laterPages;
    QTest::newRow("indirect, the pages beside the index")
        << fixture("djvu-indirect/index.djvu") << firstPage + laterPages;
    // Written before DjVu took UTF-8: what is no UTF-8 is Latin-1.
    QTest::newRow("a Latin-1 layer")
        << fixture("djvu-latin1.djvu") << QStringLiteral("Café crème\nEDT © 1999 AT&T\n");
    QTest::newRow("contents without their dot leaders")
        << fixture("djvu-contents.djvu")
        << QStringLiteral("Contents\n1. DJVUSED\n2. Options\nIndex\nAnd so it went on....\n");
}

void TestDjvuBook::theTextLayersInPageOrder()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    const BookText::Result book = DjvuBook::read(file);
    QCOMPARE(book.problem, Problem::None);
    QCOMPARE(book.text, text);
}

void TestDjvuBook::aBookThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("pages without a text layer")
        << bytesOf("djvu-pictures.djvu") << Problem::OnlyPagePictures;
    QTest::newRow("cut in the second page") << bytesOf("djvu-truncated.djvu") << Problem::Damaged;
    const QByteArray whole = bytesOf("djvu-text.djvu");
    // Cut right after the first page: its text is whole, but the two others are gone, and
    // DjVuLibre posts no error for them.
    const qsizetype firstPageAt = whole.indexOf("FORM", 16);
    const qsizetype secondPageAt = whole.indexOf("FORM", firstPageAt + 4);
    QVERIFY(firstPageAt > 0 && secondPageAt > firstPageAt);
    QTest::newRow("cut after the first page") << whole.left(secondPageAt) << Problem::Damaged;
    QTest::newRow("cut in the directory") << whole.left(40) << Problem::Damaged;
    QTest::newRow("the last byte gone") << whole.chopped(1) << Problem::Damaged;
    QTest::newRow("magic only") << whole.left(16) << Problem::Damaged;
    QTest::newRow("empty") << QByteArray() << Problem::Damaged;
    QTest::newRow("plain text") << QByteArray("Just some words, no book.\n") << Problem::Damaged;
    QTest::newRow("a MOBI named .djvu") << bytesOf("kindle-kf7.mobi") << Problem::Damaged;
    QByteArray noMagic = whole;
    noMagic.replace(0, 4, "ATXX");
    QTest::newRow("no DjVu magic") << noMagic << Problem::Damaged;
    // Names DjVuLibre would loop on for ever as it tidies the URLs it makes of them.
    QTest::newRow("an old index's page list climbing above the root")
        << bytesOf("djvu-ndir-climbs.djvu") << Problem::Damaged;
    QTest::newRow("an indirect directory climbing above the root")
        << bytesOf("djvu-dirm-climbs.djvu") << Problem::Damaged;
}

void TestDjvuBook::aBookThatCannotBeRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    const BookText::Result book = DjvuBook::read(written(QStringLiteral("book.djvu"), bytes));
    QCOMPARE(book.problem, problem);
    QVERIFY(book.text.isEmpty());
}

void TestDjvuBook::aFileThatCannotBeOpened()
{
    QCOMPARE(DjvuBook::read(m_dir.filePath(QStringLiteral("none.djvu"))).problem,
             Problem::CannotOpen);
    QCOMPARE(DjvuBook::read(m_dir.path()).problem, Problem::CannotOpen);
}

// A pipe would keep DjVuLibre, or the reading, waiting in open() for a writer that never comes.
void TestDjvuBook::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<Problem>("problem");
    const QString fifo = m_dir.filePath(QStringLiteral("pipe.djvu"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("the book a pipe") << fifo << Problem::NotAFile;
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << Problem::NotAFile;
    QTest::newRow("an indirect book's page a pipe")
        << indirectCopy(QStringLiteral("fifo-page"), QStringLiteral("two.djvu"))
        << Problem::NotAFile;
    QTest::newRow("its first page a pipe")
        << indirectCopy(QStringLiteral("fifo-first"), QStringLiteral("one.djvu"))
        << Problem::NotAFile;
}

void TestDjvuBook::onlyRegularFilesAreRead()
{
    QFETCH(QString, book);
    QFETCH(Problem, problem);
    const BookText::Result read = DjvuBook::read(book);
    QCOMPARE(read.problem, problem);
    QVERIFY(read.text.isEmpty());
}

void TestDjvuBook::theBytesOfAllTheBooksFiles_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("bundled") << fixture("djvu-text.djvu") << QStringList{fixture("djvu-text.djvu")};
    QStringList indirect;
    for (const char* name : {"index.djvu", "one.djvu", "two.djvu", "three.djvu"})
        indirect << fixture("djvu-indirect/") + QLatin1String(name);
    QTest::newRow("indirect") << fixture("djvu-indirect/index.djvu") << indirect;
}

// Told before the pages are read: what the reading's bounds grow with.
void TestDjvuBook::theBytesOfAllTheBooksFiles()
{
    QFETCH(QString, book);
    QFETCH(QStringList, files);
    qint64 expected = 0;
    for (const QString& file : files)
        expected += QFileInfo(file).size();
    QList<qint64> told;
    int pagesBefore = -1;
    int pages = 0;
    DjvuBook::Sinks sinks;
    sinks.bookBytes = [&](qint64 bytes) {
        told << bytes;
        pagesBefore = pages;
    };
    sinks.page = [&](const QString&) { return ++pages > 0; };
    QCOMPARE(DjvuBook::readPages(book, {}, sinks), Problem::None);
    QCOMPARE(told, QList<qint64>{expected});
    QCOMPARE(pagesBefore, 0);
    QCOMPARE(pages, 3);
}

void TestDjvuBook::anIndirectBookWithAPageMissing()
{
    const QDir book(m_dir.filePath(QStringLiteral("indirect")));
    QVERIFY(book.mkpath(QStringLiteral(".")));
    for (const char* name : {"index.djvu", "one.djvu", "three.djvu"})
        QVERIFY(QFile::copy(fixture("djvu-indirect/") + QLatin1String(name),
                            book.filePath(QLatin1String(name))));
    QCOMPARE(DjvuBook::read(book.filePath(QStringLiteral("index.djvu"))).problem, Problem::Damaged);
}

// DjVuLibre, given a file's name, maps the file and keeps the mapping for the next document of
// that name: the shorter file read then faulted (SIGBUS) past its end.
void TestDjvuBook::aFileRewrittenUnderTheSameName()
{
    const QByteArray whole = bytesOf("djvu-text.djvu");
    const QString path = written(QStringLiteral("again.djvu"), whole);
    QCOMPARE(DjvuBook::read(path).problem, Problem::None);
    written(QStringLiteral("again.djvu"), whole.left(whole.size() / 3));
    QCOMPARE(DjvuBook::read(path).problem, Problem::Damaged);
    written(QStringLiteral("again.djvu"), whole);
    QCOMPARE(DjvuBook::read(path).text, firstPage + laterPages);
}

void TestDjvuBook::aHugeFileIsRefusedUnread()
{
    // Sparse: it takes no room, and its bytes are never looked at.
    const QString path = m_dir.filePath(QStringLiteral("huge.djvu"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(bytesOf("djvu-text.djvu")) > 0);
    QVERIFY(file.resize(DjvuBook::maxFileBytes + 1));
    file.close();
    QCOMPARE(DjvuBook::read(path).problem, Problem::TooLarge);
}

void TestDjvuBook::cancelledFromTheHooks_data()
{
    QTest::addColumn<int>("answersBeforeYes");
    QTest::newRow("before the first page") << 0;
    QTest::newRow("after the first page") << 1;
    QTest::newRow("after the last page") << 3;
}

void TestDjvuBook::cancelledFromTheHooks()
{
    QFETCH(int, answersBeforeYes);
    int asked = 0;
    BookText::Hooks hooks;
    hooks.cancelled = [&] { return asked++ >= answersBeforeYes; };
    const BookText::Result book = DjvuBook::read(fixture("djvu-text.djvu"), hooks);
    QCOMPARE(book.problem, Problem::Cancelled);
    QVERIFY(book.text.isEmpty());
    QCOMPARE(asked, answersBeforeYes + 1);
}

void TestDjvuBook::progressCountsThePagesToTheEnd()
{
    QList<QPair<qint64, qint64>> calls;
    BookText::Hooks hooks;
    hooks.progress = [&](qint64 done, qint64 total) { calls.append({done, total}); };
    QCOMPARE(DjvuBook::read(fixture("djvu-text.djvu"), hooks).problem, Problem::None);
    const QList<QPair<qint64, qint64>> pages = {{1, 3}, {2, 3}, {3, 3}};
    QCOMPARE(calls, pages);
}

void TestDjvuBook::noThreadOutlivesTheReading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("cancelAfterPages"); // -1: never
    QTest::newRow("read") << fixture("djvu-text.djvu") << -1;
    QTest::newRow("cancelled while the file is handed over") << fixture("djvu-text.djvu") << 0;
    QTest::newRow("cancelled after a page") << fixture("djvu-text.djvu") << 1;
    QTest::newRow("indirect, cancelled after a page") << fixture("djvu-indirect/index.djvu") << 1;
    QTest::newRow("damaged") << fixture("djvu-truncated.djvu") << -1;
    QTest::newRow("no text layer") << fixture("djvu-pictures.djvu") << -1;
    QTest::newRow("not a DjVu") << fixture("kindle-kf7.mobi") << -1;
}

// The reading is done when it returns: DjVuLibre's document and context are released, and
// nothing of them goes on decoding behind it, even when it was given up while DjVuLibre was
// still reading the file's header.
void TestDjvuBook::noThreadOutlivesTheReading()
{
    QFETCH(QString, file);
    QFETCH(int, cancelAfterPages);
    const int before = threadCount();
    QVERIFY(before > 0);
    int pages = 0;
    BookText::Hooks hooks;
    hooks.progress = [&](qint64, qint64) { ++pages; };
    hooks.cancelled = [&] { return cancelAfterPages >= 0 && pages >= cancelAfterPages; };
    const BookText::Result book = DjvuBook::read(file, hooks);
    if (cancelAfterPages >= 0)
        QCOMPARE(book.problem, Problem::Cancelled);
    // DjVuLibre's thread ends a moment after it has posted its last word, and it is not
    // joined: the count is given that moment, but a thread still reading would stay.
    QTRY_COMPARE_WITH_TIMEOUT(threadCount(), before, 10000);
}

// Each entry at its page's text, whether its link names the page by number or by file, read in
// this process and through the reader's own.
void TestDjvuBook::theOutlineIsTheContents()
{
    const QString path = fixture("djvu-outline.djvu");
    for (const bool process : {false, true}) {
        const BookText::Result book =
            process ? BookReaders::read(path) : BookText::finished(DjvuBook::read(path));
        QCOMPARE(book.problem, Problem::None);
        QStringList shown;
        for (const BookText::ContentsEntry& e : book.contents)
            shown
                << QStringLiteral("%1|%2|%3").arg(e.level).arg(e.title, book.text.mid(e.offset, 9));
        QCOMPARE(shown,
                 (QStringList{"0|Part one|The first", "1|Page two by number|A region ",
                              "1|Page two by its file|A region ", "0|The third page|The third"}));
    }
}

QTEST_GUILESS_MAIN(TestDjvuBook)
#include "TestDjvuBook.moc"
