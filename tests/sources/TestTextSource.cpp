// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextSource.h"

#include "../support/TextRows.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <limits>

#include <cstdio>

using Encoding = TextSource::Encoding;

namespace {

// Writes byte sequences into a temporary directory, opens them with TextSource and compares the
// encoding, length, reads and skips with text built beside the bytes. The fixtures of addTexts
// feed both the reading and the skipping tests, and text lengths are counted in code points, not
// in UTF-16 units. Further tests cover refused paths, reopening, text given in memory and files
// that change underfoot. The threshold set by setSharedCountFrom is static and outlives a
// TextSource, so the tests that change it do so before open and then put the default back.
const QString fffd(QChar(0xFFFD));
const QByteArray utf8Mark("\xEF\xBB\xBF");
const QString emoji = QString::fromUcs4(U"\U0001F600");
// Ten bytes of UTF-8 in characters of 2, 3, 4 and 1 bytes: buffer boundaries fall at every
// place inside them.
const QString mixed = QString::fromUtf8("я€") + emoji + "a";
// Enough repeats to span three buffers.
const int spanning = int(3 * TextSource::bufferSize / 10);

// Converting to UCS-4 makes a surrogate pair count once: mixed has 5 UTF-16 units but 4 code
// points. QString::size() would therefore disagree with length() wherever the emoji occurs.
qint64 codePoints(const QString& s)
{
    return s.toUcs4().size();
}

// Positions are code points, as in the source's own skip and read. There is no bounds check, so
// the caller has to keep from + n within points.
QString slice(const QList<uint>& points, qsizetype from, qsizetype n)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + from, n);
}

// Writes the byte-order mark, then the two bytes of each unit in the order asked: я (U+044F)
// becomes 4F 04 little-endian and 04 4F big-endian. Working unit by unit, it gives a pair four
// bytes and lets a lone surrogate through as it stands. Callers that want unmarked bytes drop the
// first two.
QByteArray utf16(const QString& s, bool le)
{
    QByteArray b = le ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (QChar c : s) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        b += le ? lo : hi;
        b += le ? hi : lo;
    }
    return b;
}

} // namespace

// The slots share one directory, where writing a name again replaces the earlier file, so each
// data row writes its own bytes before opening them.
class TestTextSource : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void skips_data();
    void skips();
    void refusesWhatItCannotRead_data();
    void refusesWhatItCannotRead();
    void reopensAndCloses();
    void fileCutShortWhileReading();
    void textGivenReadsLikeAFile_data();
    void textGivenReadsLikeAFile();
    void sharedCountAgrees_data();
    void sharedCountAgrees();
    void changedWhileCounted_data();
    void changedWhileCounted();
    void stopsWhenAsked();

private:
    QString write(const QString& name, const QByteArray& bytes);
    void addTexts(const QList<int>& sizes = {0});

    QTemporaryDir m_dir;
};

