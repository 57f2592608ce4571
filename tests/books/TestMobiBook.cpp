// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "MobiFile.h"

#include "books/MobiBook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

using BookText::Problem;

// Reads Kindle books through MobiBook::read and compares the problem, text, contents, cancellation
// and progress it reports with fixed expectations. The books are fixture files, copies of them cut
// or altered in memory, and one kind built from HTML on the spot. Qt Test runs a function once for
// each row its _data partner adds, and QFETCH takes the row's values by column name and type.
// MobiBook::read takes a path, so bytes made in memory first pass through written() into a
// temporary directory that the whole test object shares. The header check is also called directly
// on bytes, without a file.
Q_DECLARE_METATYPE(BookText::Problem)

namespace {

using BookFiles::bytesOf;
using BookFiles::fixture;

// The text of kindle-source.html, as calibre put it in each kind of Kindle book.
const QString sourceText = QStringLiteral("The First Chapter\n"
                                          "The quick brown fox jumps over the lazy dog.\n"
                                          "Съешь же ещё этих мягких французских булок, да выпей "
                                          "чаю.\n"
                                          "First item\n"
                                          "Second item\n"
                                          "A sentence with a note1 in it.\n"
                                          "Notes\n"
                                          "1 The note's own text.\n");

} // namespace

class TestMobiBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this by its name before each test function, and again for each data row.
    void init();
    void theTextOfEachKind_data();
    void theTextOfEachKind();
    void whatIsLeftOut_data();
    void whatIsLeftOut();
    void aBookThatCannotBeRead_data();
    void aBookThatCannotBeRead();
    void aFileThatCannotBeOpened();
    void aFileCutAnywhereIsDamaged_data();
    void aFileCutAnywhereIsDamaged();
    void aHugeFileIsRefusedUnread();
    void headersThatDoNotFitTheFileAreRefusedUnloaded_data();
    void headersThatDoNotFitTheFileAreRefusedUnloaded();
    void cancelledFromTheHooks_data();
    void cancelledFromTheHooks();
    void progressCountsThePartsToTheEnd_data();
    void progressCountsThePartsToTheEnd();
    void pageBreaksHoldNothing_data();
    void pageBreaksHoldNothing();

private:
    // One directory for the life of the test object, removed with what is in it when the object is
    // destroyed. Rows that write the same name replace one another's file.
    QTemporaryDir m_dir;
    QString written(const QString& name, const QByteArray& bytes);
};

void TestMobiBook::init()
{
    // When this fails, Qt Test does not go on to the test function, so no row tries to write into
    // a directory that was never made.
    QVERIFY(m_dir.isValid());
}

// Puts bytes where MobiBook::read can open them and returns the path. Truncate matters because
// several rows reuse one name: a short book written over a longer one would otherwise keep the old
// tail. QVERIFY returns without a value and cannot stand in a function that returns a QString,
// hence qFatal, which ends the whole run. The file is closed as the function returns, so its bytes
// are on disk before the caller reads them.
QString TestMobiBook::written(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestMobiBook::theTextOfEachKind_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("contents"); // level|title|the text at its offset
    // calibre made these books' tables of their one link, the note's number.
    const QStringList link{"0|1|1"};
    QTest::newRow("old MOBI (KF7)") << fixture("kindle-kf7.mobi") << sourceText << link;
    QTest::newRow("AZW3 (KF8)") << fixture("kindle-kf8.azw3") << sourceText << link;
    QTest::newRow("joint MOBI, its KF8 part") << fixture("kindle-joint.mobi") << sourceText << link;
    // The NCX nested in KF8, where each entry is a part of its own; flat in KF7, each entry at
    // the place of the one part it names.
    const QString tocText = QStringLiteral(
        "Part One\nWords of the first part.\nSection A\nAlpha words follow.\nSection B\n"
        "Beta words follow.\nPart Two\nWords of the second part.\n");
    QTest::newRow("AZW3 with a table")
        << fixture("kindle-toc.azw3") << tocText
        << QStringList{"0|Part One|Part One", "1|Section A|Section A", "1|Section B|Section B",
                       "0|Part Two|Part Two"};
    QTest::newRow("old MOBI with a table")
        << fixture("kindle-toc.mobi") << tocText
        << QStringList{"0|Part One|Part One", "0|Section A|Section A", "0|Section B|Section B",
                       "0|Part Two|Part Two"};
    // The markup declares windows-1252 while libmobi hands it over in UTF-8: read by the
    // declaration, every letter past ASCII would come out as two or three.
    QTest::newRow("cp1252, by hand")
        << fixture("kindle-cp1252.mobi") << QStringLiteral("Café\n“Naïve” – €5…\nThe end.\n")
        << QStringList{"0|Café|Café"};
}

