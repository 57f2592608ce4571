// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sources/TextDecoder.h"

#include <QRandomGenerator>
#include <QTest>

using Encoding = TextDecoder::Encoding;

namespace {

// U+FFFD, the replacement character, is what the expected texts hold wherever the decoder meets
// malformed input. Repeating it states how many separate errors a byte sequence must yield, not
// just that there was one.
const QString fffd(QChar(0xFFFD));

// Counts Unicode characters, not QChars, because the decoder's limits and counts are in
// characters. toUcs4() joins a surrogate pair into one value, so "x😀y" has size() 4 but gives 3
// here.
qint64 codePoints(const QString& s)
{
    return s.toUcs4().size();
}

// Takes n characters out of a text already split into code points, so a cut can never fall inside
// a surrogate pair. n must not be negative: fromUcs4() reads -1 as "up to a terminating zero",
// which the list does not have.
QString slice(const QList<uint>& points, qsizetype from, qsizetype n)
{
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()) + from, n);
}

// Feeds bytes in pieces of `piece` bytes, asking for at most `perCall` characters each time.
QString decodeInPieces(Encoding encoding, const QByteArray& bytes, qsizetype piece, qint64 perCall)
{
    TextDecoder decoder(encoding);
    QString out;
    // The position moves on by the bytes the decoder reports as taken, not by the size of the
    // piece, since a call may stop early at perCall characters. The bytes left over are offered
    // again in the next round.
    for (qsizetype at = 0; at < bytes.size();) {
        const QByteArrayView rest = QByteArrayView(bytes).sliced(at);
        at += decoder.decode(rest.first(std::min(piece, rest.size())), perCall, out).bytes;
    }
    // What is still held at the end may also need several calls when perCall is small, so finish()
    // is repeated until it adds nothing more.
    while (decoder.finish(perCall, &out) > 0) {
    }
    return out;
}

// Counts through skip() in fixed pieces. Without a character limit skip() takes the whole piece,
// even one ending inside a character, so the loop can step by piece and leave the reported bytes
// aside. piece must be above zero unless bytes is empty, or the loop would not move.
qint64 countInPieces(Encoding encoding, const QByteArray& bytes, qsizetype piece)
{
    TextDecoder decoder(encoding);
    qint64 n = 0;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        n += decoder
                 .skip(QByteArrayView(bytes).sliced(at).first(std::min(piece, bytes.size() - at)),
                       TextDecoder::noLimit)
                 .chars;
    // A sequence cut off by the end of the input is counted here, as no further piece will
    // complete it.
    return n + decoder.finish(TextDecoder::noLimit);
}

// Writes each QChar as two bytes in the byte order asked for: "Ж", 0x0416, becomes 16 04 in little
// endian and 04 16 in big endian. It works unit by unit and checks nothing, so a lone surrogate
// passes through unchanged; the rows with lone halves rely on that, as QString's own converters
// could replace it.
QByteArray utf16(const QString& s, bool le)
{
    QByteArray b;
    for (QChar c : s) {
        const char lo = char(c.unicode() & 0xFF), hi = char(c.unicode() >> 8);
        b += le ? lo : hi;
        b += le ? hi : lo;
    }
    return b;
}

// Text-like bytes: runs of ASCII, Cyrillic, three- and four-byte characters, with an odd
// stray byte when `noise` is set, long enough to cross the 16-byte steps.
QByteArray textLike(QRandomGenerator& random, bool noise)
{
    static const QByteArray pieces[] = {
        "a", "word ", "\xD1\x8F", "\xD0\x9F\xD1\x80", "\xE2\x80\x94", "\xF0\x9F\x98\x80", "\n"};
    QByteArray b;
    // From 1 to 199 pieces, since the upper bound of bounded() is exclusive. With "word " as the
    // longest piece, that is at most 995 bytes.
    const int n = random.bounded(1, 200);
    for (int i = 0; i < n; ++i) {
        // About one piece in forty becomes a random byte. It can still happen to be valid ASCII,
        // so noise makes errors likely but does not promise one.
        if (noise && random.bounded(40) == 0)
            b += char(random.bounded(256));
        else
            b += pieces[random.bounded(int(std::size(pieces)))];
    }
    return b;
}

} // namespace