// The file is closed when the function returns, which flushes it, so the path can be opened at
// once. A failed or short write aborts the run, as a truncated fixture would make later
// comparisons meaningless.
QString TestTextSource::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The sizes become the n that reads() fetches; skips() has steps of its own and ignores it, hence
// the lone 0 by default. The last two rows share their valid beginning and differ in damage alone:
// each of the six letters is a lead byte with no continuation, so 50 repeats bring 300 errors and
// a single one brings 6.
void TestTextSource::addTexts(const QList<int>& sizes)
{
    TextRows::columns();

    const int u8 = int(Encoding::Utf8);
    const int cp = int(Encoding::Windows1251);
    const QString hello = QString::fromUtf8("Привет, мир");
    const QString pairs = QString::fromUtf8("ж") + emoji;  // a pair every 6 bytes
    // Я is D0 AF in UTF-8, and code page 1251 reads those bytes as Р and Ї. The same 7 bytes thus
    // give 6 characters one way and 7 the other, so a wrong guess shows in the length as well as
    // in the text.
    const QString early = QString::fromUtf8("abc Я ");     // valid UTF-8 for a long while ...
    const QString asCp1251 = QString::fromUtf8("abc РЇ "); // ... and so read as code page 1251

    TextRows::Row("utf-8", sizes) << hello.toUtf8() << u8 << hello;
    TextRows::Row("utf-8 marked", sizes) << utf8Mark + hello.toUtf8() << u8 << hello;
    TextRows::Row("utf-16 le", sizes)
        << utf16(hello + emoji, true) << int(Encoding::Utf16LE) << hello + emoji;
    TextRows::Row("utf-16 be", sizes)
        << utf16(emoji + hello, false) << int(Encoding::Utf16BE) << emoji + hello;
    TextRows::Row("1251", sizes) << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0") << cp
                                 << hello;
    // The bytes are a, FF, b, E2 82, c, D0: a stray byte, a sequence cut by a letter and one cut
    // by the end, each giving a single U+FFFD. The mark keeps the encoding UTF-8 despite them. The
    // literal is split because b and c would otherwise be taken as further hex digits.
    TextRows::Row("marked utf-8, bad bytes", sizes) << utf8Mark + QByteArray("a\xFF"
                                                                             "b\xE2\x82"
                                                                             "c\xD0")
                                                    << u8 << "a" + fffd + "b" + fffd + "c" + fffd;
    TextRows::Row("empty", sizes) << QByteArray() << u8 << QString();
    // A mark decides the encoding yet is no character: two bytes, length 0.
    TextRows::Row("mark only", sizes)
        << QByteArray("\xFE\xFF") << int(Encoding::Utf16BE) << QString();
    TextRows::Row("large utf-8", sizes)
        << mixed.repeated(spanning).toUtf8() << u8 << mixed.repeated(spanning);
    TextRows::Row("large utf-8 marked", sizes)
        << utf8Mark + mixed.repeated(spanning).toUtf8() << u8 << mixed.repeated(spanning);
    // Twice the repeats at 6 bytes each make about 3.6 buffers, with a surrogate pair in every
    // repeat that a boundary may divide.
    TextRows::Row("large utf-16 le", sizes)
        << utf16(pairs.repeated(spanning * 2), true) << int(Encoding::Utf16LE)
        << pairs.repeated(spanning * 2);
    TextRows::Row("large utf-16 be", sizes)
        << utf16(pairs.repeated(spanning * 2), false) << int(Encoding::Utf16BE)
        << pairs.repeated(spanning * 2);
    // More than one error per hundred bytes that continue characters, found late: a code page.
    TextRows::Row("large, invalid utf-8 near the end", sizes)
        << early.repeated(spanning).toUtf8() + QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 ").repeated(50)
        << cp << asCp1251.repeated(spanning) + QString::fromUtf8("Привет ").repeated(50);
    // Fewer: UTF-8, each bad byte a U+FFFD.
    TextRows::Row("large, nearly valid utf-8", sizes)
        << early.repeated(spanning).toUtf8() + QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2 ") << u8
        << early.repeated(spanning) + fffd.repeated(6) + " ";
}

void TestTextSource::reads_data()
{
    // A read of 7 advances 3 places within the 4-character pattern of mixed, so successive reads
    // begin at each of its characters in turn; 1 stops after every character.
    addTexts({1, 7, 1200});
}

void TestTextSource::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(int, n);
    const QString path = write("text", bytes);
    TextSource source;
    QVERIFY(source.open(path));
    QCOMPARE(int(source.encoding()), encoding);
    QCOMPARE(source.length(), codePoints(text));
    // The size includes the mark, unlike the length: the marked greeting has 3 + 20 bytes and 11
    // characters.
    QCOMPARE(source.sizeInBytes(), bytes.size());
    QString got;
    qint64 total = 0;
    while (!source.atEnd()) {
        const QString piece = source.read(n);
        const qint64 count = codePoints(piece);
        QCOMPARE(count, std::min<qint64>(n, source.length() - total)); // never short before the end
        got += piece;
        total += count;
    }
    QCOMPARE(got, text);
    QCOMPARE(total, source.length());
    // Reading on after the end has to give nothing, not repeat the last piece.
    QVERIFY(source.read(n).isEmpty());
}

void TestTextSource::skips_data()
{
    addTexts();
}

