// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/RtfText.h"

#include <QBuffer>
#include <QTest>

using BookText::Problem;
// Checks what RtfText makes of RTF: which words and groups give text, how characters are decoded,
// and what is reported for broken, oversized or unreadable input. Most bodies are wrapped by
// document(), whose font numbers the code page rows rely on. The same reader is reached in three
// ways: RtfText::read on a byte array, RtfText::read on a device in blocks of a chosen size, and
// RtfText::Reader fed by hand with a limit. Tables of rows in the _data functions hold input and
// expected result, and the function of the same name fetches and compares them.
Q_DECLARE_METATYPE(BookText::Problem)

namespace {

// A document around a body, as word processors start one: fonts, colours, styles, information.
QByteArray document(const QByteArray& body, const QByteArray& head = "\\ansi\\deff0")
{
    // The fonts matter to the rows: \f0 is Western and the default, \f1 has charset 204 (Cyrillic)
    // and \f2 charset 238 (Central European). The tables hold words such as "Someone" that would
    // show in the text if a destination were not skipped. The head comes straight after \rtf1, so
    // it should start with a backslash or a brace, since a digit would join the version number.
    return "{\\rtf1" + head +
           "{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}{\\f1\\fswiss\\fcharset204"
           "{\\*\\panose 020b0604020202020204}Arial;}{\\f2\\fnil\\fcharset238 Arial CE;}}"
           "{\\colortbl;\\red255\\green0\\blue0;}{\\stylesheet{\\s0 Normal;}}"
           "{\\info{\\title The title}{\\author Someone}}\n" +
           body + "}";
}

BookText::Result inBlocks(const QByteArray& rtf, qint64 blockSize)
{
    QBuffer buffer;
    // Has to come before open(), as QBuffer ignores setData() while it is open.
    buffer.setData(rtf);
    buffer.open(QIODevice::ReadOnly);
    return RtfText::read(buffer, blockSize);
}

// A device that fails after its first bytes, as a file on a removed disk does.
class FailingDevice : public QIODevice {
public:
    // Opened here so that a test can hand the device over as it is.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        // -1 tells QIODevice of an error, where 0 would mean only that no data is there now. The
        // first call succeeds, so the failure comes after a valid header and some text.
        if (m_given)
            return -1;
        m_given = true;
        const QByteArrayView start("{\\rtf1 Some text");
        const qint64 n = std::min<qint64>(max, start.size());
        std::copy_n(start.data(), n, data);
        return n;
    }
    // QIODevice leaves this pure virtual, so the class needs it to be usable at all.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool m_given = false;
};

} // namespace

class TestRtfText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keptAndLeftOut_data();
    void keptAndLeftOut();
    void blockSizeDoesNotMatter_data();
    void blockSizeDoesNotMatter();
    void badInput_data();
    void badInput();
    void tooLarge();
    void deepNestingKeepsTheText();
    void failingDevice();
};

