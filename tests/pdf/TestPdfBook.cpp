// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfFixture.h"
#include "pdf/PdfBook.h"
#include "pdf/PdfCache.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using PdfBook::Error;
using PdfFixture::Placed;
using Pages = QList<PdfFixture::Page>;

// Makes small PDFs, reads them with PdfBook::read and compares the text, the error, the page count
// and the contents. Pages of placed lines go through PdfFixture::write, and PDFs that need exact
// objects are spelt out and go through PdfFixture::handmade. Both kinds are stored by the
// fixture() overloads in one temporary directory, and an empty path means that storing failed.
// Declaring the error as a metatype lets it be a column of the data rows.
Q_DECLARE_METATYPE(PdfBook::Error)

namespace {

// Body lines from the top of the page down, 16 points apart, from x.
QList<Placed> column(const QStringList& lines, double x = 60, double top = 100)
{
    QList<Placed> out;
    for (const QString& line : lines) {
        out.append({line, QPointF(x, top), 11});
        // The height grows downwards: five lines from the default top stand at 100, 116, 132, 148
        // and 164.
        top += 16;
    }
    return out;
}

// Pages of prose with a running head, a foot naming the page and a bare page number.
Pages bookWithHeads(int pages, QString* body)
{
    Pages book;
    // Runs on over the pages, so page 2 starts with sentence 5. Numbering anew on each page would
    // repeat body lines at the same place, as running heads do.
    int n = 0;
    for (int p = 1; p <= pages; ++p) {
        QStringList lines;
        for (int l = 0; l < 5; ++l)
            lines << PdfFixture::sentence(n++);
        *body += (body->isEmpty() ? "" : "\n") + lines.join(u'\n');
        QList<Placed> texts = column(lines);
        // Head and page number change sides between odd and even pages, as in a bound book.
        // Neither they nor the foot go into body, so the reader has to drop all three.
        texts.append({"A Course in Fast Reading", QPointF(p % 2 ? 60 : 360, 40), 9});
        texts.append(
            {QStringLiteral("Chapter 1, page %1 of %2").arg(p).arg(pages), QPointF(220, 780), 9});
        // The printed number is ten more than the page's place in the file: page 1 shows 11.
        texts.append({QString::number(p + 10), QPointF(p % 2 ? 530 : 60, 810), 9});
        book.append({texts});
    }
    return book;
}

// Written with letters and signs that both windows-1251 and KOI8-R have, so one expected text
// serves both code pages.
const QStringList russianLines{u"Автор этой книги учит читать быстро."_qs,
                               u"Он пишет, что глаз видит слово целиком,"_qs,
                               u"и это можно тренировать каждый день."_qs};

// Gives the raw bytes of each line, one per character in the code pages used here. They become the
// codes of a font that doesn't say which letters they are.
QList<QByteArray> encoded(const QStringList& lines, const char* codec)
{
    QList<QByteArray> out;
    for (const QString& line : lines) {
        QStringEncoder encode(codec);
        out.append(encode(line));
    }
    return out;
}

// Pages of lines at their baselines (points from the page's foot), and an outline of items
// given as dictionaries, objects from 8 on: part one at its page, a section at its line by an
// explicit destination, part two by a named one, an item under it that holds its ancestor as
// its child (a cycle) and one whose page is none of the book's.
QByteArray bookWithOutline()
{
    // Heights matter to the destinations below. Section A's line is at 430 and its destination at
    // 442, just above it; the named destination at 500 lies between the lines at 700 and 480, so
    // it has to land on the latter.
    const QList<QList<std::pair<int, QByteArray>>> pages{
        {{760, "Part One begins here."},
         {700, "Intro words stand first."},
         {430, "Section A starts now."},
         {400, "Alpha words follow."}},
        {{700, "Earlier text on page two."}, {480, "Part Two opens here."}, {450, "Beta words."}},
        {{760, "Third page words."}}};
    // An object's number is its place in this list, from 1: catalog, page tree, outline and
    // destinations are 1 to 4, pages 5 to 7, outline items 8 to 10, page contents 11 to 13, the
    // font 14 and the last two items 15 and 16. Inserting an object anywhere but at the end shifts
    // all references after it.
    QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R /Outlines 3 0 R /Dests 4 0 R >>",
                              "<< /Type /Pages /Kids [5 0 R 6 0 R 7 0 R] /Count 3 >>",
                              "<< /Type /Outlines /First 8 0 R /Last 10 0 R /Count 3 >>",
                              "<< /part2 [6 0 R /XYZ 0 500 0] >>"};
    for (int p = 0; p < 3; ++p)
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font "
                       "<< /F1 14 0 R >> >> /Contents " +
                       QByteArray::number(11 + p) + " 0 R >>");
    // Objects 8 to 10. The last title is a hexadecimal string in UTF-16 with a byte order mark and
    // a space among its digits, which PDF ignores. Its destination is given as an action with a
    // name, where the other two have arrays.
    objects.append({
        "<< /Title (Part One) /Parent 3 0 R /Next 10 0 R /First 9 0 R /Last 9 0 R "
        "/Dest [5 0 R /Fit] >>",
        "<< /Title (Section A) /Parent 8 0 R /Dest [5 0 R /XYZ 0 442 0] >>",
        "<< /Title <FEFF005000610072007400200054007700 6F> /Parent 3 0 R /Prev 8 0 R "
        "/First 15 0 R /Last 16 0 R /A << /S /GoTo /D (part2) >> >>",
    });
    for (const auto& page : pages) {
        QByteArray content;
        for (const auto& [y, line] : page)
            content += "BT /F1 12 Tf 60 " + QByteArray::number(y) + " Td (" + line + ") Tj ET\n";
        // The length has to match the content exactly. Each line of content ends with a line feed,
        // so endstream starts on a line of its own.
        objects.append("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" +
                       content + "endstream");
    }
    objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding "
                   "/WinAnsiEncoding >>");
    // Object 15. Its child 8 leads by /Next to 10, whose first child is 15 again, so a walk that
    // forgets where it has been would never end.
    objects.append("<< /Title (Cycle) /Parent 10 0 R /Next 16 0 R /First 8 0 R /Last 8 0 R "
                   "/Dest [7 0 R /Fit] >>");
    // Object 16 points at object 99, which doesn't exist. The entry has to be left out without
    // spoiling the others.
    objects.append("<< /Title (Broken) /Parent 10 0 R /Prev 15 0 R /Dest [99 0 R /Fit] >>");
    return PdfFixture::handmade(objects);
}

} // namespace