// Checks the decoder from several sides: fixed tables of bytes with their expected text and error
// flag, random input on which counting, skipping and decoding must agree, Qt's own UTF-8
// conversion as an outside reference, and the plain code against the vector code. Qt Test finds
// the private slots by itself and runs each test once for every row its _data slot adds. Most
// checks repeat the same input whole and in small pieces, because a decoder must carry an
// unfinished character from one call to the next.
class TestTextDecoder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void marks_data();
    void marks();
    void decodes_data();
    void decodes();
    // Uses the same table as decodes(), so a row added there is also tried inside long text.
    void inLongText_data() { decodes_data(); }
    void inLongText();
    void pathsAgreeOnRandomText_data();
    void pathsAgreeOnRandomText();
    void validUtf8MatchesQt();
    void vectorAndPlainAgree_data();
    void vectorAndPlainAgree();
    // The choice of code is static and outlives a test. Qt Test calls cleanup() after each row,
    // also when a QCOMPARE has returned early, so a failure while the plain code is chosen does
    // not leak into the next test.
    void cleanup() { TextDecoder::useCode(TextDecoder::Code::Vector); }
};

void TestTextDecoder::marks_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<int>("encoding"); // -1: no mark
    QTest::addColumn<int>("size");

    QTest::newRow("utf-8") << QByteArray("\xEF\xBB\xBFx") << int(Encoding::Utf8) << 3;
    QTest::newRow("utf-16 le") << QByteArray("\xFF\xFE") << int(Encoding::Utf16LE) << 2;
    QTest::newRow("utf-16 be") << QByteArray("\xFE\xFF\x00") << int(Encoding::Utf16BE) << 2;
    // Two of the three bytes are not yet a mark, so nothing may be reported.
    QTest::newRow("cut utf-8 mark") << QByteArray("\xEF\xBB") << -1 << 0;
    QTest::newRow("plain") << QByteArray("abc") << -1 << 0;
    QTest::newRow("empty") << QByteArray() << -1 << 0;
}

void TestTextDecoder::marks()
{
    QFETCH(QByteArray, head);
    QFETCH(int, encoding);
    QFETCH(int, size);
    const auto mark = TextDecoder::detectMark(head);
    // Whether a mark was found is compared first. On a mismatch QCOMPARE leaves the function, and
    // the rows with -1 never reach the mark's fields.
    QCOMPARE(mark.has_value(), encoding >= 0);
    if (mark) {
        QCOMPARE(int(mark->encoding), encoding);
        QCOMPARE(mark->size, size);
    }
}