void TestRtfText::keptAndLeftOut_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    // The document's tables and information are no text.
    QTest::newRow("plain paragraphs") << document("Hello, \\b world\\b0 !\\par Second\\par")
                                      << QStringLiteral("Hello, world!\nSecond\n");
    // Line, section and page breaks all end a line as \par does, and the last line gets its line
    // feed although nothing closes it. The blank after each word only ends the word.
    QTest::newRow("line sect page")
        << document("a\\line b\\sect c\\page d") << QStringLiteral("a\nb\nc\nd\n");
    QTest::newRow("empty paragraphs make no empty lines")
        << document("\\par\\par a\\par\\par\\par b\\par") << QStringLiteral("a\nb\n");
    // Blanks at the start and end of a paragraph go, and a run of blanks and tabs between words
    // becomes one blank.
    QTest::newRow("blanks run together")
        << document("  a   \\tab b\\tab\\par  c  ") << QStringLiteral("a b\nc\n");
    QTest::newRow("line feeds in the file are no text")
        << document("one\r\ntwo\nthree") << QStringLiteral("onetwothree\n");
    QTest::newRow("backslash before a line feed is a paragraph")
        << document("one\\\ntwo") << QStringLiteral("one\ntwo\n");
    QTest::newRow("escaped braces and backslash")
        << document("\\{x\\} a\\\\b") << QStringLiteral("{x} a\\b\n");
    // The optional hyphen marks a place where a word may be broken and leaves nothing in the text,
    // while the other two become their Unicode characters.
    QTest::newRow("no-break space and hyphen, optional hyphen")
        << document("a\\~b c\\_d hy\\-phen") << QStringLiteral("a\u00A0b c\u2011d hyphen\n");
    QTest::newRow("named characters")
        << document("\\emdash\\endash\\bullet\\lquote x\\rquote\\ldblquote y\\rdblquote")
        << QStringLiteral("\u2014\u2013\u2022\u2018x\u2019\u201Cy\u201D\n");
    // The blank after \b0 ends the word and is eaten, which is why "bold" and "plain" touch. In
    // \fs24x the number ends at the x, and \i is ended by the backslash of the escaped brace.
    QTest::newRow("word delimited by a space, by a digit's end, by a symbol")
        << document("\\b bold\\b0 plain\\fs24x\\i\\{") << QStringLiteral("boldplainx{\n");
    QTest::newRow("unknown words and symbols")
        << document("a\\foo b\\|c\\:d\\xyz12 e") << QStringLiteral("abcde\n");

    // Destinations left out.
    QTest::newRow("fonttbl colortbl stylesheet info") << document("Body") << "Body\n";
    QTest::newRow("pict") << document("a{\\pict\\pngblip 89504e470d0a1a0a}b") << "ab\n";
    // The whole object goes, including its \result, unlike a field, whose result is text.
    QTest::newRow("object") << document("a{\\object\\objemb{\\*\\objdata 0102}{\\result x}}b")
                            << "ab\n";
    QTest::newRow("headers and footers")
        << document("{\\header H}{\\headerl L}{\\headerr R}{\\headerf F}{\\footer f}{\\footerl "
                    "l}{\\footerr r}{\\footerf ff}Body")
        << "Body\n";
    QTest::newRow("footnote") << document("Word{\\super\\chftn{\\footnote\\pard\\chftn Note\\par}}"
                                          " goes on")
                              << "Word goes on\n";
    QTest::newRow("annotation") << document("a{\\*\\atnid X}{\\annotation comment}b") << "ab\n";
    QTest::newRow("field keeps its result")
        << document("See {\\field{\\*\\fldinst HYPERLINK \"http://x.org\"}{\\fldrslt the site}}.")
        << "See the site.\n";
    // A star says that a reader may skip the group if it does not know the word after it. \fldrslt
    // is known, so the star does not hide it.
    QTest::newRow("field result with a star")
        << document("{\\field{\\*\\fldinst {HYPERLINK \"#a\"}}{\\*\\fldrslt{\\b shown}}}")
        << "shown\n";
    // The word has to follow the star directly. With text or a group in between, the whole group
    // is skipped, and a \fldrslt further in does not bring it back.
    QTest::newRow("a star before text or a group")
        << document("a{\\* x\\fldrslt y}{\\*{\\fldrslt z}}b") << "ab\n";
    QTest::newRow("field code without star")
        << document("{\\field{\\fldinst PAGE}{\\fldrslt 7}}") << "7\n";
    QTest::newRow("bookmarks") << document("a{\\*\\bkmkstart m}{\\bkmkend m}{\\bkmkstart n}b")
                               << "ab\n";
    QTest::newRow("index and contents entries")
        << document("a{\\xe entry}{\\tc Chapter}b") << "ab\n";
    QTest::newRow("any starred group")
        << document("a{\\*\\generator Writer}{\\*\\unknown {x}y}b") << "ab\n";
    // The star's group ends inside the font table. "Name;" after it must still be skipped, so
    // closing an inner group may not end the skipping of the outer one.
    QTest::newRow("starred group in a font table")
        << document("x", "{\\fonttbl{\\f0{\\*\\falt Other}Name;}}") << "x\n";
    QTest::newRow("paragraph in a skipped group ends no line")
        << document("a{\\footnote x\\par y\\par}b") << "ab\n";
    // Hidden text ends with its group or with \v0, and both are tried here.
    QTest::newRow("hidden text") << document("a{\\v hidden}b\\v c\\v0 d") << "abd\n";
    QTest::newRow("plain ends hidden text") << document("a\\v b\\plain c") << "ac\n";
    QTest::newRow("deleted revision") << document("a{\\deleted gone}b") << "ab\n";
    QTest::newRow("bin skips raw bytes")
        << document("a{\\pict\\bin6 }{\\}x}}b\\bin3 {}\\c") << "abc\n";
    QTest::newRow("bin without a blank") << document("a\\bin2}{b") << "ab\n";
    QTest::newRow("after the document's group")
        << QByteArray("{\\rtf1 kept}not read {\\rtf1 nor this}") << "kept\n";

    // Tables: cells parted, rows each a line.
    QTest::newRow("table") << document(
                                  "\\trowd\\cellx1000\\cellx2000\\intbl one\\cell two\\cell\\row"
                                  "\\trowd\\intbl three\\cell four\\cell\\row after\\par")
                           << "one two\nthree four\nafter\n";
    // The first \nestrow is inside a starred group and is skipped; the second ends the line.
    // Counting both would do no harm here, but losing both would run "b" and "c" together.
    QTest::newRow("nested table")
        << document("\\intbl a\\nestcell b\\nestcell{\\*\\nesttableprops\\nestrow}\\nestrow c\\cell"
                    "\\row")
        << "a b\nc\n";

    // Unicode and its fallback characters.
    QTest::newRow("u with one fallback")
        << document("\\u1055?\\u1088?\\u1080?") << QStringLiteral("При\n");
    // The blank ends the word and the question mark is the fallback, so only the x is left as
    // text.
    QTest::newRow("u with a space before its fallback")
        << document("\\u1055 ?x") << QStringLiteral("Пx\n");
    QTest::newRow("uc0") << document("\\uc0\\u1055\\u1088 x") << QStringLiteral("Прx\n");
    QTest::newRow("uc2") << document("\\uc2\\u1055??\\u1088\\'cf\\'f0x") << QStringLiteral("Прx\n");
    // After the closing brace the count is back at one. If the 2 stayed in force, the x would be
    // swallowed along with the question mark.
    QTest::newRow("uc is the group's")
        << document("{\\uc2\\u1055??}\\u1088?x") << QStringLiteral("Прx\n");
    QTest::newRow("a fallback byte counts as one")
        << document("\\u1055\\'cfx") << QStringLiteral("Пx\n");
    // RTF writes values above 32767 as negative 16-bit numbers: -3913 + 65536 = 61623, which is
    // U+F0B7.
    QTest::newRow("negative u") << document("\\u-3913?") << QStringLiteral("\uF0B7\n");
    // -10179 and -8704 are D83D and DE00, together U+1F600. The fallback between the two halves
    // must not part them.
    QTest::newRow("surrogate pair")
        << document("a\\u-10179?\\u-8704?b") << QStringLiteral("a\U0001F600b\n");
    // Noncharacters are no text: U+FFFF (by \u-1 and \u65535), U+FFFE, U+FDD0 and past the
    // basic plane, given alone or as a pair.
    QTest::newRow("noncharacters")
        << document("a\\u-1?b\\u65535?c\\u65534?d\\u64976?e\\u131071?f\\u-10177?\\u-8193?g")
        << QStringLiteral("abcdefg\n");
    // The noncharacter is dropped but does not complete the pair, so the high half before it turns
    // into U+FFFD.
    QTest::newRow("a noncharacter after a high surrogate")
        << document("a\\u55357?\\u-1?b") << QStringLiteral("a\uFFFDb\n");
    QTest::newRow("lone surrogates")
        << document("a\\u55357?b\\u56832?c") << QStringLiteral("a\uFFFDb\uFFFDc\n");
    // Three fallback characters are announced and one is there. The closing brace cancels the
    // other two, otherwise the x outside would be lost.
    QTest::newRow("fallback ends at a group")
        << document("{\\uc3\\u1055?}x") << QStringLiteral("Пx\n");
    QTest::newRow("u without a number has no fallback")
        << document("a\\u b\\u-c") << QStringLiteral("abc\n");
    // A control word ends the fallback too and keeps its effect, so the paragraph still ends.
    QTest::newRow("fallback ends at a word")
        << document("\\u1055\\par x") << QStringLiteral("П\nx\n");

    // Code pages: the document's, a font's charset, several bytes read together.
    QTest::newRow("1252 by ansi") << document("caf\\'e9 \\'80 \\'93q\\'94")
                                  << QStringLiteral("café € \u201Cq\u201D\n");
    QTest::newRow("1252 by default")
        << QByteArray("{\\rtf1 na\\'efve}") << QStringLiteral("naïve\n");
    QTest::newRow("8-bit text bytes")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \xcf\xf0\xe8}") << QStringLiteral("При\n");
    // The font names no charset, so its bytes go by the document's code page.
    QTest::newRow("1251 by ansicpg")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fnil Arial;}}\\f0 "
                      "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2}")
        << QStringLiteral("Привет\n");
    // The inner group switches to the Western font for one word, and its closing brace brings back
    // \f1, so the last bytes are Cyrillic again.
    QTest::newRow("1251 by fcharset204 of the text's font")
        << document("\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 {\\f0 caf\\'e9} \\'e4\\'e0")
        << QStringLiteral("Привет café да\n");
    // \deff1 comes before the table that defines font 1, so the default can only be looked up
    // later. The fonts here are listed without groups of their own, and \plain must return to the
    // default font, not to none.
    QTest::newRow("1251 by fcharset204 of the default font")
        << QByteArray("{\\rtf1\\ansi\\deff1{\\fonttbl\\f0\\fcharset0 A;\\f1\\fcharset204 B;}"
                      "\\'e4\\'e0\\plain\\'e0}")
        << QStringLiteral("даа\n");
    QTest::newRow("1250 by fcharset238")
        << document("\\f2 \\'9ale\\'9d") << QStringLiteral("šleť\n");
    QTest::newRow("cpg of a font")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\cpg1251 A;}}\\'e4}") << QStringLiteral("д\n");
    QTest::newRow("ansicpg of a code page Qt knows")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1253 \\'e1\\'e2}") << QStringLiteral("αβ\n");
    QTest::newRow("fcharset161 Greek")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset161 G;}}\\f0\\'e1}")
        << QStringLiteral("α\n");
    QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8e}") << QStringLiteral("é\n");
    QTest::newRow("pc") << QByteArray("{\\rtf1\\pc \\'82}") << QStringLiteral("é\n");
    // Each character takes two escapes, so neighbouring escapes have to be collected and decoded
    // together: 93 FA is 日 and 96 7B is 本.
    QTest::newRow("two-byte code page read together")
        << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}")
        << QStringLiteral("日本\n");
    // The second byte of a character may be an ordinary letter: 83 comes as an escape and the A
    // after it is byte 41, and 83 41 is ア. Decoding the escape on its own would lose it and leave
    // a stray A.
    QTest::newRow("two-byte code page, a trail byte as text")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset128 M;}}\\f0\\'83A\\'93\\'fa}")
        << QStringLiteral("ア日\n");
    // The empty group parts the lead byte 96 from the x, so the byte is dropped and the x is not
    // taken for its second half.
    QTest::newRow("two-byte code page, a lead byte cut off")
        << QByteArray("{\\rtf1\\ansicpg932 \\'93\\'fa\\'96{}x}") << QStringLiteral("日x\n");
    QTest::newRow("utf-8 code page")
        << QByteArray("{\\rtf1\\ansicpg65001 \\'d0\\'bf}") << QStringLiteral("п\n");
    QTest::newRow("byte order mark and blanks before")
        << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1 x}") << QStringLiteral("x\n");
    // ASCII needs no code page, so an unknown one does no harm until a byte above 7F turns up, as
    // in the matching row of badInput_data().
    QTest::newRow("unknown code page, ASCII text")
        << QByteArray("{\\rtf1\\ansicpg77777 plain}") << QStringLiteral("plain\n");
}

