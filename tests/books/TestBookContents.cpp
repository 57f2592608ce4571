// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "books/BookText.h"

#include <QBuffer>
#include <QTest>

using BookText::Contents;
using BookText::ContentsEntry;
using BookText::Format;
// Checks the table of contents that the book readers build beside the text: titles, nesting levels
// and offsets into the text. Small helpers assemble EPUB, DOCX and ODT bytes in memory, readAs
// hands them to the reader for their format, and shown flattens the result into lines that compare
// with a literal list. Two tests skip the readers and call BookText::finished and BookText::tidy
// directly, which pins the clean-up rules apart from parsing. The EPUB rows share one set of
// chapters and one spine, so a change to those texts or ids alters what these rows expect.
Q_DECLARE_METATYPE(BookText::Format)

namespace {

BookText::Result readAs(Format format, const QByteArray& bytes)
{
    // QBuffer wants a pointer to an array it may modify, and the parameter is const. The copy has
    // to outlive the buffer, so it is declared first.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    switch (format) {
    case Format::Fb2: return BookText::readFb2(buffer, bytes.size());
    case Format::Epub: return BookText::readEpub(buffer);
    case Format::Html: return BookText::readHtml(bytes);
    case Format::Markdown: return BookText::readMarkdown(bytes);
    case Format::Docx:
    case Format::Odt: return BookText::readOffice(buffer, format);
    // A format with no reader here ends as a failed result, so a row that names one stops at the
    // r.ok() check instead of comparing an empty list.
    default: return BookText::failed(BookText::Problem::CannotOpen);
    }
}

// The contents as lines "level|title|the text at its offset, as far as the title goes".
QStringList shown(const BookText::Result& r)
{
    QStringList out;
    // The third field is cut from the text to the title's length, so a wrong offset shows up as
    // different words. It equals the title only where the heading's text matches it: "Part Two"
    // over two paragraphs gives "Part\nTwo". The last two values go through one arg call, so a
    // percent sign in a title is not taken for a place marker.
    for (const ContentsEntry& e : r.contents)
        out << QStringLiteral("%1|%2|%3")
                   .arg(e.level)
                   .arg(e.title, r.text.mid(e.offset, e.title.size()));
    return out;
}

// The landmarks list comes before the real one and links to a chapter that exists. A reader that
// took the first nav, or all of them, would add a "Landmark" entry that no row expects.
QByteArray nav(const QString& lists)
{
    return BookFiles::xhtml(
        QStringLiteral(
            "<nav epub:type=\"landmarks\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
            "<ol><li><a href=\"c2.xhtml\">Landmark</a></li></ol></nav>"
            "<nav epub:type=\"toc\" xmlns:epub=\"http://www.idpf.org/2007/ops\">%1</nav>")
            .arg(lists));
}

// The page list after the navMap holds a target labelled 7, which must stay out of the contents:
// only navPoints count.
QByteArray ncx(const QString& points)
{
    return QStringLiteral("<?xml version=\"1.0\"?>\n<ncx "
                          "xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\">"
                          "<navMap>%1</navMap><pageList><pageTarget><navLabel><text>7</text>"
                          "</navLabel><content src=\"c1.xhtml\"/></pageTarget></pageList></ncx>\n")
        .arg(points)
        .toUtf8();
}

QString point(const QString& title, const QString& src, const QString& inner = QString())
{
    // All three values are filled in by one arg call. Sources such as "c3%20three.xhtml" contain
    // "%20", which a later chained arg would read as a place marker and could replace.
    return QStringLiteral("<navPoint><navLabel><text>%1</text></navLabel><content src=\"%2\"/>%3"
                          "</navPoint>")
        .arg(title, src, inner);
}

QByteArray docx(const QString& body, const QByteArray& styles)
{
    const QByteArray w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
    QList<BookFiles::Entry> entries{{"word/document.xml", "<?xml version=\"1.0\"?><w:document " +
                                                              w + "><w:body>" + body.toUtf8() +
                                                              "</w:body></w:document>"}};
    // A null array leaves the styles part out of the archive altogether, while an empty but
    // non-null one would still write it. The row without styles passes {} to get the first case.
    if (!styles.isNull())
        entries.append({"word/styles.xml", "<w:styles " + w + ">" + styles + "</w:styles>"});
    return BookFiles::zip(entries);
}