class TestPdfBook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void text_data();
    void text();
    void faults_data();
    void faults();
    void unmappedFonts();
    void encryptedByQpdf();
    void progressAndCancel();
    void outlineIsTheContents();
    void hostileOutlinesAreBounded();

private:
    QString fixture(const QString& name, const Pages& pages);
    QString fixture(const QString& name, const QByteArray& bytes);
    // Holds the files of all tests and is removed with the test object. A name used twice would
    // overwrite the earlier file.
    QTemporaryDir m_dir;
};

void TestPdfBook::initTestCase()
{
    // When this fails, Qt Test runs none of the tests, so the data functions can count on a
    // directory to write into.
    QVERIFY(m_dir.isValid());
}

QString TestPdfBook::fixture(const QString& name, const Pages& pages)
{
    const QString path = m_dir.filePath(name);
    // write() returns a description of what went wrong, empty on success. Callers get only the
    // empty path, and their QVERIFY reports it.
    const QString problem = PdfFixture::write(path, pages);
    return problem.isEmpty() ? path : QString();
}

QString TestPdfBook::fixture(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    // A short write counts as a failure too. The file is closed when it goes out of scope, so a
    // returned path names a complete file.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestPdfBook::text_data()
{
    QTest::addColumn<Pages>("pages");
    QTest::addColumn<QString>("text");

    QString body;
    // Fills body as it builds the pages: 30 lines for 6 pages, without heads, feet or numbers.
    const Pages heads = bookWithHeads(6, &body);
    QTest::newRow("running heads and feet with page numbers") << heads << body;

    // The hyphen and the line break both go, so the two lines become one: "recog-" and "nition"
    // make "recognition".
    QTest::newRow("a word hyphenated over a line end")
        << Pages{{column({"The trainer helps the recog-", "nition of whole words."})}}
        << "The trainer helps the recognition of whole words.";
    // Here only the line break goes: "Jean-" and "Paul" keep their hyphen. The one inside
    // "well-known" is not at a line end and is left alone.
    QTest::newRow("a hyphenated compound stays")
        << Pages{{column({"It is a well-known method for", "Jean-", "Paul and others."})}}
        << "It is a well-known method for\nJean-Paul and others.";
    QTest::newRow("Russian, hyphenated")
        << Pages{{column({u"Быстрое чтение требует распо-"_qs, u"знавания слов целиком."_qs})}}
        << u"Быстрое чтение требует распознавания слов целиком."_qs;
    // Each ligature is one character on the page and two or three letters in the text. The last
    // word is the ff ligature followed by "orts", so "fforts" is the right result.
    QTest::newRow("ligatures") << Pages{{column(
                                      {u"The \uFB01rst \uFB02ow of o\uFB03cial \uFB00orts"_qs})}}
                               << "The first flow of official fforts";

    QStringList left;
    QStringList right;
    // Twelve lines a side, each pair at the same height. Reading straight across would mix the
    // columns; the expected text has the whole left one first.
    for (int l = 0; l < 12; ++l) {
        left << QStringLiteral("Left column %1 line").arg(QChar(u'a' + l));
        right << QStringLiteral("Right column %1 line").arg(QChar(u'a' + l));
    }
    QTest::newRow("two columns") << Pages{{column(left, 60) + column(right, 330)}}
                                 << left.join(u'\n') + u'\n' + right.join(u'\n');

    // A contents page and eleven of prose, the last five a chapter with a head of its own on
    // its three right pages: on neither most pages nor most right ones.
    Pages chapter;
    QStringList chapterBody;
    // The second line loses its dot leaders and its page number and comes out as "Exceptions".
    chapter.append({column({"Contents", "Exceptions . . . . . . . . . . 7"})});
    chapterBody << "Contents"
                << "Exceptions";
    for (int p = 1; p < 12; ++p) {
        QStringList lines{PdfFixture::sentence(p), PdfFixture::sentence(p + 20)};
        // Page 8 ends in half a word and page 9 starts with the rest. Page 9 also carries the
        // chapter's head, so the head has to be gone before the halves can meet.
        if (p == 8) {
            lines.back().chop(1);
            lines.back() += " and reme-";
        }
        if (p == 9)
            lines.front().prepend("mbers it. ");
        chapterBody << lines;
        QList<Placed> texts = column(lines);
        // Pages 7, 9 and 11 of the loop: three heads among twelve pages, too few for a rule that
        // wants a line on most of them.
        if (p >= 7 && p % 2 == 1)
            texts.append({"CHAPTER 10. EXCEPTIONS", QPointF(360, 40), 9});
        chapter.append({texts});
    }
    QTest::newRow("a chapter's head, leaders, a word over a page break")
        << chapter << chapterBody.join(u'\n').replace("reme-\nmbers", "remembers");

    // Chapters of five pages, two and three, each head beside its page number, the title on the
    // chapter's first page; a word broken over the page before a short chapter's head.
    Pages chapters;
    QStringList chaptersText;
    const QStringList titles{"Getting started", "OS facilities", "Packages"};
    int sentence = 0;
    for (int c = 0; c < titles.size(); ++c) {
        for (int p = 0; p < (c == 0 ? 5 : c == 1 ? 2 : 3); ++p) {
            // Braces evaluate from left to right, so the two increments give the lines in order.
            // The counter also advances where a line is replaced below.
            QStringList lines{PdfFixture::sentence(sentence++), PdfFixture::sentence(sentence++)};
            // The second chapter has two pages, and its head stands on the second one only,
            // between "filesys-" and "tems".
            if (c == 1 && p == 0)
                lines.back() = "The defaults differ, and FAT filesys-";
            if (c == 1 && p == 1)
                lines.front() = "tems are not case-sensitive.";
            // Starts at 130 and not at 100, which leaves room for the title at 90 and the head at
            // 40.
            QList<Placed> texts = column(lines, 60, 130);
            const int number = int(chapters.size()) + 1;
            texts.append({QString::number(number), QPointF(520, 40), 9});
            // A chapter's first page shows its title in 16 points, which belongs to the text. Its
            // other pages repeat the title in a small head, which does not.
            if (p == 0) {
                const QString title = QStringLiteral("%1 %2").arg(c + 1).arg(titles.at(c));
                texts.append({title, QPointF(60, 90), 16});
                chaptersText << title;
            } else {
                texts.append({QStringLiteral("Chapter %1: %2").arg(c + 1).arg(titles.at(c)),
                              QPointF(60, 40), 9});
            }
            chaptersText << lines;
            chapters.append({texts});
        }
    }
    QTest::newRow("a chapter's head on two pages, a word broken before it")
        << chapters << chaptersText.join(u'\n').replace("filesys-\ntems", "filesystems");

    // The middle page has a picture and no lines. It adds no empty line to the text, but text()
    // still counts it among the pages.
    QTest::newRow("a page with no text")
        << Pages{{column({"Before the picture."})}, {{}, true}, {column({"After the picture."})}}
        << "Before the picture.\nAfter the picture.";
}

void TestPdfBook::text()
{
    QFETCH(Pages, pages);
    QFETCH(QString, text);
    // The row's name becomes the file's name, so a row can't have a slash in it.
    const QString path = fixture(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()), pages);
    QVERIFY(!path.isEmpty());
    const PdfBook::Result result = PdfBook::read(path);
    // Compared by name, so a failure prints which error came instead of a bare number.
    QCOMPARE(PdfBook::name(result.error), PdfBook::name(Error::None));
    QCOMPARE(result.pages, pages.size());
    QCOMPARE(result.text, text);
}