void TestTextDecoder::decodes_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("errors");

    const int u8 = int(Encoding::Utf8);
    const int le = int(Encoding::Utf16LE);
    const int be = int(Encoding::Utf16BE);
    const int cp = int(Encoding::Windows1251);
    const QString pair = QString::fromUcs4(U"\U0001F600");
    // The 64 letters in the order of their Windows-1251 codes 0xC0 to 0xFF. Ё and ё lie outside
    // that range and are covered by the row of signs.
    const QString cyrillic = QString::fromUtf8("АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                               "абвгдежзийклмнопрстуфхцчшщъыьэюя");
    QByteArray cp1251Letters;
    for (int b = 0xC0; b <= 0xFF; ++b)
        cp1251Letters += char(b);

    QTest::newRow("utf-8 ascii") << u8 << QByteArray("hello") << QString("hello") << false;
    QTest::newRow("utf-8 mixed") << u8 << QByteArray("a\xD0\xAF\xE2\x82\xAC\xF0\x9F\x98\x80")
                                 << QString::fromUtf8("aЯ€") + pair << false;
    // The example of the Unicode standard for U+FFFD per maximal subpart.
    QTest::newRow("utf-8 maximal subparts")
        << u8 << QByteArray("\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64")
        << "a" + fffd.repeated(3) + "b" + fffd + "c" + fffd.repeated(2) + "d" << true;
    // C0 can never start a character, and E0 must be followed by A0 to BF, so 80 does not continue
    // it. Each of the five bytes is therefore an error of its own.
    QTest::newRow("utf-8 overlong")
        << u8 << QByteArray("\xC0\xAF\xE0\x80\xAF") << fffd.repeated(5) << true;
    QTest::newRow("utf-8 overlong four bytes")
        << u8 << QByteArray("\xF0\x8F\xBF\xBF") << fffd.repeated(4) << true;
    // C1, F5 and FF occur nowhere in valid UTF-8. The three 80 bytes after F5 have no lead to
    // belong to, which makes five errors after the "z".
    QTest::newRow("utf-8 bytes never used")
        << u8 << QByteArray("\xC1z\xF5\x80\x80\x80\xFF") << fffd + "z" + fffd.repeated(5) << true;
    // E2 opens a three-byte character that "z" breaks off. The lead becomes one U+FFFD, and the
    // "z" must survive as text.
    QTest::newRow("utf-8 stray leads")
        << u8 << QByteArray("\xC1z\xE2z\xFF") << fffd + "z" + fffd + "z" + fffd << true;
    // ED may be followed only by 80 to 9F, which keeps the surrogates out of UTF-8. A0 therefore
    // ends the sequence at once, giving three errors, not one.
    QTest::newRow("utf-8 surrogate")
        << u8 << QByteArray("\xED\xA0\x80") << fffd.repeated(3) << true;
    // F4 allows 80 to 8F as its second byte, because F4 90 would already be past U+10FFFF.
    QTest::newRow("utf-8 past U+10FFFF")
        << u8 << QByteArray("\xF4\x90\x80\x80\xF5") << fffd.repeated(5) << true;
    // F0 9F 98 is a correct beginning lacking its last byte, so the three bytes together give one
    // U+FFFD, and only finish() can tell that nothing follows.
    QTest::newRow("utf-8 cut at end") << u8 << QByteArray("ab\xF0\x9F\x98") << "ab" + fffd << true;
    QTest::newRow("utf-16 le pair")
        << le << utf16("Hi" + pair + "!", true) << "Hi" + pair + "!" << false;
    QTest::newRow("utf-16 be pair") << be << utf16(QString::fromUtf8("Ж") + pair, false)
                                    << QString::fromUtf8("Ж") + pair << false;
    // The length is given because the data holds zero bytes, at which a plain C string would end.
    // The literal is split after DC because "A" is a hex digit and would otherwise join the
    // escape.
    QTest::newRow("utf-16 lone low") << le
                                     << QByteArray("\x00\xDC"
                                                   "A\x00",
                                                   4)
                                     << fffd + "A" << true;
    // The high half is an error by itself. The unit 0041 that disproves the pair must still be
    // decoded as "A", not swallowed with it.
    QTest::newRow("utf-16 high then bmp") << be
                                          << QByteArray("\xD8\x3D\x00"
                                                        "A",
                                                        4)
                                          << fffd + "A" << true;
    QTest::newRow("utf-16 high at end")
        << le << QByteArray("A\x00\x3D\xD8", 4) << "A" + fffd << true;
    QTest::newRow("utf-16 odd byte") << le
                                     << QByteArray("A\x00"
                                                   "B",
                                                   3)
                                     << "A" + fffd << true;
    // Two things are unfinished at the end, a high half without its partner and half a unit, and
    // each gives its own U+FFFD.
    QTest::newRow("utf-16 high and odd byte")
        << be << QByteArray("\xD8\x3D\x00", 3) << fffd.repeated(2) << true;
    QTest::newRow("1251 greeting") << cp << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0")
                                   << QString::fromUtf8("Привет, мир") << false;
    QTest::newRow("1251 letters") << cp << cp1251Letters << cyrillic << false;
    QTest::newRow("1251 signs") << cp << QByteArray("\xA8\xB8\xB9\x85\x96\xAB\xBB\x88")
                                << QString::fromUtf8("Ёё№…–«»€") << false;
    // 0x98 has no character in Windows-1251 and becomes U+FFFD, yet the row expects no error. So
    // U+FFFD in the output does not by itself mean that hadErrors() is set.
    QTest::newRow("1251 undefined 0x98") << cp << QByteArray("\x98") << fffd << false;
    // "Привет, Ёж ё" in each Cyrillic code page, the bytes as Python's codecs give them.
    const QString greeting = QString::fromUtf8("Привет, Ёж ё");
    QTest::newRow("koi8-r") << int(Encoding::Koi8R)
                            << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4\x2C\x20\xB3\xD6\x20\xA3")
                            << greeting << false;
    QTest::newRow("cp866") << int(Encoding::Ibm866)
                           << QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2\x2C\x20\xF0\xA6\x20\xF1")
                           << greeting << false;
    QTest::newRow("iso-8859-5") << int(Encoding::Iso8859_5)
                                << QByteArray("\xBF\xE0\xD8\xD2\xD5\xE2\x2C\x20\xA1\xD6\x20\xF1")
                                << greeting << false;
    QTest::newRow("mac cyrillic") << int(Encoding::MacCyrillic)
                                  << QByteArray("\x8F\xF0\xE8\xE2\xE5\xF2\x2C\x20\xDD\xE6\x20\xDE")
                                  << greeting << false;
    // Below 0x80 every code page is ASCII, control bytes included.
    QTest::newRow("cp866 keeps ASCII") << int(Encoding::Ibm866) << QByteArray("\t\x7F\x1A\r\n")
                                       << QString("\t\x7F\x1A\r\n") << false;
}

