// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ChunkRule.h"
#include "sources/CodePage.h"
#include "sources/EncodingGuess.h"
#include "sources/TextSource.h"

#include "../support/TextRows.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using Encoding = TextSource::Encoding;

namespace {

const QString fffd(QChar(0xFFFD));

// The opening of Anna Karenina, hard-wrapped as a .txt book is, with tabs at its paragraphs;
// dashes are hyphens so that every Cyrillic code page can hold it.
const QString tolstoy =
    QStringLiteral("\tВсе счастливые семьи похожи друг на друга, каждая несчастливая\n"
                   "семья несчастлива по-своему.\n"
                   "\tВсё смешалось в доме Облонских. Жена узнала, что муж был в связи\n"
                   "с бывшею в их доме француженкою-гувернанткой, и объявила мужу, что\n"
                   "не может жить с ним в одном доме. Положение это продолжалось уже\n"
                   "третий день и мучительно чувствовалось и самими супругами, и всеми\n"
                   "членами семьи, и домочадцами. Ёлки-палки, сказал бы Степан Аркадьич.\n");

// Pride and Prejudice, with the curly quotes of a Windows-1252 file.
const QString austen = QStringLiteral(
    "It is a truth universally acknowledged, that a single man in possession\n"
    "of a good fortune, must be in want of a wife.\n\n"
    "\u201CMy dear Mr. Bennet,\u201D said his lady to him one day, \u201Chave you heard\n"
    "that Netherfield Park is let at last?\u201D\n\n"
    "Mr. Bennet replied that he had not.\n");

QString crlf(const QString& text)
{
    return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

QByteArray encoded(const char* name, const QString& text)
{
    QStringEncoder encoder(name);
    const QByteArray bytes = encoder(text);
    if (!encoder.isValid() || encoder.hasError())
        qFatal("%s cannot hold the text", name);
    return bytes;
}

// What a file read as Windows-1251 gives, the reading of every unmarked file before detection.
QString asWindows1251(const QByteArray& bytes)
{
    QString s;
    for (const char b : bytes)
        s += QChar(CodePage::windows1251(uchar(b)));
    return s;
}

} // namespace

class TestTextEncodings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsBack_data() { addFixtures({0}); }
    void readsBack();
    void chunksEndAtTheLastBlank_data() { addFixtures({10, 30, 45}); }
    void chunksEndAtTheLastBlank();
    void russianAfterPagesOfEnglish_data();
    void russianAfterPagesOfEnglish();
    void chosenByHand_data();
    void chosenByHand();
    void sampleIsBoundedAndReachesEveryPart();

private:
    void addFixtures(const QList<int>& sizes);
    QString write(const QByteArray& bytes);
    QTemporaryDir m_dir;
};

