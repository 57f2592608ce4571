// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "MainWindowFixture.h"
#include "PdfFixture.h"

#include "database/DatabaseFile.h"
#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"
#include "widgets/ReadingField.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {
// 200 characters, 40 a tick: 20 % a tick, every chunk ending at a blank.
const QByteArray book = QByteArray("012345678 ").repeated(20);
// What one tick shows from the start of the book. The text repeats every ten characters, so the
// chunk at 40 % looks the same as the first one.
const QString chunk = QStringLiteral("012345678 012345678 012345678 012345678 ");

// One row of the places table as rows() reads it, without the book's id.
struct Row {
    QString user;
    qint64 chars;
    double percent;
    QString keptOn;
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// 200 characters as books too: an FB2 of one paragraph (its line end the last blank), and a
// PDF of four lines of five words (the line breaks read as blanks, the last word one longer).
QByteArray bookAs(const QString& format)
{
    if (format == "fb2")
        return BookFiles::fb2("<section><p>" + QString::fromLatin1(book.chopped(1)) +
                              "</p></section>");
    if (format != "pdf")
        return book;
    PdfFixture::Page page;
    // Three lines of 49 characters, a last one of 50 and three line breaks make 49 * 3 + 50 + 3 =
    // 200. The added 9 stands in for the blank that the last line has no break to supply.
    for (int line = 0; line < 4; ++line)
        page.texts.append({QString::fromLatin1(book.mid(line * 50, 49)) + (line == 3 ? "9" : ""),
                           QPointF(60, 100 + 16 * line)});
    QTemporaryDir dir;
    const QString path = dir.filePath("book.pdf");
    QFile f(path);
    // write() gives back an empty string on success. Any failure ends in empty bytes, which
    // offeredAfterAMove() checks for before it goes on.
    if (!PdfFixture::write(path, {page}).isEmpty() || !f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}
} // namespace

// Each test drives a window of its own by clicks and ticks, then reads the places table through
// the window's own connection. The questions it asks are collected in fx->platform.boxes, and
// their answers must be queued before the click that brings them up.
class TestPlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void offeredAfterAMove_data();
    void offeredAfterAMove();
    void keptWhenReadingStops_data();
    void keptWhenReadingStops();
    void notKeptForAUserWhoDoesNotRegister();
    void theClipboardHasNoPlace();
    void theLastFileIsOfferedByTheProfileAlone();
    void databaseFaults_data();
    void databaseFaults();

private:
    // Valid between init() and cleanup(), while the fixture lives.
    Form1& form() { return *fx->form; }
    // The same label starts and stops reading, so a second call ends what the first began.
    void start() { fx->click(form().Label9); }
    // Shows the folder in the file list, read anew, and clicks the file.
    void chooseIn(const QString& folder, const QString& name);
    QList<Row> rows();
    std::unique_ptr<MainWindowFixture> fx;
};

void TestPlaces::init()
{
    // Set before the window exists, so whenever it opens its database a lock is given up on
    // quickly.
    DatabaseFile::busyTimeoutMs = 50;
    fx = std::make_unique<MainWindowFixture>();
    fx->logIn();
    form().HScroll1->setValue(5000); // the real timer stays out of the way
    // Forty characters a tick, on which the percentages of the tests rest: 40 of 200 are 20 %.
    form().HScroll2->setValue(40);
}

// Qt Test calls this after a failed check as well, so the window and its folders are gone before
// the next row begins.
void TestPlaces::cleanup()
{
    fx.reset();
}

void TestPlaces::chooseIn(const QString& folder, const QString& name)
{
    form().chooser.setFolder(folder);
    form().File1->setPath(folder);
    // Frame3 is clicked only while the list is hidden, to bring it up.
    if (form().File1->isHidden())
        fx->click(form().Frame3);
    const auto items = form().File1->findItems(name, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(name));
    fx->clickItem(form().File1, form().File1->row(items.first()));
    // Confirms that the click was taken as a choice, before a test builds on it.
    QCOMPARE(form().st.lastFileName, std::optional<QString>(name));
}

// Sorted by user, so the order is fixed when several have places. A failed query gives an empty
// list, as an empty table does.
QList<Row> TestPlaces::rows()
{
    QList<Row> out;
    QSqlQuery q(form().database.connection());
    if (!q.exec("SELECT user, chars_read, percent, kept_on FROM places ORDER BY user"))
        return out;
    while (q.next())
        out.append({q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toDouble(),
                    q.value(3).toString()});
    return out;
}