void TestTextDecoder::decodes()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, errors);
    const auto e = Encoding(encoding);

    QCOMPARE(decodeInPieces(e, bytes, bytes.size(), TextDecoder::noLimit), text);
    // One byte at a time makes every character longer than a byte cross a call. The next line
    // instead limits the output to one character per call, where a surrogate pair must still come
    // out whole.
    QCOMPARE(decodeInPieces(e, bytes, 1, TextDecoder::noLimit), text);
    QCOMPARE(decodeInPieces(e, bytes, bytes.size(), 1), text);
    QCOMPARE(countInPieces(e, bytes, bytes.size()), codePoints(text));
    QCOMPARE(countInPieces(e, bytes, 1), codePoints(text));

    // The helpers keep their decoders to themselves, so the error flag needs one of its own. It is
    // read after finish(), since a sequence cut at the end becomes an error only there.
    TextDecoder decoder(e);
    QString out;
    decoder.decode(bytes, TextDecoder::noLimit, out);
    decoder.finish(TextDecoder::noLimit, &out);
    QCOMPARE(decoder.hadErrors(), errors);
    QVERIFY(!decoder.hasPending());
}

// The same bytes amid long valid text, at every offset against the decoder's internal steps:
// counting must still find each error and agree with decoding.
void TestTextDecoder::inLongText()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, errors);
    if (Encoding(encoding) != Encoding::Utf8)
        QSKIP("the long-text paths are UTF-8's");
    // The filler starts with ASCII, so it cannot complete a sequence left unfinished at the end of
    // bytes. The expected text can thus be put together from three separately known parts.
    const QByteArray filler = QString::fromUtf8("ab я€").toUtf8().repeated(20);
    for (int offset = 0; offset < 70; ++offset) {
        // The head is exactly offset bytes long: 7 gives three two-byte letters and one "a". Going
        // up to 69 passes a full 64-byte step.
        const QByteArray head =
            QString::fromUtf8("я").repeated(offset / 2).toUtf8() + QByteArray(offset % 2, 'a');
        const QByteArray all = head + bytes + filler;
        const QString expected = QString::fromUtf8(head) + text + QString::fromUtf8(filler);
        TextDecoder counter(Encoding::Utf8);
        const auto counted = counter.skip(all, TextDecoder::noLimit);
        QCOMPARE(counted.bytes, all.size());
        QCOMPARE(counted.chars + counter.finish(TextDecoder::noLimit), codePoints(expected));
        QCOMPARE(counter.hadErrors(), errors);
        QCOMPARE(decodeInPieces(Encoding::Utf8, all, all.size(), TextDecoder::noLimit), expected);
    }
}