QString TestTextEncodings::write(const QByteArray& bytes)
{
    const QString path = m_dir.filePath("text.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestTextEncodings::addFixtures(const QList<int>& sizes)
{
    TextRows::columns();

    const int u8 = int(Encoding::Utf8);
    const QByteArray utf8 = tolstoy.toUtf8();
    TextRows::Row("utf-8", sizes) << utf8 << u8 << tolstoy;
    const QString endsInALetter = tolstoy.chopped(2); // without ".\n"
    TextRows::Row("utf-8, cut in its last letter", sizes)
        << endsInALetter.toUtf8().chopped(1) << u8 << endsInALetter.chopped(1) + fffd;

    // One bad byte in a hundred kilobytes, between two words.
    QByteArray book = crlf(tolstoy).toUtf8().repeated(100 * 1024 / utf8.size() + 1);
    const qsizetype at = book.indexOf(' ', book.size() / 2);
    const QString bookText =
        QString::fromUtf8(book.left(at)) + fffd + QString::fromUtf8(book.sliced(at));
    book.insert(at, '\xFF');
    TextRows::Row("utf-8, one bad byte in 100 KB", sizes) << book << u8 << bookText;
    QByteArray withZero = utf8;
    withZero[0] = '\0';
    TextRows::Row("utf-8 holding a zero byte", sizes)
        << withZero << u8 << QString(tolstoy).replace(0, 1, QChar(0));

    TextRows::Row("windows-1251, CR LF", sizes)
        << encoded("windows-1251", crlf(tolstoy)) << int(Encoding::Windows1251) << crlf(tolstoy);
    TextRows::Row("koi8-r", sizes) << encoded("KOI8-R", tolstoy) << int(Encoding::Koi8R) << tolstoy;
    TextRows::Row("cp866, CR LF", sizes)
        << encoded("IBM866", crlf(tolstoy)) << int(Encoding::Ibm866) << crlf(tolstoy);
    TextRows::Row("iso-8859-5", sizes)
        << encoded("ISO-8859-5", tolstoy) << int(Encoding::Iso8859_5) << tolstoy;
    TextRows::Row("mac cyrillic", sizes)
        << encoded("x-mac-cyrillic", tolstoy) << int(Encoding::MacCyrillic) << tolstoy;

    const QByteArray le = encoded("UTF-16LE", tolstoy);
    const QByteArray be = encoded("UTF-16BE", crlf(tolstoy));
    TextRows::Row("utf-16 le", sizes) << le << int(Encoding::Utf16LE) << tolstoy;
    TextRows::Row("utf-16 le, marked", sizes)
        << "\xFF\xFE" + le << int(Encoding::Utf16LE) << tolstoy;
    TextRows::Row("utf-16 be, CR LF", sizes) << be << int(Encoding::Utf16BE) << crlf(tolstoy);
    TextRows::Row("utf-16 be, marked", sizes)
        << "\xFE\xFF" + be << int(Encoding::Utf16BE) << crlf(tolstoy);
    TextRows::Row("utf-16 le, one word", sizes)
        << encoded("UTF-16LE", QStringLiteral("Кащеев")) << int(Encoding::Utf16LE)
        << QStringLiteral("Кащеев");
    TextRows::Row("utf-16 le, English", sizes)
        << encoded("UTF-16LE", austen) << int(Encoding::Utf16LE) << austen;

    const QString ascii = QString(austen).replace(QChar(0x201C), '"').replace(QChar(0x201D), '"');
    TextRows::Row("ascii", sizes) << ascii.toLatin1() << u8 << ascii;
    // English in Windows-1252 comes out as it did before detection: its quotes and dashes are
    // those of Windows-1251, and accented letters are no worse.
    TextRows::Row("windows-1252 english", sizes)
        << encoded("windows-1252", austen) << int(Encoding::Windows1251) << austen;
    const QByteArray cafe =
        encoded("windows-1252", QStringLiteral("The caf\u00E9\u2019s na\u00EFve owner \u2014 "
                                               "\u201Cd\u00E9j\u00E0 vu,\u201D he said.\n"));
    TextRows::Row("windows-1252 english, accented", sizes)
        << cafe << int(Encoding::Windows1251) << asWindows1251(cafe);
    // Only its last byte is not ASCII: a code page, not UTF-8 cut short.
    const QByteArray lastLetter = encoded("windows-1251", QStringLiteral("Chapter one: Я"));
    TextRows::Row("windows-1251, one letter at the end", sizes)
        << lastLetter << int(Encoding::Windows1251) << QStringLiteral("Chapter one: Я");
}

void TestTextEncodings::readsBack()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    TextSource source;
    QVERIFY(source.open(write(bytes)));
    QCOMPARE(int(source.encoding()), encoding);
    QCOMPARE(source.length(), qint64(text.toUcs4().size()));
    QCOMPARE(source.sizeInBytes(), bytes.size());
    QString got;
    while (!source.atEnd())
        got += source.read(45);
    QCOMPARE(got, text);
}

// Read as the reading loop reads it, every chunk is cut at its last blank, line breaks and tabs
// included; the field shows it on one line, and nothing is lost.
void TestTextEncodings::chunksEndAtTheLastBlank()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path = write(bytes);
    QFETCH(int, n);
    TextSource source;
    QVERIFY(source.open(path));
    QString shownSoFar;
    QString carry;
    QString read;
    while (!source.atEnd()) {
        const QString raw = source.read(n);
        read += raw;
        if (raw.toUcs4().size() < n)
            break; // the last chunk ends the text; nothing is carried from it
        const TrimmedChunk out = ChunkRule::trim(raw, n, n);
        const bool broken = out.backoff == std::min(20, n / 2) + 1;
        if (!broken)
            QVERIFY2(std::none_of(out.carry.begin(), out.carry.end(), ChunkRule::isBlank),
                     qPrintable(out.carry));
        const QString field = ChunkRule::forField(carry + out.shown);
        for (const QChar c : {QChar('\n'), QChar('\r'), QChar('\t')})
            QVERIFY(!field.contains(c));
        QVERIFY(!field.contains(QStringLiteral("  ")));
        shownSoFar += carry + (broken ? out.shown.chopped(1) : out.shown);
        carry = out.carry;
    }
    QVERIFY(read.startsWith(shownSoFar + carry));
    QCOMPARE(read, text);
}