void TestMobiBook::theTextOfEachKind()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    QFETCH(QStringList, contents);
    const BookText::Result book = MobiBook::read(file);
    QCOMPARE(book.problem, Problem::None);
    QCOMPARE(book.text, text);
    QStringList shown;
    // Each entry becomes one string, its last field cut out of the text at the entry's offset and
    // as long as the title. An offset one too far would show at once: "1|Section A|Section A"
    // would end in "ection A" and a line feed. The two-argument arg() fills %2 and %3 in one pass,
    // so a percent sign in a title is not taken for a place marker.
    for (const BookText::ContentsEntry& e : book.contents)
        shown << QStringLiteral("%1|%2|%3")
                     .arg(e.level)
                     .arg(e.title, book.text.mid(e.offset, e.title.size()));
    QCOMPARE(shown, contents);
}

void TestMobiBook::whatIsLeftOut_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("absent");
    const char* const files[] = {"kindle-kf7.mobi", "kindle-kf8.azw3", "kindle-joint.mobi"};
    // Fifteen of the sixteen rows with the last one below come out of this loop's pattern of a
    // word that must be missing; a new kind of book is covered by adding its name to the array.
    for (const char* name : files) {
        // The head's title and style, and what calibre adds: its metadata and a table of
        // contents.
        QTest::addRow("%s: title element", name)
            << fixture(name) << QStringLiteral("Kindle Fixture");
        QTest::addRow("%s: style", name) << fixture(name) << QStringLiteral("margin");
        QTest::addRow("%s: author", name) << fixture(name) << QStringLiteral("Velorn");
        QTest::addRow("%s: contents", name) << fixture(name) << QStringLiteral("Contents");
        // A single "<" stands for markup in general: the source text has none, so one in the
        // result means a tag was passed on as words.
        QTest::addRow("%s: markup", name) << fixture(name) << QStringLiteral("<");
        QTest::addRow("%s: byte order mark", name) << fixture(name) << QStringLiteral("\uFEFF");
    }
    QTest::newRow("cp1252: page break tag")
        << fixture("kindle-cp1252.mobi") << QStringLiteral("pagebreak");
}

void TestMobiBook::whatIsLeftOut()
{
    QFETCH(QString, file);
    QFETCH(QString, absent);
    const BookText::Result book = MobiBook::read(file);
    // Comes before the search on purpose. A failed read gives no text, and an empty text contains
    // none of the absent words, so the row would pass without testing anything.
    QCOMPARE(book.problem, Problem::None);
    QVERIFY2(!book.text.contains(absent), qPrintable(book.text));
}

void TestMobiBook::aBookThatCannotBeRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<Problem>("problem");
    // Its encryption field set to Mobipocket's DRM, the text left as it was.
    QTest::newRow("DRM, KF7") << bytesOf("kindle-drm.mobi") << "drm.mobi" << Problem::Encrypted;
    QTest::newRow("DRM, KF8") << bytesOf("kindle-drm.azw3") << "drm.azw3" << Problem::Encrypted;
    QTest::newRow("cut off") << bytesOf("kindle-truncated.azw3") << "cut.azw3" << Problem::Damaged;
    QTest::newRow("empty") << QByteArray() << "empty.mobi" << Problem::Damaged;
    QTest::newRow("plain text") << QByteArray("Just some words, no book.\n") << "text.mobi"
                                << Problem::Damaged;
    QTest::newRow("a DjVu named .azw3")
        << bytesOf("djvu-text.djvu") << "djvu.azw3" << Problem::Damaged;
    // The replacement runs over every "MOBI" in the bytes and is as long as what it replaces, so
    // the record offsets still point where they did.
    QByteArray noHeader = bytesOf("kindle-kf7.mobi");
    noHeader.replace("MOBI", "XXXX");
    QTest::newRow("no MOBI header") << noHeader << "noheader.mobi" << Problem::Damaged;
    QByteArray palmDoc = bytesOf("kindle-kf7.mobi");
    // Bytes 60 to 67 of a Palm database hold its type and creator. TEXtREAd marks a plain PalmDOC
    // text, and being eight bytes too it moves nothing after it.
    palmDoc.replace(60, 8, "TEXtREAd");
    QTest::newRow("PalmDOC database") << palmDoc << "palm.mobi" << Problem::Damaged;
    // A Palm database header is 78 bytes long and the list of records follows it, so this file
    // claims records but ends before the first entry of their list.
    QTest::newRow("database header only")
        << bytesOf("kindle-kf7.mobi").left(78) << "header.mobi" << Problem::Damaged;
}