void TestTextDecoder::pathsAgreeOnRandomText_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("noise");
    QTest::newRow("utf-8 valid") << int(Encoding::Utf8) << false;
    QTest::newRow("utf-8 with stray bytes") << int(Encoding::Utf8) << true;
    QTest::newRow("utf-16 le") << int(Encoding::Utf16LE) << true;
    QTest::newRow("utf-16 be") << int(Encoding::Utf16BE) << true;
}

// Counting, skipping and decoding, in any pieces, must all see the same characters.
void TestTextDecoder::pathsAgreeOnRandomText()
{
    QFETCH(int, encoding);
    QFETCH(bool, noise);
    const auto e = Encoding(encoding);
    // A fixed seed gives the same cases in each run, so a failure can be repeated. Adding or
    // reordering draws changes all the cases that follow.
    QRandomGenerator random(20240611u + uint(encoding));
    for (int round = 0; round < 300; ++round) {
        const QByteArray bytes = textLike(random, noise);
        const QString whole = decodeInPieces(e, bytes, bytes.size(), TextDecoder::noLimit);
        const QList<uint> points = whole.toUcs4();
        // This can be asked only of the noise-free row. The UTF-16 rows read the same UTF-8-like
        // bytes as 16-bit units, where errors are to be expected.
        if (!noise)
            QCOMPARE(whole.contains(QChar(0xFFFD)), false);

        const qsizetype piece = random.bounded(1, 100);
        const qint64 perCall = random.bounded(1, 40);
        QCOMPARE(decodeInPieces(e, bytes, piece, perCall), whole);
        QCOMPARE(countInPieces(e, bytes, piece), points.size());

        // Skip a random number of characters, then decode the rest.
        const qint64 skipped = random.bounded(qint64(points.size()) + 1);
        TextDecoder decoder(e);
        qint64 left = skipped;
        qsizetype at = 0;
        // skip() may run out of bytes before it has skipped enough, when the last characters come
        // from an unfinished end. finish(left) below then supplies them. If left is already 0,
        // that call must change nothing, because the same decoder goes on to decode the rest.
        while (left > 0 && at < bytes.size()) {
            const auto done = decoder.skip(QByteArrayView(bytes).sliced(at), left);
            at += done.bytes;
            left -= done.chars;
        }
        left -= decoder.finish(left);
        QCOMPARE(left, 0);
        QString rest;
        decoder.decode(QByteArrayView(bytes).sliced(at), TextDecoder::noLimit, rest);
        decoder.finish(TextDecoder::noLimit, &rest);
        QCOMPARE(rest, slice(points, skipped, points.size() - skipped));

        // Count a first piece that may end inside a character, then decode the other.
        const qsizetype split = random.bounded(bytes.size() + 1);
        TextDecoder halves(e);
        const auto counted = halves.skip(bytes.first(split), TextDecoder::noLimit);
        // All bytes are taken even if the split falls inside a character, but that character is
        // not counted yet. With D1 8F split after D1, one byte and no characters are reported, and
        // the whole letter must then appear at the start of second.
        QCOMPARE(counted.bytes, split);
        QString second;
        halves.decode(bytes.sliced(split), TextDecoder::noLimit, second);
        halves.finish(TextDecoder::noLimit, &second);
        QCOMPARE(second, slice(points, counted.chars, points.size() - counted.chars));
    }
}

// The other random test compares the decoder with itself, which would miss an error common to its
// paths. Here Qt gives the expected text, for valid input only.
void TestTextDecoder::validUtf8MatchesQt()
{
    QRandomGenerator random(7);
    for (int round = 0; round < 100; ++round) {
        const QByteArray bytes = textLike(random, false);
        QCOMPARE(decodeInPieces(Encoding::Utf8, bytes, random.bounded(1, 64), 1000),
                 QString::fromUtf8(bytes));
    }
}