void TestPlaces::offeredAfterAMove_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("move");
    QTest::addColumn<int>("answer"); // 0: no offer is made
    QTest::addColumn<QString>("firstField");
    // Because the chunks look alike, this is what tells reading on from starting over: 40.0 after
    // Yes, 0.0 after No.
    QTest::addColumn<double>("percentAtStart");
    const int yes = Platform::AnswerYes;
    const int no = Platform::AnswerNo;
    QTest::newRow("chosen again, Yes") << "txt"
                                       << "none" << yes << chunk << 40.0;
    QTest::newRow("chosen again, No") << "txt"
                                      << "none" << no << chunk << 0.0;
    QTest::newRow("renamed") << "txt"
                             << "renamed" << yes << chunk << 40.0;
    QTest::newRow("moved to another folder") << "txt"
                                             << "moved" << yes << chunk << 40.0;
    // The same length with one other character near the start, so it counts as another book.
    QTest::newRow("changed content")
        << "txt"
        << "changed" << 0 << "012945678 012345678 012345678 012345678 " << 0.0;
    QTest::newRow("another file under its name") << "txt"
                                                 << "replaced" << 0 << "other text" << 0.0;
    QTest::newRow("read to the end") << "txt"
                                     << "to the end" << 0 << chunk << 0.0;
    QTest::newRow("another user") << "txt"
                                  << "user" << 0 << chunk << 0.0;
    // The rows with changed content are left to txt, since the test writes plain text for them.
    for (const char* format : {"fb2", "pdf"}) {
        QTest::addRow("%s, chosen again, Yes", format) << format << "none" << yes << chunk << 40.0;
        QTest::addRow("%s, chosen again, No", format) << format << "none" << no << chunk << 0.0;
        QTest::addRow("%s, renamed", format) << format << "renamed" << yes << chunk << 40.0;
        QTest::addRow("%s, moved to another folder", format)
            << format << "moved" << yes << chunk << 40.0;
        QTest::addRow("%s, read to the end", format) << format << "to the end" << 0 << chunk << 0.0;
    }
}

// Read 40 %, stopped, then the file is moved about; choosing it again offers its place when
// it is the same book.
void TestPlaces::offeredAfterAMove()
{
    QFETCH(QString, format);
    QFETCH(QString, move);
    QFETCH(int, answer);
    QFETCH(QString, firstField);
    QFETCH(double, percentAtStart);
    const QString folder = fx->texts.path();
    const QByteArray bytes = bookAs(format);
    QVERIFY(!bytes.isEmpty());
    const QString first = fx->writeText("Book." + format, bytes);
    chooseIn(folder, "Book." + format);
    // Each format must give the same 200 characters, or two ticks would not be 40 %.
    QCOMPARE(form().session.length(), qint64(book.size()));
    start();
    // Two ticks read 80 of 200 characters. Five cover the whole book, and the sixth goes past its
    // end, so reading stops by itself.
    fx->tick(move == "to the end" ? 6 : 2);
    if (move != "to the end") {
        // Stopping is what writes the place. After reading to the end no such click is made, as it
        // would start the book again.
        start(); // stop
        QCOMPARE(rows().size(), 1);
        QCOMPARE(rows()[0].percent, 40.0);
    }
    // The first reading found no place for this book, so nothing was asked.
    QVERIFY(fx->platform.boxes.isEmpty());

    QString where = folder;
    QString name = "Book." + format;
    if (move == "renamed") {
        name = "Renamed." + format;
        QVERIFY(QFile::rename(first, QDir(folder).filePath(name)));
    } else if (move == "moved") {
        QVERIFY(QDir(folder).mkpath("shelf"));
        where = QDir(folder).filePath("shelf");
        QVERIFY(QFile::rename(first, QDir(where).filePath(name)));
    } else if (move == "changed") {
        QByteArray changed = book;
        changed[3] = '9';
        QVERIFY(writeFile(first, changed));
    } else if (move == "replaced") {
        QVERIFY(writeFile(first, "other text"));
    }
    chooseIn(where, name);
    // The file is chosen under the first user and started under the second, so it is the name at
    // the start that must count.
    if (move == "user")
        form().st.userName = "Boris"; // places are each user's own
    // The answer has to wait in the queue, as the question comes up within start(). Where no offer
    // is expected none is queued.
    if (answer != 0)
        fx->platform.answers.enqueue(Platform::Answer(answer));
    start();
    if (answer == 0) {
        QVERIFY(fx->platform.boxes.isEmpty());
    } else {
        QCOMPARE(fx->platform.boxes.size(), 1);
        QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Прочитано 40  %"));
        // The name is shown without its ending, and ".txt", ".fb2" and ".pdf" are four characters
        // each. A renamed book is offered under its new name.
        QCOMPARE(fx->platform.boxes[0].text,
                 "Продолжить чтение файла  <<  " + name.chopped(4) + "  >>  ?");
        QCOMPARE(fx->platform.boxes[0].style, int(Platform::YesNoQuestion));
    }
    // Checked before the first tick, while the position is still the one that the answer led to.
    QCOMPARE(form().session.percentRead(), percentAtStart);
    fx->tick();
    QCOMPARE(form().Text1->text(), firstField);
    // Once for each choice: a stop and a start go on without asking.
    start();
    start();
    QCOMPARE(fx->platform.boxes.size(), answer == 0 ? 0 : 1);
}