// The files are written while the rows are built. A failure there shows up as an empty path, which
// faults() checks before reading.
void TestPdfBook::faults_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Error>("error");

    // No page has text, but each has a picture, which is told apart from the blank pages of the
    // next row.
    QTest::newRow("only pictures of pages")
        << fixture("scanned.pdf", Pages{{{}, true}, {{}, true}}) << Error::OnlyPictures;
    QTest::newRow("an empty PDF, blank pages")
        << fixture("blank.pdf", Pages{{}, {}}) << Error::Empty;
    // Every line stands on every page at the same place: all of it is running heads.
    const PdfFixture::Page repeated{
        {{QStringLiteral("The same line"), {72, 100}}, {QStringLiteral("17"), {300, 800}}}};
    QTest::newRow("nothing but running heads and page numbers")
        << fixture("heads-only.pdf", Pages{repeated, repeated, repeated, repeated}) << Error::Empty;
    // Names object 2 as the page tree, so the second object of each list below has to be that
    // tree.
    const QByteArray catalog = "<< /Type /Catalog /Pages 2 0 R >>";
    QTest::newRow("no pages") << fixture("no-pages.pdf",
                                         PdfFixture::handmade(
                                             {catalog, "<< /Type /Pages /Kids [] /Count 0 >>"}))
                              << Error::Empty;
    QTest::newRow("an empty file") << fixture("empty.pdf", QByteArray()) << Error::Damaged;

    // A standard security handler whose empty user password does not fit: Poppler asks for one.
    const QByteArray page = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] >>";
    // The trailer points at object 4 as the encryption dictionary. Its /O and /U are 64
    // hexadecimal digits each, the 32 bytes that this kind of handler uses.
    QTest::newRow("password")
        << fixture("password.pdf",
                   PdfFixture::handmade({catalog, "<< /Type /Pages /Kids [3 0 R] /Count 1 >>", page,
                                         "<< /Filter /Standard /V 1 /R 2 /P -4 /O <" +
                                             QByteArray(64, '7') + "> /U <" + QByteArray(64, 'c') +
                                             "> >>"},
                                        "/Encrypt 4 0 R /ID [<0123456789abcdef0123456789abcdef>"
                                        " <0123456789abcdef0123456789abcdef>]"))
        << Error::Locked;

    QTest::newRow("not a PDF at all")
        << fixture("words.pdf", QByteArray("These are words in a file named as a PDF.\n"))
        << Error::Damaged;
    QTest::newRow("only the header")
        << fixture("header.pdf", QByteArray("%PDF-1.7\n%\xe2\xe3\n")) << Error::Damaged;
    QString body;
    QFile whole(fixture("whole.pdf", bookWithHeads(4, &body)));
    // A PDF keeps its cross-reference data at the end, so the first 600 bytes lose it along with
    // the later objects.
    const QByteArray bytes = whole.open(QIODevice::ReadOnly) ? whole.readAll() : QByteArray();
    QTest::newRow("cut off after its header")
        << fixture("cut.pdf", bytes.left(600)) << Error::Damaged;
    // Nothing writes this file. A path that can't be opened is reported differently from a file
    // that opens but is no PDF.
    QTest::newRow("no such file") << m_dir.filePath("missing.pdf") << Error::Unreadable;
}