void TestRtfText::keptAndLeftOut()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    const BookText::Result r = RtfText::read(rtf);
    QCOMPARE(r.problem, Problem::None);
    QCOMPARE(r.text, text);
}

void TestRtfText::blockSizeDoesNotMatter_data()
{
    QTest::addColumn<qint64>("blockSize");
    QTest::newRow("1") << qint64(1);
    QTest::newRow("7") << qint64(7);
    QTest::newRow("4096") << qint64(4096);
}

void TestRtfText::blockSizeDoesNotMatter()
{
    QFETCH(qint64, blockSize);
    QByteArray body;
    // Packs into one line the things that a block's end can cut in two: escapes, numbers,
    // fallbacks, a surrogate pair, raw bytes and a two-byte character. \f9 is not in the font
    // table, so its bytes go by the \ansicpg932 just before it. Of the six braces after \bin5,
    // five are data and the last closes the picture.
    for (int i = 0; i < 200; ++i)
        body += "\\f1 \\'cf\\'f0\\'e8 {\\f0 caf\\'e9} \\uc2\\u1055\\'3f\\'3f{\\pict\\bin5 }}}}}}"
                "\\uc1\\u-10179?\\u-8704? \\ansicpg932 {\\f9\\'93\\'fa} \\fs-12345 word\\par\n";
    const QByteArray rtf = document(body);
    const BookText::Result whole = RtfText::read(rtf);
    QCOMPARE(whole.problem, Problem::None);
    // Ties the reference to a known text. Comparing only the two results would also pass if both
    // were wrong in the same way.
    QVERIFY(whole.text.contains(QStringLiteral("При café П\U0001F600 日 word\n")));
    const BookText::Result pieces = inBlocks(rtf, blockSize);
    QCOMPARE(pieces.problem, Problem::None);
    QCOMPARE(pieces.text, whole.text);
}