void TestPlaces::keptWhenReadingStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<qint64>("chars");
    QTest::addColumn<double>("percent");
    // 80 of 200 characters are 40 %.
    QTest::newRow("stop") << "stop" << qint64(80) << 40.0;
    QTest::newRow("end") << "end" << qint64(200) << 100.0;
    QTest::newRow("another text chosen") << "another" << qint64(80) << 40.0;
    QTest::newRow("the clipboard chosen") << "clipboard" << qint64(80) << 40.0;
    QTest::newRow("the program closed") << "close" << qint64(80) << 40.0;
}

void TestPlaces::keptWhenReadingStops()
{
    QFETCH(QString, how);
    QFETCH(qint64, chars);
    QFETCH(double, percent);
    fx->writeText("Other.txt", "another text to read ");
    fx->startReading("Book.txt", book);
    fx->tick(2);
    QVERIFY(rows().isEmpty()); // nothing is kept while reading runs
    if (how == "stop") {
        start();
    } else if (how == "end") {
        // Six ticks in all, one more than the 200 characters need, so the session has ended
        // without a click.
        fx->tick(4);
        QVERIFY(form().session.ended());
    } else if (how == "another") {
        // The text is chosen while the first one is still being read. The row must be that of the
        // book left behind, with its 80 characters.
        fx->chooseText("Other.txt");
    } else if (how == "clipboard") {
        fx->platform.clipboard = "from the clipboard ";
        if (form().Label14->isHidden())
            fx->click(form().Frame3);
        fx->click(form().Label14);
        QVERIFY(form().session.isClipboard());
    } else if (how == "close") {
        // Closing asks whether to register; after a No the places would be removed again.
        fx->platform.answers.enqueue(Platform::AnswerYes); // registered
        fx->closeWindow();
    }
    // The form outlives its closed window until cleanup(), so its database can still be asked.
    const QList<Row> kept = rows();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept[0].user, QStringLiteral("Anna"));
    QCOMPARE(kept[0].chars, chars);
    QCOMPARE(kept[0].percent, percent);
    // A fixed date, so the window has to take the day from the fixture and not from the system
    // clock.
    QCOMPARE(kept[0].keptOn, QStringLiteral("2026-12-22"));
}