// Alternates skips and reads, keeping the expected position in at. Each read is compared with the
// slice at that position, so a skip that lands one character off is caught by the read after it.
void TestTextSource::skips()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QList<uint> points = text.toUcs4();
    TextSource source;
    QVERIFY(source.open(write("text", bytes)));

    qint64 at = 0;
    // Eight steps and an even-odd choice keep each step to one role: 1, 70000, 2 and 9 are
    // skipped, while 3, 17, 5000 and 40000 are read.
    const qint64 steps[] = {1, 3, 70000, 17, 2, 5000, 9, 40000};
    for (int i = 0; i < 40 && !source.atEnd(); ++i) {
        const qint64 n = steps[i % std::size(steps)];
        // Near the end both calls are expected to handle just the remaining characters and to
        // report no more than that.
        const qint64 left = points.size() - at;
        if (i % 2 == 0) {
            QCOMPARE(source.skip(n), std::min(n, left));
            at += std::min(n, left);
        } else {
            const qint64 k = std::min(n, left);
            QCOMPARE(source.read(n), slice(points, at, k));
            at += k;
        }
    }
    // Past the end: only what is left goes.
    QCOMPARE(source.skip(points.size() + 10), points.size() - at);
    QVERIFY(source.atEnd());
    QCOMPARE(source.skip(5), 0);
    QVERIFY(source.read(5).isEmpty());
    // Running out of text does not close the source; only close() or a failed open does that here.
    QVERIFY(source.isOpen());
}

void TestTextSource::refusesWhatItCannotRead_data()
{
    QTest::addColumn<QString>("path");
    const QString locked = write("locked", "secret");
    // Empty permissions take reading away from the owner too.
    QFile::setPermissions(locked, QFileDevice::Permissions());

    QTest::newRow("missing") << m_dir.filePath("missing.txt");
    QTest::newRow("directory") << m_dir.path();
    QTest::newRow("empty path") << QString();
    QTest::newRow("device") << QStringLiteral("/dev/null");
    QTest::newRow("no permission") << locked;
}

void TestTextSource::refusesWhatItCannotRead()
{
    QFETCH(QString, path);
    // A privileged user can open the locked file, and then there is no refusal to test. The isFile
    // check limits this to regular files, so the directory and the device are still tested.
    if (QFileInfo(path).isFile() && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("this user reads files without permission");

    TextSource source;
    // A good file comes first so that the failed open has something to clear: none of its length,
    // size or text may remain.
    QVERIFY(source.open(write("good", "good")));
    QVERIFY(!source.open(path));
    QVERIFY(!source.isOpen());
    QCOMPARE(source.length(), 0);
    QCOMPARE(source.sizeInBytes(), 0);
    QVERIFY(source.atEnd());
    QVERIFY(source.read(10).isEmpty());
    QCOMPARE(source.skip(10), 0);
}

void TestTextSource::reopensAndCloses()
{
    const QString first = write("first", "hello");
    const QString second = write("second", "world");
    TextSource source;
    // Closing a source that was never opened has to be harmless, as does the double close further
    // down.
    source.close();
    QVERIFY(source.open(first));
    QCOMPARE(source.read(2), QString("he"));
    // The first file is left after 2 of its 5 letters; neither the rest of it nor the position may
    // carry over.
    QVERIFY(source.open(second));
    QCOMPARE(source.read(10), QString("world"));
    // Opening the same path again starts from the beginning, though it was just read to its end.
    QVERIFY(source.open(second));
    QCOMPARE(source.read(10), QString("world"));
    source.close();
    source.close();
    QVERIFY(!source.isOpen());
    QCOMPARE(source.length(), 0);
    QVERIFY(source.atEnd());
    QVERIFY(source.read(1).isEmpty());
    QVERIFY(source.open(first));
    QCOMPARE(source.read(10), QString("hello"));
}

// The file shrinks after opening, cutting a character: reading ends where the bytes end, with
// U+FFFD for the cut character, rather than waiting for the promised length.
void TestTextSource::fileCutShortWhileReading()
{
    const QString path = write("shrinking", mixed.repeated(spanning).toUtf8());
    TextSource source;
    QVERIFY(source.open(path));
    QString got = source.read(10);
    // The expected text below needs cut to leave a remainder of 1 when divided by 10: whole
    // repeats of mixed, then the first byte of a two-byte я. The 5 thus depends on bufferSize and
    // has to be checked if that changes.
    const qint64 cut = TextSource::bufferSize + 5; // one byte into an "я"
    QVERIFY(QFile::resize(path, cut));
    while (!source.atEnd())
        got += source.read(1000);
    QCOMPARE(got, mixed.repeated(int(cut / 10)) + fffd);
    // length() keeps the count made at open, so after such a cut it exceeds what could be read,
    // and atEnd() cannot rest on it alone.
    QVERIFY(source.length() > codePoints(got));
}

void TestTextSource::textGivenReadsLikeAFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("skip");
    QTest::addColumn<int>("n");
    // Twenty code points: skipping 3 passes я, € and the emoji, which are 4 UTF-16 units, and
    // leaves 17 to be read in twos with a single one last.
    QTest::newRow("empty") << QString() << qint64(0) << 3;
    QTest::newRow("letters outside the basic plane count once")
        << mixed.repeated(5) << qint64(3) << 2;
    // Both sources have to report 5 skipped, not 99, and the reading loop then has nothing to do.
    QTest::newRow("skip past the end") << QStringLiteral("short") << qint64(99) << 4;
    // Skipping 4 passes the first line with its break; the reads then give "two" with two breaks,
    // "three", and the last break alone.
    QTest::newRow("lines") << QStringLiteral("one\ntwo\n\nthree\n") << qint64(4) << 5;
}