// Both values go into the markup unescaped, so properties can carry elements and text must be
// valid XML as it stands. The template takes properties first, the reverse of the parameter order.
QString paragraph(const QString& text, const QString& properties = QString())
{
    return QStringLiteral("<w:p><w:pPr>%1</w:pPr><w:r><w:t xml:space=\"preserve\">%2</w:t></w:r>"
                          "</w:p>")
        .arg(properties, text);
}

// The value is a style's id, not its name: "berschrift1" is a heading only because the styles part
// names it "heading 1".
QString styled(const QString& text, const QString& style)
{
    return paragraph(text, QStringLiteral("<w:pStyle w:val=\"%1\"/>").arg(style));
}

QByteArray odt(const QString& body)
{
    return BookFiles::zip(
        {{"content.xml",
          "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:"
          "1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
          "<office:text>" +
              body.toUtf8() + "</office:text></office:body></office:document-content>"}});
}

// Two chapters, the first with sections, marked by ids on headings and on a word mid-line.
const QList<BookFiles::Part> chapters{
    {"c1", "text/c1.xhtml",
     BookFiles::xhtml("\n  <h1 id=\"one\">Part One</h1>\n  <p>Intro text.</p>\n"
                      "  <h2 id=\"s1\">Section A</h2>\n    <p>Alpha words.</p>\n"
                      "  <p>Then <span id=\"mid\">Middle</span> here.</p>\n"
                      "  <h2 id=\"s%20b\">Section B</h2><p>Beta.</p>")},
    {"c2", "c2.xhtml", BookFiles::xhtml("<h1>Part Two</h1><p>Second.</p>")},
    {"c3", "c3 three.xhtml", BookFiles::xhtml("<p>Third part's words.</p>")},
    {"notes", "notes.xhtml", BookFiles::xhtml("<p>Notes.</p>"), false},
};
// This order decides which offsets count as going back: a link to c1 after one to c2 is dropped.
// The notes part is listed too, but it is the one part given false, and the EPUB rows that link to
// it expect no entry.
const QStringList spine{"c1", "c2", "c3", "notes"};

} // namespace

// QTest calls the slot ending in _data first, then runs its namesake once for each row. The
// pairing is by name alone, so both must be renamed together.
class TestBookContents : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void offsetsFollowTheTextThroughItsIndentation();
    void contentsAreTidied_data();
    void contentsAreTidied();
    void eachFormatGivesItsContents_data();
    void eachFormatGivesItsContents();
    void hostileContentsAreBounded_data();
    void hostileContentsAreBounded();
};

void TestBookContents::offsetsFollowTheTextThroughItsIndentation()
{
    BookText::Result r;
    r.text = QStringLiteral("  One\n\n   \n\tTwo three\n  \nFour\n \n");
    // Offsets into the raw text, with the word each should lead to afterwards. 6 is an empty line
    // and 11 a tab, and both move on to "Two", at 4 in the finished text; 16, inside the line,
    // becomes 8.
    const QList<std::pair<qint64, QString>> at{{0, "One"},   {2, "One"},    {6, "Two"},
                                               {11, "Two"},  {16, "three"}, {22, "Four"},
                                               {25, "Four"}, {31, ""}};
    // The last entry gets the title "end" because a blank title would be dropped for its own sake,
    // and the test would then say nothing about the offset.
    for (const auto& [offset, word] : at)
        r.contents.append({0, word.isEmpty() ? QStringLiteral("end") : word, offset});
    r = BookText::finished(std::move(r));
    QCOMPARE(r.text, QStringLiteral("One\nTwo three\nFour\n"));
    // The last pointed past the text: it goes.
    QCOMPARE(r.contents.size(), at.size() - 1);
    // Pairs such as 0 and 2 end at the same offset and both stay, so equal offsets do not count as
    // going back.
    for (qsizetype i = 0; i < r.contents.size(); ++i)
        QVERIFY2(r.text.mid(r.contents[i].offset).startsWith(at[i].second),
                 qPrintable(r.contents[i].title));
}