void TestMobiBook::aBookThatCannotBeRead()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(Problem, problem);
    const BookText::Result book = MobiBook::read(written(name, bytes));
    QCOMPARE(book.problem, problem);
    QVERIFY(book.text.isEmpty());
}

namespace {
// The Kindle fixture with its headers claiming otherwise: the Palm database's record count or
// one record's offset, or record 0's text length, text record count or size.
QByteArray forged(const char* what, quint32 value)
{
    QByteArray b = bytesOf("kindle-kf7.mobi");
    // Both helpers overwrite bytes in place, high byte first as Palm databases store numbers. They
    // do not check the position, so the fixture has to be long enough for it.
    const auto put32 = [&](qsizetype at, quint32 v) { qToBigEndian(v, b.data() + at); };
    const auto put16 = [&](qsizetype at, quint16 v) { qToBigEndian(v, b.data() + at); };
    // The record list starts at byte 78 and an entry's first four bytes are its record's offset,
    // so this is where record 0 begins. It is read before anything is altered.
    const qsizetype record0 = qFromBigEndian<quint32>(b.constData() + 78);
    const QByteArrayView field(what);
    // The record count is the two bytes at 76. List entries are eight bytes each, which puts
    // record 2's offset at 78 + 2 * 8 = 94. A name that matches no branch returns the fixture
    // unchanged, so a misspelt field would show up as a row that fits.
    if (field == "records")
        put16(76, quint16(value));
    else if (field == "offset of record 2")
        put32(78 + 2 * 8, value);
    else if (field == "text length")
        put32(record0 + 4, value);
    else if (field == "text records")
        put16(record0 + 8, quint16(value));
    else if (field == "text record size")
        put16(record0 + 10, quint16(value));
    return b;
}
} // namespace

void TestMobiBook::headersThatDoNotFitTheFileAreRefusedUnloaded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fits");
    // Unaltered books must pass, the encrypted one included: this check is about sizes and
    // offsets, and encryption is reported by the read itself.
    for (const char* name : {"kindle-kf7.mobi", "kindle-kf8.azw3", "kindle-joint.mobi",
                             "kindle-cp1252.mobi", "kindle-drm.mobi"})
        QTest::newRow(name) << bytesOf(name) << true;
    const qsizetype size = bytesOf("kindle-kf7.mobi").size();
    // The second list entry, at 78 + 8 = 86. Placing record 2 one byte before record 1 makes
    // record 1's size -1, which is 4294967295 in 32 unsigned bits.
    const quint32 record1 = qFromBigEndian<quint32>(bytesOf("kindle-kf7.mobi").constData() + 86);
    // libmobi takes a record's size as the next offset less its own: 4 GB out of order.
    QTest::newRow("records out of order") << forged("offset of record 2", record1 - 1) << false;
    QTest::newRow("a record past the end")
        << forged("offset of record 2", quint32(size + 9)) << false;
    // A list of 65535 entries would reach to byte 78 + 65535 * 8 = 524358.
    QTest::newRow("more records than the file lists") << forged("records", 65535) << false;
    QTest::newRow("no records") << forged("records", 0) << false;
    // libmobi allocates what the text records claim to unpack to, at once.
    QByteArray wide = forged("text record size", 65535);
    // The largest count of text records that still agrees with the list, since record 0 is the
    // header and not text. Count and record size are each within their own range, and only their
    // product is out of proportion: a file of 10 records would claim 9 * 65535 = 589815 bytes.
    const quint16 records = qFromBigEndian<quint16>(wide.constData() + 76);
    qToBigEndian(quint16(records - 1),
                 wide.data() + qFromBigEndian<quint32>(wide.constData() + 78) + 8);
    QTest::newRow("every record a text record of 64 KiB") << wide << false;
    QTest::newRow("more text records than records") << forged("text records", 60000) << false;
    QTest::newRow("a text of 4 GB") << forged("text length", 0xFFFFFFF0U) << false;
    // Not the fixture's true length, yet accepted: the check bounds the claim and does not ask for
    // an exact match.
    QTest::newRow("a text of 128 KiB") << forged("text length", 128 * 1024) << true;
}