// A text given in memory (a book's) reads, skips and ends as a UTF-8 file of it does.
void TestTextSource::textGivenReadsLikeAFile()
{
    QFETCH(QString, text);
    QFETCH(qint64, skip);
    QFETCH(int, n);
    QTemporaryDir dir;
    const QString path = dir.filePath("same.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The mark settles the encoding, so the comparison does not depend on detection.
    file.write(utf8Mark + text.toUtf8());
    file.close();

    TextSource given;
    given.openText(text);
    TextSource fromFile;
    QVERIFY(fromFile.open(path));
    QVERIFY(given.isOpen());
    QCOMPARE(given.length(), codePoints(text));
    QCOMPARE(given.length(), fromFile.length());
    QCOMPARE(given.skip(skip), fromFile.skip(skip));
    // The bound of 100 ends the loop even if the file never reports its end.
    for (int i = 0; i < 100 && !fromFile.atEnd(); ++i) {
        QVERIFY(!given.atEnd());
        QCOMPARE(given.read(n), fromFile.read(n));
    }
    QVERIFY(given.atEnd());
    QCOMPARE(given.read(n), QString());
    given.close();
    QVERIFY(!given.isOpen());
    QCOMPARE(given.length(), qint64(0));
}

void TestTextSource::sharedCountAgrees_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray u8 = mixed.repeated(spanning).toUtf8();
    // Each repeat takes 12 bytes in UTF-16 with pairs at bytes 0 and 6, so a share may begin
    // between the halves of one.
    const QString pairs = (emoji + QString::fromUtf8("ж") + emoji + "b").repeated(spanning);
    QTest::newRow("utf-8") << u8;
    QTest::newRow("utf-8 with a mark") << utf8Mark + u8;
    QTest::newRow("utf-8 cut at the end") << u8 + "\xF0\x9F";
    QTest::newRow("utf-8 stray bytes past the head") << u8 + "\xFF" + u8;
    QTest::newRow("utf-8 cut sequences past the head")
        << u8 + QByteArray("\xE2\x82 ").repeated(3000) + u8;
    QTest::newRow("a code page")
        << QByteArray("\xCA\xEE\xE3\xE4\xE0 \xF7\xF2\xE5\xED\xE8\xE5 ").repeated(20000);
    // The 70000 letters fit UTF-8 and the code page alike; only the bytes after them, three errors
    // in every four, tell the two apart.
    QTest::newRow("a code page past the head")
        << QByteArray(70000, 'a') + QByteArray("\xE0\xF2\xEE ").repeated(20000);
    QTest::newRow("utf-16 le pairs") << utf16(pairs, true);
    QTest::newRow("utf-16 be pairs") << utf16(pairs, false);
    // The added byte has no partner to make a unit with.
    QTest::newRow("utf-16 le odd length") << utf16(pairs, true) + "x";
    // The second copy drops its mark, which in mid-text would be one more character, U+FEFF.
    QTest::newRow("utf-16 be lone surrogates")
        << utf16(pairs + QChar(0xD800) + "a" + QChar(0xDC00), false) +
               utf16(pairs, false).sliced(2);
    QTest::newRow("utf-16 le without a mark")
        << utf16(QString::fromUtf8("слово и ещё слово ").repeated(9000), true).sliced(2);
}