void TestBookContents::contentsAreTidied_data()
{
    QTest::addColumn<Contents>("given");
    QTest::addColumn<Contents>("tidied");
    const QString longTitle(2 * BookText::maxTitleChars, u'x');
    // Levels follow the nesting, not the numbers: 5 lies under 2 and becomes 1, 3 is still deeper
    // than 2 and is also 1, and the second 2 returns to 0.
    QTest::newRow("levels start at 0, no gaps")
        << Contents{{2, "A", 0}, {5, "B", 1}, {3, "C", 2}, {2, "D", 3}}
        << Contents{{0, "A", 0}, {1, "B", 1}, {1, "C", 2}, {0, "D", 3}};
    // The text is taken as 100 characters long. C at 2 goes because B already stands at 5; D at 99
    // is the last offset that fits, and E at 100 is out.
    QTest::newRow("no title, going back, past the end")
        << Contents{{0, "  ", 0}, {0, "B", 5}, {0, "C", 2}, {0, "D", 99}, {0, "E", 100}}
        << Contents{{0, "B", 5}, {0, "D", 99}};
    // The ellipsis is added after the cut, so a shortened title is one character longer than
    // maxTitleChars.
    QTest::newRow("titles on one line, cut")
        << Contents{{0, " Chapter\n\tone ", 0}, {0, longTitle, 1}}
        << Contents{{0, "Chapter one", 0}, {0, QString(BookText::maxTitleChars, u'x') + u'…', 1}};
    Contents deep;
    Contents capped;
    // Each entry is one level deeper than the last. Those beyond the cap keep their title and
    // offset and are only flattened to maxContentsLevel.
    for (int i = 0; i < 20; ++i) {
        deep.append({i, QString::number(i), i});
        capped.append({std::min(i, BookText::maxContentsLevel), QString::number(i), i});
    }
    QTest::newRow("levels capped") << deep << capped;
}

void TestBookContents::contentsAreTidied()
{
    QFETCH(Contents, given);
    QFETCH(Contents, tidied);
    BookText::tidy(given, 100);
    QCOMPARE(given, tidied);
}