void TestRtfText::badInput_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << Problem::Damaged << QString();
    QTest::newRow("plain text") << QByteArray("Just a text file.") << Problem::Damaged << QString();
    QTest::newRow("almost rtf") << QByteArray("{\\rtx1 a}") << Problem::Damaged << QString();
    QTest::newRow("html") << QByteArray("<html><body>{\\rtf1 a}</body></html>") << Problem::Damaged
                          << QString();
    QTest::newRow("cut in the header") << QByteArray("{\\rt") << Problem::Damaged << QString();
    // A proper document whose content is all blank, hidden or skipped is NoText, kept apart from
    // Damaged, which is for input that does not start as RTF.
    QTest::newRow("no text") << document("\\par\\tab{\\v hidden}{\\*\\x y}") << Problem::NoText
                             << QString();
    QTest::newRow("only the header") << QByteArray("{\\rtf1") << Problem::NoText << QString();
    // Cuts the last brace, so the document's group and the bold group are both left open. What was
    // read up to there counts as the text.
    QTest::newRow("truncated keeps its text")
        << document("First\\par Second {\\b bold").chopped(1) << Problem::None
        << QStringLiteral("First\nSecond bold\n");
    QTest::newRow("truncated in an escape")
        << QByteArray("{\\rtf1 text\\'e") << Problem::None << QStringLiteral("text\n");
    QTest::newRow("truncated in a word")
        << QByteArray("{\\rtf1 text\\pa") << Problem::None << QStringLiteral("text\n");
    // With no hex digit after \' both letters stay as text; with one, as in \'4g, the digit is
    // lost and the g stays.
    QTest::newRow("bad hex") << QByteArray("{\\rtf1 a\\'zzb\\'4g}") << Problem::None
                             << QStringLiteral("azzbg\n");
    // The number is too large for any integer type and is taken as more than the file holds, so
    // the rest is skipped and the text before it is kept.
    QTest::newRow("huge bin claim")
        << QByteArray("{\\rtf1 before\\bin99999999999999999999 {after}}") << Problem::None
        << QStringLiteral("before\n");
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 a\\bin-5 b}") << Problem::None
                                  << QStringLiteral("ab\n");
    // Numbers that are no character give nothing but still use up their fallback, or the question
    // marks would show. 1114112 is one past U+10FFFF, the last code point.
    QTest::newRow("u with huge numbers")
        << QByteArray("{\\rtf1 a\\u99999999999999999999?b\\u-99999999999?c\\u1114112?d\\u0?e}")
        << Problem::None << QStringLiteral("abcde\n");
    QTest::newRow("u past the BMP")
        << QByteArray("{\\rtf1 \\u128512?}") << Problem::None << QStringLiteral("\U0001F600\n");
    // 4294967296 is 2 to the 32nd and would wrap to font 0 in 32 bits. The last byte must come out
    // as the Western ä, so none of these numbers may lead to the Cyrillic font.
    QTest::newRow("parameters overflowing int")
        << QByteArray("{\\rtf1\\deff99999999999{\\fonttbl{\\f-99999999999\\fcharset204 A;}}"
                      "\\uc99999999999 \\uc-3 \\f4294967296 \\fs-9999999999999 x\\'e4}")
        << Problem::None << QStringLiteral("x\u00E4\n");
    QTest::newRow("a word too long") << "{\\rtf1 a\\" + QByteArray(100000, 'x') + " b}"
                                     << Problem::None << QStringLiteral("ab\n");
    // Here a byte above 7F needs the unknown code page. The whole document is refused, not just
    // the one character guessed or dropped.
    QTest::newRow("unknown code page of its bytes")
        << QByteArray("{\\rtf1\\ansicpg77777 caf\\'e9}") << Problem::UnknownEncoding << QString();
    // A high half waits for its partner, so it has to be written out as U+FFFD when the input
    // ends. The next row does the same without closing braces.
    QTest::newRow("a high surrogate at the end")
        << QByteArray("{\\rtf1 a{\\u55357?}}") << Problem::None << QStringLiteral("a\uFFFD\n");
    QTest::newRow("a high surrogate at the end, the file cut")
        << QByteArray("{\\rtf1 a\\u-10179?") << Problem::None << QStringLiteral("a\uFFFD\n");
    QTest::newRow("closing braces first")
        << QByteArray("{\\rtf1 a}}}}") << Problem::None << QStringLiteral("a\n");
    // This star stands in the document's own group, and skipping that group would lose the whole
    // text.
    QTest::newRow("a stray star does not hide the document")
        << QByteArray("{\\rtf1\\*\\generator text}") << Problem::None << QStringLiteral("text\n");
    // The length is given because the input holds a NUL, at which the constructor would otherwise
    // stop. The control characters vanish while the blank between b and c stays.
    QTest::newRow("control characters") << QByteArray("{\\rtf1 a\x01\x7f\\'07b\x00 c}", 19)
                                        << Problem::None << QStringLiteral("ab c\n");
}