void TestPdfBook::faults()
{
    QFETCH(QString, path);
    QFETCH(Error, error);
    QVERIFY(!path.isEmpty());
    const PdfBook::Result result = PdfBook::read(path);
    QCOMPARE(PdfBook::name(result.error), PdfBook::name(error));
    // A failed read gives no text at all, not even a part of it.
    QCOMPARE(result.text, QString());
}

void TestPdfBook::unmappedFonts()
{
    // The same lines in two code pages have different bytes, and the font names neither. The
    // reader has to tell from the letters which one fits.
    for (const char* codec : {"windows-1251", "KOI8-R"}) {
        const QString path = fixture(QStringLiteral("unmapped-%1.pdf").arg(codec),
                                     PdfFixture::unmappedFont(encoded(russianLines, codec)));
        QVERIFY(!path.isEmpty());
        const PdfBook::Result read = PdfBook::read(path);
        QCOMPARE(PdfBook::name(read.error), PdfBook::name(Error::None));
        QCOMPARE(read.text, russianLines.join(u'\n'));
    }
    // A book by others in such fonts: its Russian among code in Latin letters, which no code
    // page makes Russian.
    const QStringList code{"#include <stdio.h>", "int main(void) { return EXIT_SUCCESS; }"};
    // Three Russian lines between two of code. The code has to come through unchanged while the
    // Russian is still recognised.
    QList<QByteArray> mixed{code.at(0).toLatin1()};
    mixed += encoded(russianLines, "windows-1251");
    mixed += code.at(1).toLatin1();
    const QString amongCode = fixture("unmapped-among-code.pdf", PdfFixture::unmappedFont(mixed));
    QVERIFY(!amongCode.isEmpty());
    const PdfBook::Result withCode = PdfBook::read(amongCode);
    QCOMPARE(PdfBook::name(withCode.error), PdfBook::name(Error::None));
    QCOMPARE(withCode.text,
             (QStringList{code.at(0)} + russianLines + QStringList{code.at(1)}).join(u'\n'));

    // Codes of letters that make no Russian in either code page.
    const QString noise =
        fixture("noise.pdf", PdfFixture::unmappedFont({"\xdf\xdf\xdf \xd7\xd7 \xfe\xfe\xfe "
                                                       "\xc6\xc6\xc6 \xdb\xdb \xd9\xd9\xd9 "
                                                       "\xc7\xc7 \xff\xff \xc0\xc0\xc0"}));
    QVERIFY(!noise.isEmpty());
    const PdfBook::Result read = PdfBook::read(noise);
    // The reader reports letters it can't make out and gives no text, where it could have passed
    // on a page of nonsense.
    QCOMPARE(PdfBook::name(read.error), PdfBook::name(Error::HiddenLetters));
    QCOMPARE(read.text, QString());
}