namespace {
// Plain English, as a preface or a licence before a translation.
QString english(qsizetype bytes)
{
    const QString ascii = QString(austen).replace(QChar(0x201C), '"').replace(QChar(0x201D), '"');
    return ascii.repeated(bytes / ascii.size() + 1).left(bytes);
}

// Reads the file as the window does, counted in order or shared among the cores.
struct Opened {
    Encoding encoding;
    QString text;
};
Opened openAndRead(const QString& path, bool shared, std::optional<Encoding> chosen = {})
{
    TextSource::setSharedCountFrom(shared ? 1 : std::numeric_limits<qint64>::max());
    TextSource source;
    Opened out{Encoding::Utf8, {}};
    if (source.open(path, nullptr, chosen)) {
        out.encoding = source.encoding();
        while (!source.atEnd())
            out.text += source.read(1 << 16);
    }
    TextSource::setSharedCountFrom(TextSource::defaultSharedCountFrom);
    return out;
}
} // namespace

void TestTextEncodings::russianAfterPagesOfEnglish_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shared");
    const struct {
        const char* name;
        Encoding encoding;
    } pages[] = {{"KOI8-R", Encoding::Koi8R},
                 {"IBM866", Encoding::Ibm866},
                 {"windows-1251", Encoding::Windows1251},
                 {"ISO-8859-5", Encoding::Iso8859_5},
                 {"UTF-8", Encoding::Utf8}};
    const QString russian = tolstoy.repeated(3);
    const struct {
        const char* where;
        QString before;
        QString after;
    } places[] = {
        {"after 66000 bytes of English", english(66000), {}},
        {"after 66000 bytes of English, then English again", english(66000), english(20000)},
        {"in the middle of 3 MB of English", english(1500000), english(1500000)},
        {"at the end of 3 MB of English", english(3000000), {}},
    };
    for (const auto& page : pages) {
        for (const auto& place : places)
            for (const bool shared : {false, true})
                QTest::addRow("%s %s, %s", page.name, place.where, shared ? "shared" : "in order")
                    << encoded(page.name, place.before + russian + place.after)
                    << int(page.encoding) << place.before + russian + place.after << shared;
        if (page.encoding == Encoding::Utf8)
            continue;
        // A preface that quotes two words in UTF-8 (as Python's documentation quotes "ß"): the
        // detector, shown them first, would call the whole file UTF-8.
        const QByteArray quoted = "from Stra\xC3\x9F"
                                  "e and gro\xC3\x9F on ";
        const QString quotedRead = QStringDecoder(page.name)(quoted);
        const QString chapter = tolstoy.repeated(3);
        for (const bool shared : {false, true})
            QTest::addRow("%s after English quoting a letter in UTF-8, %s", page.name,
                          shared ? "shared" : "in order")
                << english(66000).toLatin1() + quoted + encoded(page.name, chapter)
                << int(page.encoding) << english(66000) + quotedRead + chapter << shared;
    }
}