void TestBookContents::eachFormatGivesItsContents_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("contents");

    const QStringList epubContents{"0|Part One|Part One", "1|Section A|Section A",
                                   "2|Middle|Middle",     "1|Section B|Section B",
                                   "0|Part Two|Part Two", "0|Third|Third"};
    QStringList navContents = epubContents;
    // "Heading only" has no link of its own and takes the offset of its first child, the start of
    // c2. Its 12 characters therefore show "Part Two", a line break and "Sec". The child, moved to
    // index 5 by the insertion, drops to level 1.
    navContents.insert(4, "0|Heading only|Part Two\nSec");
    navContents[5] = "1|Part Two|Part Two";
    QTest::newRow("EPUB 3 navigation")
        << Format::Epub
        << BookFiles::epub(
               chapters, spine, 3, {},
               nav("<h2>Contents</h2><ol><li><a href=\"text/c1.xhtml#one\">Part <b>One</b></a>"
                   "<ol><li><a href=\"text/c1.xhtml#s1\">Section A</a><ol><li>"
                   "<a href=\"text/c1.xhtml#mid\">Middle</a></li></ol></li>"
                   "<li><a href=\"text/c1.xhtml#s%2520b\">Section B</a></li></ol></li>"
                   "<li><span>Heading only</span><ol><li><a href=\"c2.xhtml\">Part Two</a>"
                   "</li></ol></li><li><a href=\"c3%20three.xhtml\">Third</a></li>"
                   "<li><a href=\"notes.xhtml\">Notes</a></li></ol>"))
        << navContents;
    // The id in the chapter is literally "s%20b", so its reference is written "s%2520b" and must
    // be decoded exactly once. Decoding twice would give "s b", match no element and fall back to
    // the part's start. "Nowhere" names a part the book lacks and is dropped.
    QTest::newRow("EPUB 2 NCX")
        << Format::Epub
        << BookFiles::epub(chapters, spine, 2, {},
                           ncx(point("Part One", "text/c1.xhtml#one",
                                     point("Section A", "text/c1.xhtml#s1",
                                           point("Middle", "text/c1.xhtml#mid")) +
                                         point("Section B", "text/c1.xhtml#s%2520b")) +
                               point("Part Two", "c2.xhtml") + point("Third", "c3%20three.xhtml") +
                               point("Nowhere", "missing.xhtml#x") + point("Notes", "notes.xhtml")))
        << epubContents;
    // A fragment no element has points at its part's start; one out of order goes.
    QTest::newRow("EPUB unknown fragment, out of order")
        << Format::Epub
        << BookFiles::epub(chapters, spine, 2, {},
                           ncx(point("Part Two", "c2.xhtml") + point("Part One", "text/c1.xhtml") +
                               point("Third", "c3%20three.xhtml#nothing")))
        << QStringList{"0|Part Two|Part Two", "0|Third|Third"};
    // A maker wrote the references from the wrong folder: the part of that file name is meant,
    // when no other part has it.
    QTest::newRow("EPUB references from the wrong folder")
        << Format::Epub
        << BookFiles::epub(
               chapters, spine, 2, {},
               ncx(point("Part One", "c1.xhtml#one", point("Section A", "../c1.xhtml#s1")) +
                   point("Part Two", "text/c2.xhtml") + point("Nowhere", "text/c4.xhtml")))
        << QStringList{"0|Part One|Part One", "1|Section A|Section A", "0|Part Two|Part Two"};
    // The table breaks off inside a tag. Only the contents are lost: the test still requires the
    // book itself to read.
    QTest::newRow("EPUB table no XML")
        << Format::Epub << BookFiles::epub(chapters, spine, 3, {}, "<html><nav><ol><li><a")
        << QStringList{};

    // The titles of the book, the poem and the notes body give no entries. The untitled section
    // gives none either but still counts as a level, so "Deep" inside it is at 2, not 1.
    QTest::newRow("FB2 sections")
        << Format::Fb2
        << BookFiles::fb2(
               "<title><p>The Book</p></title>"
               "<section><title><p>Chapter 1</p></title><p>First words.</p>"
               "<poem><title><p>A poem</p></title><stanza><v>Line</v></stanza></poem></section>"
               "<section><title><p>Part</p>\n  <p>Two</p></title>"
               "<section><title><p>Chapter 2</p></title><p>Second.</p></section>"
               "<section><p>Untitled</p><section><title><p>Deep</p></title></section></section>"
               "</section>",
               "utf-8", "<body name=\"notes\"><section><title><p>Note</p></title></section></body>")
        << QStringList{"0|Chapter 1|Chapter 1", "0|Part Two|Part\nTwo", "1|Chapter 2|Chapter 2",
                       "2|Deep|Deep"};
    // The heading inside nav is skipped and so is the h4, while h3 is still listed.
    QTest::newRow("HTML headings")
        << Format::Html
        << QByteArray("<html><body><nav><h2>Menu</h2></nav><h1>Title</h1><p>x</p>"
                      "<h2>First <i>part</i></h2><h4>Small</h4><h3>Detail</h3><h2>Second</h2>"
                      "</body></html>")
        << QStringList{"0|Title|Title", "1|First part|First part", "2|Detail|Detail",
                       "1|Second|Second"};
    // An h3 with nothing above it starts at 0. The h2 that follows is higher but cannot go below
    // 0, and the next h3 then nests under it at 1.
    QTest::newRow("HTML h3 and h2 only")
        << Format::Html << QByteArray("<p>Intro</p><h3>Aside</h3><h2>One</h2><h3>Sub</h3>")
        << QStringList{"0|Aside|Aside", "0|One|One", "1|Sub|Sub"};

    // Covers closing hashes, an indented heading, an underlined one and a hash line inside a code
    // fence, which is no heading. Unlike in HTML, a fourth-level heading is listed; "Deep" comes
    // right after a level 1 entry, so it closes up to 2.
    QTest::newRow("Markdown headings")
        << Format::Markdown
        << QByteArray("Intro words.\n\n# Part *One*\n\nText.\n\n  ## Section A ##\n\n"
                      "Setext\n------\n\n```\n# not a heading\n```\n\n#### Deep\n\n# Two\n")
        << QStringList{"0|Part One|Part One", "1|Section A|Section A", "1|Setext|Setext",
                       "2|Deep|Deep", "0|Two|Two"};
    // Word's own styles are named "heading N" by ids of any language; pandoc's ids are the
    // English names.
    const QByteArray styles =
        "<w:style w:type=\"paragraph\" w:styleId=\"berschrift1\"><w:name w:val=\"heading 1\"/>"
        "</w:style><w:style w:type=\"paragraph\" w:styleId=\"Custom\"><w:name w:val=\"Mine\"/>"
        "<w:pPr><w:outlineLvl w:val=\"1\"/></w:pPr></w:style><w:style w:type=\"character\" "
        "w:styleId=\"Heading1Char\"><w:name w:val=\"heading 1 Char\"/></w:style>"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading3\"><w:name w:val=\"heading 3\"/>"
        "</w:style>";
    // Outline levels count from 0, so a value of 1 gives level 1, whether it comes from the style
    // or the paragraph itself; 9 marks body text. "Heading1Char" is a character style and makes no
    // heading despite its name.
    QTest::newRow("DOCX heading styles and levels")
        << Format::Docx
        << docx(paragraph("Intro") + styled("Chapter One", "berschrift1") + paragraph("Text") +
                    styled("Section", "Custom") + styled("Subsection", "Heading3") +
                    paragraph("Own level", "<w:outlineLvl w:val=\"1\"/>") +
                    paragraph("Body level", "<w:outlineLvl w:val=\"9\"/>") +
                    styled("Not a heading", "Heading1Char") + styled("Chapter Two", "berschrift1"),
                styles)
        << QStringList{"0|Chapter One|Chapter One", "1|Section|Section", "2|Subsection|Subsection",
                       "1|Own level|Own level", "0|Chapter Two|Chapter Two"};
    // With no styles to look up, the id itself decides. "Heading2" is alone and so moves up to 0,
    // while "Heading10" must not pass as a heading just because it begins with "Heading1".
    QTest::newRow("DOCX without styles")
        << Format::Docx
        << docx(paragraph("Intro") + styled("Heading", "Heading2") + styled("Other", "Heading10"),
                {})
        << QStringList{"0|Heading|Heading"};
    // A heading inside a list counts like any other. One without a level is taken as top level, so
    // the level 3 heading after it closes up to 1.
    QTest::newRow("ODT headings")
        << Format::Odt
        << odt("<text:p>Intro</text:p><text:h text:outline-level=\"1\">Part <text:span>One"
               "</text:span></text:h><text:p>x</text:p><text:list><text:list-item>"
               "<text:h text:outline-level=\"2\">Listed</text:h></text:list-item></text:list>"
               "<text:h>No level</text:h><text:h text:outline-level=\"3\">Third</text:h>")
        << QStringList{"0|Part One|Part One", "1|Listed|Listed", "0|No level|No level",
                       "1|Third|Third"};
}