// Checked before libmobi loads the file: a forged size costs nothing.
void TestMobiBook::headersThatDoNotFitTheFileAreRefusedUnloaded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fits);
    QCOMPARE(MobiBook::headersFit(bytes, bytes.size()), fits);
    // Rows that fit are not read here, because fitting headers do not promise a readable book: the
    // DRM row fits and still cannot be read.
    if (!fits)
        QCOMPARE(MobiBook::read(written(QStringLiteral("forged.mobi"), bytes)).problem,
                 Problem::Damaged);
}

void TestMobiBook::aFileThatCannotBeOpened()
{
    QCOMPARE(MobiBook::read(m_dir.filePath(QStringLiteral("none.mobi"))).problem,
             Problem::CannotOpen);
    // The path exists but is a directory, which must end like a missing file and not as a damaged
    // book.
    QCOMPARE(MobiBook::read(m_dir.path()).problem, Problem::CannotOpen);
}

void TestMobiBook::aFileCutAnywhereIsDamaged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qsizetype>("length");
    const char* const files[] = {"kindle-kf7.mobi", "kindle-kf8.azw3", "kindle-joint.mobi"};
    // The fixed lengths fall at different places of the layout: 10 is inside the database header,
    // 78 is exactly its end, and 100 is six bytes into the third list entry (78 + 2 * 8 = 94). The
    // two fractions follow the size of each book. The cast to qlonglong is there because %lld
    // needs that exact type.
    for (const char* name : files) {
        const qsizetype size = bytesOf(name).size();
        // An empty fixture would turn the two fractions into lengths of 0, and their rows would
        // pass without cutting a book.
        QVERIFY(size > 0);
        // Inside the records of the text; the last record is only the end-of-file mark, and a
        // book cut in it still reads whole.
        for (const qsizetype length :
             {qsizetype(10), qsizetype(78), qsizetype(100), qsizetype(600), size / 3, size / 2})
            QTest::addRow("%s, %lld bytes", name, qlonglong(length)) << fixture(name) << length;
    }
}

void TestMobiBook::aFileCutAnywhereIsDamaged()
{
    QFETCH(QString, file);
    QFETCH(qsizetype, length);
    QFile whole(file);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const BookText::Result book =
        MobiBook::read(written(QStringLiteral("cut.mobi"), whole.readAll().left(length)));
    QCOMPARE(book.problem, Problem::Damaged);
}

void TestMobiBook::aHugeFileIsRefusedUnread()
{
    // Sparse: it takes no room, and its bytes are never looked at.
    const QString path = m_dir.filePath(QStringLiteral("huge.mobi"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(bytesOf("kindle-kf7.mobi")) > 0);
    // One byte over the limit, the smallest size that must be refused. The real book at the front
    // keeps its headers believable, so that the size alone decides.
    QVERIFY(file.resize(MobiBook::maxFileBytes + 1));
    file.close();
    QCOMPARE(MobiBook::read(path).problem, Problem::TooLarge);
}

void TestMobiBook::cancelledFromTheHooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("answersBeforeYes");
    QTest::newRow("KF7, at once") << fixture("kindle-kf7.mobi") << 0;
    QTest::newRow("KF7, after its part") << fixture("kindle-kf7.mobi") << 2;
    QTest::newRow("KF8, at once") << fixture("kindle-kf8.azw3") << 0;
    QTest::newRow("KF8, after the first part") << fixture("kindle-kf8.azw3") << 2;
    QTest::newRow("KF8, at the end") << fixture("kindle-kf8.azw3") << 3;
}