// The Russian part of a text decides its code page wherever it stands, not only in the first
// 64 KB: one read as Windows-1251 would be noise.
void TestTextEncodings::russianAfterPagesOfEnglish()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(QString, text);
    QFETCH(bool, shared);
    const Opened got = openAndRead(write(bytes), shared);
    QCOMPARE(int(got.encoding), encoding);
    QVERIFY(got.text == text);
}

void TestTextEncodings::chosenByHand_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("text");
    const QByteArray koi8 = encoded("KOI8-R", tolstoy);
    // Too short for the detector to be sure: guessed as Windows-1251.
    const QString shortPhrase = QStringLiteral("Всё смешалось. ");
    QTest::newRow("a code page for another") << encoded("IBM866", shortPhrase).repeated(2)
                                             << int(Encoding::Ibm866) << shortPhrase.repeated(2);
    QTest::newRow("a code page for UTF-8")
        << tolstoy.toUtf8() << int(Encoding::Windows1251) << asWindows1251(tolstoy.toUtf8());
    QTest::newRow("UTF-8 for a code page")
        << koi8 << int(Encoding::Utf8) << QString::fromUtf8(koi8);
    QTest::newRow("UTF-8 with its mark, skipped")
        << "\xEF\xBB\xBF" + tolstoy.toUtf8() << int(Encoding::Utf8) << tolstoy;
    QTest::newRow("a code page over a UTF-8 mark, read as the page's letters")
        << "\xEF\xBB\xBF" + koi8 << int(Encoding::Koi8R)
        << QString(QStringDecoder("KOI8-R")("\xEF\xBB\xBF" + koi8));
    QTest::newRow("UTF-16 LE unmarked")
        << encoded("UTF-16LE", tolstoy) << int(Encoding::Utf16LE) << tolstoy;
    QTest::newRow("large, a code page for another")
        << koi8.repeated(20000) << int(Encoding::Windows1251)
        << asWindows1251(koi8).repeated(20000);
}

// An encoding chosen by hand is read as chosen, whether the file is counted in order or
// shared, whatever the guess or a mark would say.
void TestTextEncodings::chosenByHand()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, chosen);
    QFETCH(QString, text);
    const QString path = write(bytes);
    for (const bool shared : {false, true}) {
        const Opened got = openAndRead(path, shared, Encoding(chosen));
        QCOMPARE(int(got.encoding), chosen);
        QCOMPARE(got.text.size(), text.size());
        QVERIFY(got.text == text);
    }
}

void TestTextEncodings::sampleIsBoundedAndReachesEveryPart()
{
    // A file of Russian words from its first byte: the sample stays within its bound, and the
    // last of its sixteen stretches is in it although the first could fill it alone.
    const QByteArray word = encoded("KOI8-R", QStringLiteral("слово "));
    const QByteArray last = encoded("KOI8-R", QStringLiteral("конец "));
    const QByteArray file = word.repeated(200000) + last.repeated(20000);
    CodePageSample sample(0, file.size());
    for (qsizetype at = 0; at < file.size(); at += 65536)
        sample.add(QByteArrayView(file).sliced(at, std::min<qsizetype>(65536, file.size() - at)),
                   at);
    const QByteArray got = sample.bytes();
    QVERIFY(got.size() <= CodePageSample::defaultLimit);
    QVERIFY(got.size() > CodePageSample::defaultLimit * 9 / 10);
    QVERIFY(got.startsWith(word));
    QVERIFY(got.contains(last));

    // Plain ASCII gives it nothing; the words beyond it come whole, a space after each.
    CodePageSample ascii(0, 1000);
    ascii.add("plain words and caf\xE9 au lait", 0);
    ascii.add(QByteArray(500, 'x'), 31);
    QCOMPARE(ascii.bytes(), QByteArray("caf\xE9 "));
}

QTEST_GUILESS_MAIN(TestTextEncodings)
#include "TestTextEncodings.moc"