void TestBookContents::eachFormatGivesItsContents()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, contents);
    const BookText::Result r = readAs(format, bytes);
    QVERIFY(r.ok());
    QCOMPARE(shown(r), contents);
}

void TestBookContents::hostileContentsAreBounded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // QTest checks the type of each streamed value against its column, hence the qsizetype cast on
    // the count in the last row.
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<int>("deepest");
    QString many;
    // All the points share one target. Equal offsets are kept, so nothing but the cap on entries
    // can shorten this list.
    for (int i = 0; i < BookText::maxContentsEntries + 50; ++i)
        many += point(QString::number(i), "text/c1.xhtml#s1");
    QTest::newRow("too many") << BookFiles::epub(chapters, spine, 2, {}, ncx(many))
                              << BookText::maxContentsEntries << 0;
    // Built from the inside out: "Bottom" is the innermost point and 2999 the outermost, so
    // reading from the top reaches the depth limit long before "Bottom".
    QString deep = point("Bottom", "text/c1.xhtml#s1");
    for (int i = 0; i < 3000; ++i)
        deep = point(QString::number(i), "text/c1.xhtml#one", deep);
    // Past the depth the markup is read to the table stops; the book still reads.
    QTest::newRow("too deep") << BookFiles::epub(chapters, spine, 2, {}, ncx(deep))
                              << qsizetype(BookText::maxDepth - 4) << BookText::maxContentsLevel;
}

void TestBookContents::hostileContentsAreBounded()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qsizetype, entries);
    QFETCH(int, deepest);
    const BookText::Result r = readAs(Format::Epub, bytes);
    QVERIFY(r.ok());
    // Compared before the levels, since an empty list would also give a deepest level of 0.
    QCOMPARE(r.contents.size(), entries);
    int seen = 0;
    for (const ContentsEntry& e : r.contents)
        seen = std::max(seen, e.level);
    QCOMPARE(seen, deepest);
}

// The readers are run without a GUI application. The moc output is included below because the
// Q_OBJECT class is declared in a source file rather than a header.
QTEST_GUILESS_MAIN(TestBookContents)
#include "TestBookContents.moc"