void TestTextDecoder::vectorAndPlainAgree_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("bytes"); // put after a run of every length from 0 to 80
    const QString words = QString::fromUtf8("ab я€ \n");
    const QString emoji = QString::fromUtf8("x😀y");
    const auto u8 = int(Encoding::Utf8);
    QTest::newRow("utf-8 ascii") << u8 << QByteArray("plain words and more words ").repeated(5);
    QTest::newRow("utf-8 two, three and four bytes") << u8 << (words + emoji).toUtf8().repeated(12);
    QTest::newRow("utf-8 a stray byte") << u8 << QByteArray("abc\xFF") + words.toUtf8().repeated(8);
    QTest::newRow("utf-8 cut sequence")
        << u8 << QByteArray("я\xE2\x82 ") + words.toUtf8().repeated(8);
    QTest::newRow("utf-8 overlong and surrogate")
        << u8 << QByteArray("\xC0\xAF\xE0\x80\xAF\xED\xA0\x80") + words.toUtf8().repeated(8);
    QTest::newRow("utf-8 past U+10FFFF")
        << u8 << QByteArray("\xF4\x90\x80\x80 \xF5") + words.toUtf8();
    QTest::newRow("utf-8 cut at the end") << u8 << words.toUtf8().repeated(8) + "\xF0\x9F\x98";
    QTest::newRow("utf-8 lead at the end") << u8 << words.toUtf8().repeated(8) + "\xD1";
    for (const bool le : {true, false}) {
        const int e = int(le ? Encoding::Utf16LE : Encoding::Utf16BE);
        const char* name = le ? "utf-16 le" : "utf-16 be";
        // The return type is spelled out because a deduced one would drop the reference, and
        // QTestData cannot be copied.
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(QByteArray(QByteArray(name) + what).constData());
        };
        row(" words") << e << utf16(words, le).repeated(12);
        row(" pairs") << e << utf16(emoji + words, le).repeated(12);
        row(" lone high") << e << utf16(words + QChar(0xD83D) + words, le).repeated(4);
        row(" lone low") << e << utf16(words + QChar(0xDE00) + words, le).repeated(4);
        // Six repeats put 84 bytes before the lone high half, so the longer steps have already run
        // when the input ends.
        row(" high at the end") << e << utf16(words.repeated(6) + QChar(0xD83D), le);
        row(" odd length") << e << utf16(words.repeated(6), le) + "a";
        row(" pair then odd byte") << e << utf16(words.repeated(6) + emoji, le) + "a";
    }
}

// The byte-by-byte code and the vector code give the same text and the same count wherever the
// case stands against the 16- and 64-byte steps, in one piece and in small ones.
void TestTextDecoder::vectorAndPlainAgree()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, bytes);
    const auto e = Encoding(encoding);
    const bool wide = e != Encoding::Utf8;
    // The lead is counted in characters. In UTF-16 each one moves the case by two bytes, so it
    // shifts by up to 160 bytes while whole units stay aligned.
    for (int lead = 0; lead <= 80; ++lead) {
        const QByteArray all =
            (wide ? utf16(QString(lead, 'a'), e == Encoding::Utf16LE) : QByteArray(lead, 'a')) +
            bytes;
        QString text[2];
        qint64 count[2];
        qint64 errors[2];
        for (const int plain : {0, 1}) {
            // Index 0 holds the vector results and 1 the plain ones. The code is chosen before
            // this round's decoders are made.
            TextDecoder::useCode(plain ? TextDecoder::Code::Plain : TextDecoder::Code::Vector);
            text[plain] = decodeInPieces(e, all, all.size(), TextDecoder::noLimit);
            // Seven bytes is odd, so UTF-16 units are cut in half between pieces, and the limit of
            // five characters stops calls inside a piece as well.
            QCOMPARE(decodeInPieces(e, all, 7, 5), text[plain]);
            TextDecoder counter(e);
            count[plain] = counter.skip(all, TextDecoder::noLimit).chars;
            count[plain] += counter.finish(TextDecoder::noLimit);
            errors[plain] = counter.errorCount();
            QCOMPARE(countInPieces(e, all, 13), count[plain]);
        }
        QCOMPARE(text[0], text[1]);
        QCOMPARE(count[0], count[1]);
        // Equal counts from both codes could still be wrong together, so one is also checked
        // against the decoded text.
        QCOMPARE(count[0], codePoints(text[0]));
        QCOMPARE(errors[0], errors[1]);
    }
}

// Nothing here needs a window, so the test runs with a QCoreApplication and no display.
QTEST_GUILESS_MAIN(TestTextDecoder)
#include "TestTextDecoder.moc"