void TestMobiBook::cancelledFromTheHooks()
{
    QFETCH(QString, file);
    QFETCH(int, answersBeforeYes);
    int asked = 0;
    BookText::Hooks hooks;
    // Answers no the given number of times and then yes. With 2, the calls see 0, 1 and 2 and the
    // third is the first yes. The counter is raised after the comparison, so it ends as the number
    // of questions asked.
    hooks.cancelled = [&] { return asked++ >= answersBeforeYes; };
    const BookText::Result book = MobiBook::read(file, hooks);
    QCOMPARE(book.problem, Problem::Cancelled);
    QVERIFY(book.text.isEmpty());
    // Checks both sides: the read asked often enough to reach the yes, and having got it did not
    // ask again.
    QCOMPARE(asked, answersBeforeYes + 1);
}

void TestMobiBook::progressCountsThePartsToTheEnd_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("KF7") << fixture("kindle-kf7.mobi");
    QTest::newRow("KF8") << fixture("kindle-kf8.azw3");
    QTest::newRow("joint") << fixture("kindle-joint.mobi");
}

void TestMobiBook::progressCountsThePartsToTheEnd()
{
    QFETCH(QString, file);
    QList<QPair<qint64, qint64>> calls;
    BookText::Hooks hooks;
    hooks.progress = [&](qint64 done, qint64 total) { calls.append({done, total}); };
    QCOMPARE(MobiBook::read(file, hooks).problem, Problem::None);
    QVERIFY(!calls.isEmpty());
    // The first number must rise by one from 1 and the second must stay the same throughout, so
    // three parts would give (1, 3), (2, 3), (3, 3). A skipped, repeated or late total fails here.
    for (qsizetype i = 0; i < calls.size(); ++i) {
        QCOMPARE(calls.at(i).first, i + 1);
        QCOMPARE(calls.at(i).second, calls.constLast().second);
    }
    QCOMPARE(calls.constLast().first, calls.constLast().second);
}

void TestMobiBook::pageBreaksHoldNothing_data()
{
    // Kindle books part their chapters by page breaks, in whichever form their maker writes.
    // Left open, as HTML leaves an unknown element, each would hold all the chapters after it,
    // and a book of thousands was refused as nested too deep.
    QTest::addColumn<QByteArray>("pageBreak");
    QTest::addColumn<int>("chapters");
    // The same break self-closed with and without a blank, left open, in mixed case, and as a pair
    // of tags. Three chapters show that the text is right; 6000 show that the depth does not grow
    // with the number of breaks.
    for (const char* form : {"<mbp:pagebreak/>", "<mbp:pagebreak />", "<mbp:pagebreak>",
                             "<MBP:PageBreak/>", "<mbp:pagebreak></mbp:pagebreak>"}) {
        QTest::addRow("%s, a few chapters", form) << QByteArray(form) << 3;
        QTest::addRow("%s, 6000 chapters", form) << QByteArray(form) << 6000;
    }
}

void TestMobiBook::pageBreaksHoldNothing()
{
    QFETCH(QByteArray, pageBreak);
    QFETCH(int, chapters);
    QByteArray html = "<html><head><title>Book</title></head><body>";
    QString text;
    // Markup and expected text grow side by side. The inline tags must leave no trace and no line
    // end, so chapter 1 gives "Глава 1" and "Текст главы здесь и там." as two lines.
    for (int i = 1; i <= chapters; ++i) {
        html += pageBreak + "<p>Глава <b>" + QByteArray::number(i) +
                "</b></p><p>Текст <i>главы</i> <span>здесь</span> <em>и</em> там.</p>";
        text += QStringLiteral("Глава %1\nТекст главы здесь и там.\n").arg(i);
    }
    // A last break with a paragraph after it shows that text following the final chapter is still
    // read. The title in the head is left out of the expected text.
    html += pageBreak + "<p>Конец</p></body></html>";
    text += QStringLiteral("Конец\n");
    const BookText::Result book =
        MobiBook::read(written(QStringLiteral("chapters.mobi"), BookFiles::mobi(html)));
    QCOMPARE(book.problem, Problem::None);
    QCOMPARE(book.text, text);
}

QTEST_GUILESS_MAIN(TestMobiBook)
#include "TestMobiBook.moc"