void TestRtfText::badInput()
{
    QFETCH(QByteArray, rtf);
    QFETCH(Problem, problem);
    QFETCH(QString, text);
    // Each row runs byte by byte and then in one block, so broken input is also cut at each
    // possible place.
    for (const qint64 blockSize : {qint64(1), qint64(1024 * 1024)}) {
        const BookText::Result r = inBlocks(rtf, blockSize);
        QCOMPARE(r.problem, problem);
        QCOMPARE(r.text, text);
    }
}

void TestRtfText::tooLarge()
{
    // Ten times eleven characters make 110, and \par ends the line. A limit of 111 has room for
    // that and a limit of 100 does not.
    const QByteArray rtf = document(QByteArray("0123456789 ").repeated(10) + "\\par");
    RtfText::Reader fits(111);
    fits.feed(rtf);
    QCOMPARE(fits.finish().problem, Problem::None);
    RtfText::Reader past(100);
    // feed() returns false once the limit is passed, which tells the caller to stop. finish() then
    // reports the reason and gives no part of the text.
    QVERIFY(!past.feed(rtf));
    const BookText::Result r = past.finish();
    QCOMPARE(r.problem, Problem::TooLarge);
    QVERIFY(r.text.isEmpty());
}

void TestRtfText::deepNestingKeepsTheText()
{
    // Deeper than the reader keeps: read on, without the memory of every level.
    const QByteArray deep = "{\\rtf1 start" + QByteArray(100000, '{') + "deep\\par" +
                            QByteArray(100000, '}') + " end{\\v hidden}}";
    BookText::Result r = RtfText::read(deep);
    QCOMPARE(r.problem, Problem::None);
    // The levels beyond those kept must still be counted. Otherwise the 100000 closing braces
    // would end the document early and " end" would be lost, or the hidden group after it would
    // show.
    QCOMPARE(r.text, QStringLiteral("startdeep\nend\n"));
    // Never closed.
    r = RtfText::read("{\\rtf1 a" + QByteArray(100000, '{') + "b");
    QCOMPARE(r.problem, Problem::None);
    QCOMPARE(r.text, QStringLiteral("ab\n"));
    // Left out deep down stays left out.
    r = RtfText::read("{\\rtf1 a{\\footnote" + QByteArray(5000, '{') + "note" +
                      QByteArray(5000, '}') + "}b}");
    // The b after the footnote must come back, so the skipping has to end at the footnote's own
    // brace and not at one of the 5000 inside it.
    QCOMPARE(r.text, QStringLiteral("ab\n"));
}

void TestRtfText::failingDevice()
{
    FailingDevice device;
    // A read error discards the text already received, unlike a file that simply ends early, which
    // keeps it. Small blocks make the reader come back for more after the first good bytes.
    QCOMPARE(RtfText::read(device, 4).problem, Problem::CannotOpen);
}

QTEST_MAIN(TestRtfText)
#include "TestRtfText.moc"