// Nothing of a user who declines to register stays behind: neither the profile nor places.
void TestPlaces::notKeptForAUserWhoDoesNotRegister()
{
    fx->startReading("Book.txt", book);
    fx->tick(2);
    start();
    // The place was there before the window closed, so its absence below means it was removed.
    QCOMPARE(rows().size(), 1);
    fx->platform.answers.enqueue(Platform::AnswerNo);
    fx->closeWindow();
    QVERIFY(!fx->hasProfile("Anna"));
    QVERIFY(rows().isEmpty());
    // The book has no place left that refers to it, so its row must go too.
    QSqlQuery q(form().database.connection());
    QVERIFY(q.exec("SELECT count(*) FROM books") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

void TestPlaces::theClipboardHasNoPlace()
{
    // The same text as the book file, so where it comes from is the one difference from the tests
    // that expect a place.
    fx->platform.clipboard = QString::fromLatin1(book);
    if (form().Label14->isHidden())
        fx->click(form().Frame3);
    fx->click(form().Label14);
    start();
    fx->tick(2);
    start();
    // Registering rules out the other reason for an empty table, the removal after a No.
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->closeWindow();
    QVERIFY(rows().isEmpty());
    QSqlQuery q(form().database.connection());
    QVERIFY(q.exec("SELECT count(*) FROM books") && q.next());
    QCOMPARE(q.value(0).toInt(), 0);
}

// The file the profile names keeps its own offer, once a run; its place adds no second one.
void TestPlaces::theLastFileIsOfferedByTheProfileAlone()
{
    // Set by hand as if read from the profile. 60 differs from the 40 % that is read below, so the
    // title of a box tells which of the two made the offer.
    form().st.savedFileName = "Book.txt";
    form().st.savedPercent = 60;
    fx->writeText("Book.txt", book);
    fx->chooseText("Book.txt");
    fx->platform.answers.enqueue(Platform::AnswerNo);
    start();
    // After the No reading begins at the start, so these ticks leave a place at 40 %, which could
    // be offered.
    fx->tick(2);
    start();
    QCOMPARE(rows().size(), 1);
    fx->chooseText("Book.txt");
    start();
    // The second choice asked nothing, neither from the profile nor from the kept place.
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Прочитано 60  %"));
}

void TestPlaces::databaseFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("damaged") << "damaged"
                             << "Файл мест чтения и дневника тренировок повреждён.";
    QTest::newRow("locked by another program")
        << "locked"
        << "Файл мест чтения и дневника тренировок занят другой работающей программой.";
    QTest::newRow("read-only folder")
        << "read-only"
        << "Файл мест чтения и дневника тренировок нельзя открыть или записать.";
}

// One box for the run; reading goes on without places, and the file is left as it was.
void TestPlaces::databaseFaults()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // The folder is joined to the name without a separator, so dataDir() must end in one.
    const QString path = fx->dataDir() + "velorn.sqlite";
    const QByteArray garbage = QByteArray("no database here ").repeated(100);
    QSqlDatabase other;
    if (kind == "damaged") {
        // The window already exists by now. The fault takes effect because the window has not yet
        // opened its database at this point.
        QVERIFY(writeFile(path, garbage));
    } else if (kind == "locked") {
        other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(path);
        QVERIFY(other.open());
        // The mode is switched before the transaction, since SQLite cannot change to a write-ahead
        // log within one. The lock is then held until the end of the test.
        QVERIFY(QSqlQuery(other).exec("PRAGMA journal_mode=WAL"));
        QVERIFY(QSqlQuery(other).exec("BEGIN IMMEDIATE"));
    } else {
        if (::geteuid() == 0)
            QSKIP("this user writes into read-only folders");
        QVERIFY(
            QFile::setPermissions(fx->dataDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    fx->writeText("Other.txt", "another text to read ");
    // Starting the book is what first needs the database, so the box has to be there right after.
    fx->startReading("Book.txt", book);
    QCOMPARE(fx->platform.boxes.size(), 1);
    QCOMPARE(fx->platform.boxes[0].style, int(Platform::OkCritical));
    QCOMPARE(fx->platform.boxes[0].title, QStringLiteral("Ошибка"));
    // Only the beginning is compared, as the text goes on with details that differ, the path among
    // them.
    QVERIFY2(fx->platform.boxes[0].text.startsWith(message),
             qPrintable(fx->platform.boxes[0].text));
    QVERIFY(fx->platform.boxes[0].text.contains(path));
    fx->tick();
    QCOMPARE(form().Text1->text(), chunk);
    // From here to the closing come the steps that would look up or keep a place: stopping,
    // choosing another text, returning to the first. None of them may bring up a second box.
    start();
    fx->chooseText("Other.txt");
    start();
    fx->tick();
    fx->chooseText("Book.txt");
    start();
    fx->platform.answers.enqueue(Platform::AnswerYes);
    fx->closeWindow();
    QCOMPARE(fx->platform.boxes.size(), 2); // the one box, and the registration question
    if (kind == "damaged") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), garbage);
    }
    if (other.isValid()) {
        // The lock is given up and the handle emptied before the connection is removed by name,
        // which Qt asks for.
        QSqlQuery(other).exec("ROLLBACK");
        other.close();
        other = QSqlDatabase();
        QSqlDatabase::removeDatabase("other");
    }
    // The folder is made writable again so that it can be deleted with the fixture.
    if (kind == "read-only")
        QFile::setPermissions(fx->dataDir(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
}

// A window needs a full QApplication, which the guiless main of the other tests does not create.
QTEST_MAIN(TestPlaces)
#include "TestPlaces.moc"