void TestPdfBook::encryptedByQpdf()
{
    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        QSKIP("qpdf is not installed: a PDF encrypted by another program is not tried (the "
              "hand-made password row of faults still is)");
    const QString plain = fixture("to-encrypt.pdf", Pages{{column({"A secret page."})}});
    const QString locked = m_dir.filePath("qpdf-locked.pdf");
    QProcess run;
    // The order is user password, owner password and key length, then input and output after the
    // double dash. PdfBook::read gets no password, so it has to report the file as locked.
    run.start(qpdf, {"--encrypt", "reader", "owner", "256", "--", plain, locked});
    QVERIFY(run.waitForFinished());
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(PdfBook::name(PdfBook::read(locked).error), PdfBook::name(Error::Locked));
}

void TestPdfBook::progressAndCancel()
{
    Pages pages;
    for (int p = 0; p < 5; ++p)
        pages.append({column({PdfFixture::sentence(p)})});
    const QString path = fixture("five.pdf", pages);
    QVERIFY(!path.isEmpty());

    QList<std::pair<int, int>> seen;
    PdfBook::Hooks hooks;
    // Holds a reference to seen, so the list has to outlive the hooks.
    hooks.progress = [&seen](int done, int total) { seen.append({done, total}); };
    const PdfBook::Result whole = PdfBook::read(path, hooks);
    QCOMPARE(whole.error, Error::None);
    // One call for each page, counted from 1, with the total the same throughout.
    QCOMPARE(seen, (QList<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));

    // Needed before the second run: the five entries of the first would make the cancel condition
    // true from the start.
    seen.clear();
    hooks.cancelled = [&seen] { return seen.size() >= 2; };
    const PdfBook::Result cancelled = PdfBook::read(path, hooks);
    QCOMPARE(PdfBook::name(cancelled.error), PdfBook::name(Error::Cancelled));
    QCOMPARE(cancelled.text, QString());
    // The condition becomes true after the second page. Two entries and no third show that reading
    // stopped there, and the pages already read are not returned.
    QCOMPARE(seen.size(), 2);
}

