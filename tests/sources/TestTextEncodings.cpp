// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ChunkRule.h"
#include "sources/CodePage.h"
#include "sources/TextSource.h"

#include "../support/TextRows.h"

#include <QFile>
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

QTEST_GUILESS_MAIN(TestTextEncodings)
#include "TestTextEncodings.moc"