// A large file's count shared among the cores finds the encoding and the length the walk in
// order finds, wherever the shares begin.
void TestTextSource::sharedCountAgrees()
{
    QFETCH(QByteArray, bytes);
    const QString path = write("shared", bytes);
    qint64 length[2];
    Encoding encoding[2];
    QString text[2];
    for (const int shared : {0, 1}) {
        // The largest possible threshold keeps the count in order, and 1 shares it for a file of
        // any size but empty. Index 0 holds the ordered result, the reference for the other.
        TextSource::setSharedCountFrom(shared ? 1 : std::numeric_limits<qint64>::max());
        TextSource source;
        QVERIFY(source.open(path));
        length[shared] = source.length();
        encoding[shared] = source.encoding();
        while (!source.atEnd())
            text[shared] += source.read(5000);
    }
    // Restored before the comparisons, because a failing QCOMPARE leaves the function at once.
    TextSource::setSharedCountFrom(TextSource::defaultSharedCountFrom);
    QCOMPARE(encoding[1], encoding[0]);
    QCOMPARE(length[1], length[0]);
    QCOMPARE(codePoints(text[0]), length[0]);
    QCOMPARE(text[1], text[0]);
}

void TestTextSource::changedWhileCounted_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("shared");
    for (const bool shared : {false, true}) {
        const char* how = shared ? ", shared count" : "";
        for (const char* change : {"grown", "cut", "overwritten", "removed", "replaced"})
            QTest::newRow(QByteArray(QByteArray(change) + how).constData()) << change << shared;
    }
}

// A file changed, removed or replaced while its characters are counted is refused: the count
// would not be that of the bytes read later.
void TestTextSource::changedWhileCounted()
{
    QFETCH(QString, change);
    QFETCH(bool, shared);
    const QByteArray bytes = mixed.repeated(spanning).toUtf8();
    const QString path = write("changing", bytes);
    // An old time, so that writing now is seen whatever the clock's grain.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addDays(-1),
                              QFileDevice::FileModificationTime));
    }
    TextSource::setSharedCountFrom(shared ? 1 : std::numeric_limits<qint64>::max());
    TextSource::Watch watch;
    std::atomic<bool> done{false};
    watch.eachPiece = [&] {
        // The callback comes once per piece, but the change must happen once; exchange lets a
        // single call through even if calls overlap. Each QFile is closed on leaving the callback,
        // so its write reaches the disk before that call returns.
        if (done.exchange(true))
            return;
        QFile f(path);
        if (change == "grown") {
            QVERIFY(f.open(QIODevice::Append) && f.write("more") == 4);
        } else if (change == "cut") {
            QVERIFY(f.resize(bytes.size() - 100));
        } else if (change == "overwritten") {
            // The size stays the same here, so size alone cannot reveal the change.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.write("Y") == 1);
        } else if (change == "removed") {
            QVERIFY(f.remove());
        } else {
            // The new file has the same bytes and size as the old one, yet it is another file
            // under the same path and has to be refused.
            QFile other(path + ".new");
            QVERIFY(other.open(QIODevice::WriteOnly) && other.write(bytes) == bytes.size());
            other.close();
            // The plain rename replaces an existing target, which QFile::rename declines to do.
            QVERIFY(::rename(QFile::encodeName(other.fileName()).constData(),
                             QFile::encodeName(path).constData()) == 0);
        }
    };
    TextSource source;
    const bool opened = source.open(path, &watch);
    TextSource::setSharedCountFrom(TextSource::defaultSharedCountFrom);
    // Without this check, an open that failed before counting would pass as a refusal of the
    // change.
    QVERIFY(done);
    QVERIFY(!opened);
    QVERIFY(!source.isOpen());
    QCOMPARE(source.length(), 0);
}

// A stop asked from outside ends the count at its next piece; the source stays closed. Counted
// bytes and the size show how far it got.
void TestTextSource::stopsWhenAsked()
{
    const QString path = write("stopped", mixed.repeated(spanning).toUtf8());
    for (const bool shared : {false, true}) {
        TextSource::setSharedCountFrom(shared ? 1 : std::numeric_limits<qint64>::max());
        // A new Watch for each round, since cancel stays set and would stop the second count
        // before its first piece.
        TextSource::Watch watch;
        watch.eachPiece = [&] { watch.cancel = true; };
        TextSource source;
        QVERIFY(!source.open(path, &watch));
        QVERIFY(!source.isOpen());
        QCOMPARE(watch.size.load(), QFileInfo(path).size());
        QVERIFY(watch.counted.load() > 0);
        // The file spans about three buffers, so stopping at the first piece leaves bytes
        // uncounted.
        QVERIFY(watch.counted.load() < watch.size.load());
    }
    TextSource::setSharedCountFrom(TextSource::defaultSharedCountFrom);
}

QTEST_GUILESS_MAIN(TestTextSource)
#include "TestTextSource.moc"