// Each entry at its destination's line, or its page's start; the cache keeps them with the text.
void TestPdfBook::outlineIsTheContents()
{
    const QString path = fixture("outline.pdf", bookWithOutline());
    QVERIFY(!path.isEmpty());
    const PdfBook::Result r = PdfBook::read(path);
    QCOMPARE(PdfBook::name(r.error), PdfBook::name(Error::None));
    QStringList shown;
    // Shows the 12 characters at each entry's offset, so the list below proves the place in the
    // text as well as the title and level.
    for (const PdfBook::ContentsEntry& e : r.contents)
        shown << QStringLiteral("%1|%2|%3").arg(e.level).arg(e.title, r.text.mid(e.offset, 12));
    // Part One and Cycle name a whole page and land on its first line. Cycle has no entries under
    // it, and the item with the missing page is absent.
    QCOMPARE(shown, (QStringList{"0|Part One|Part One beg", "1|Section A|Section A st",
                                 "0|Part Two|Part Two ope", "1|Cycle|Third page w"}));

    // Made by hand, apart from the contents just read. The cache only has to give them back
    // unchanged, so the offset of 40 need not be a line's start.
    const BookText::Contents contents{{0, "Part One", 0}, {1, "Section A", 40}};
    const QString cache = m_dir.filePath("cache");
    const BookIdentity book{1234, QByteArray(32, 'h')};
    QVERIFY(PdfCache::keep(cache, book, r.text, contents));
    const std::optional<PdfCache::Kept> kept = PdfCache::find(cache, book);
    QVERIFY(kept);
    QCOMPARE(kept->text, r.text);
    QCOMPARE(kept->contents, contents);
}

// A page and an outline of `items` items from object 6 on, each the next's sibling or parent.
QByteArray manyItems(int items, bool nested)
{
    const QByteArray content = "BT /F1 12 Tf 60 760 Td (Words.) Tj ET";
    QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R /Outlines 3 0 R >>",
        "<< /Type /Pages /Kids [4 0 R] /Count 1 >>",
        "<< /Type /Outlines /First 6 0 R /Last 6 0 R >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 5 0 R "
        ">> >> /Contents " +
            QByteArray::number(6 + items) + " 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    for (int i = 0; i < items; ++i) {
        // Item i is object 6 + i, so the one after it is 7 + i. The last item gets no link, which
        // ends the chain.
        const QByteArray next = QByteArray::number(7 + i) + " 0 R";
        QByteArray item = "<< /Title (Item " + QByteArray::number(i) + ") /Dest [4 0 R /Fit]";
        if (i + 1 < items)
            item += nested ? " /First " + next + " /Last " + next : " /Next " + next;
        objects.append(item + " >>");
    }
    objects.append("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                   "\nendstream");
    return PdfFixture::handmade(objects);
}

void TestPdfBook::hostileOutlinesAreBounded()
{
    // Twenty siblings beyond the limit. The read succeeds and keeps exactly the permitted number,
    // so a long outline costs entries but not the book.
    const QString many = fixture("many.pdf", manyItems(PdfBook::maxOutlineEntries + 20, false));
    const PdfBook::Result wide = PdfBook::read(many);
    QCOMPARE(PdfBook::name(wide.error), PdfBook::name(Error::None));
    QCOMPARE(wide.contents.size(), PdfBook::maxOutlineEntries);
    // Each of the 50 items is the only child of the one before. The number has to stay above
    // maxOutlineLevel + 1, or the limit would not be reached.
    const QString deep = fixture("deep.pdf", manyItems(50, true));
    const PdfBook::Result nested = PdfBook::read(deep);
    QCOMPARE(PdfBook::name(nested.error), PdfBook::name(Error::None));
    // Levels count from 0, so a deepest level of maxOutlineLevel leaves one entry more than that
    // number.
    QCOMPARE(nested.contents.size(), PdfBook::maxOutlineLevel + 1);
    QCOMPARE(nested.contents.back().level, PdfBook::maxOutlineLevel);
}

QTEST_MAIN(TestPdfBook)
#include "TestPdfBook.moc"
