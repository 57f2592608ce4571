// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFiles.h"
#include "books/BookMarkup.h"
#include "books/BookText.h"
#include "books/HtmlEntities.h"
#include "books/HtmlPart.h"
#include "books/HtmlTextRuns.h"
#include "books/ZipBook.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTest>

using BookText::Format;
using BookText::Problem;
// Makes both enums known to Qt's meta-type system, through which addColumn<Format>,
// addColumn<Problem> and the QFETCH calls of the data tables pass their values.
Q_DECLARE_METATYPE(BookText::Format)
Q_DECLARE_METATYPE(BookText::Problem)

namespace {

// A windows-1251 novel's first page: titles, an epigraph, a stressed word, an empty line and
// a note's number in the main body; the notes body, a picture and the description left out.
const QString novelBody =
    QStringLiteral("<title><p>Глава первая</p></title>\n"
                   "<epigraph><p>Всё течёт.</p><text-author>Гераклит</text-author></epigraph>\n"
                   "<section><p>Привет, <emphasis>мир</emphasis>!</p><empty-line/>"
                   "<image l:href=\"#cover.jpg\"/>"
                   "<p>Второй абзац<a l:href=\"#n1\" type=\"note\">[1]</a>.</p>"
                   "<subtitle>* * *</subtitle></section>");
// Nothing of this part appears in novelText, so a note's text or a picture's base64 that leaks
// into the reading fails every comparison made with it.
const QString novelRest = QStringLiteral(
    "<body name=\"notes\"><section id=\"n1\"><p>Текст сноски</p></section></body>\n"
    "<binary id=\"cover.jpg\" content-type=\"image/jpeg\">/9j/4AAQSkZJRgABAQ==</binary>\n");
// One line for each title, paragraph, text-author and subtitle. The emphasis joins its paragraph
// without a break, the empty-line element adds no blank line, and the anchor of type "note" goes
// with its "[1]", which leaves "Второй абзац." with its full stop.
const QString novelText =
    QStringLiteral("Глава первая\nВсё течёт.\nГераклит\nПривет, мир!\nВторой абзац.\n* * *\n");

// A poem has no p outside its title: its lines are v elements, so the reader must end a line at
// each v and at text-author too.
const QString poemBody =
    QStringLiteral("<section><poem><title><p>Стихи</p></title><stanza><v>Строка один,</v>"
                   "<v>строка два.</v></stanza><text-author>Автор</text-author></poem></section>");
// The stanza and poem elements add no lines of their own; only the title's paragraph, the two
// verses and the author do.
const QString poemText = QStringLiteral("Стихи\nСтрока один,\nстрока два.\nАвтор\n");

// The same book as UTF-8 would hold, turned into UTF-16LE with a byte order mark. It serves both
// the plain reading and the reading in pieces, where a piece may end inside a code unit.
QByteArray utf16Fb2()
{
    // The last character lies beyond the basic plane, so in UTF-16 it takes a surrogate pair: four
    // bytes that a small piece cuts apart.
    QByteArray utf8 = BookFiles::fb2(QStringLiteral("<p>Ünïcode — 𝄞</p>"));
    // The declaration must name the encoding the bytes are really in. The replacement is made on
    // the decoded string, before encoding, since the name could not be found in UTF-16 bytes by a
    // plain search.
    QString xml = QString::fromUtf8(utf8).replace("utf-8", "utf-16");
    // WriteBom puts FF FE in front of the first character; the mark is part of the input and must
    // not come back as text.
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encode(xml);
}

QByteArray chapter(const QString& body)
{
    return BookFiles::xhtml(body);
}

// Three chapters listed one order, read in another; entities, line breaks, a script, a
// picture.
QByteArray epubOf(int version, const QList<BookFiles::Entry>& extra = {})
{
    // Manifest order is c1, c2, c3. One part lies in a subfolder and one href holds an escaped
    // space, so paths have to be resolved and decoded before the parts are found.
    const QList<BookFiles::Part> parts{
        {"c1", "c1.xhtml",
         chapter("<h1>One</h1>\n<p>First&nbsp;part &mdash; &laquo;quoted&raquo;&#160;&amp; "
                 "&#x41;.</p>")},
        {"c2", "text/c2.xhtml",
         chapter("<div>Line<br/>broken <b>here</b><img src=\"p.png\" alt=\"picture\"/></div>"
                 "<script>var x = 1;</script>")},
        {"c3", "c3%20three.xhtml",
         chapter("<ul><li>item   one</li><li>item\n  two</li></ul><table><tr><td>a</td>"
                 "<td>b</td></tr></table>")},
    };
    // The spine's order differs from the manifest's on purpose: a reader that walked the manifest
    // would begin with "One" instead of "Line".
    return BookFiles::epub(parts, {"c2", "c3", "c1"}, version, extra);
}
// Lines follow the spine c2, c3, c1. The br breaks a line, runs of blanks inside an item shrink to
// one space, cells of a table row are parted by a space ("a b"), and U+00A0 stays as it is because
// it is text, not a blank.
const QString epubText = QStringLiteral(
    "Line\nbroken here\nitem one\nitem two\na b\nOne\nFirst\u00A0part — «quoted»\u00A0& A.\n");

// Makes one of two faults in an otherwise good book: "file" leaves c2 in the manifest with no
// contents, "id" makes the spine name c9, which no manifest item carries. The first is reported by
// the file's path, the second by the id.
QByteArray epubWithout(const QString& missing)
{
    QList<BookFiles::Part> parts{{"c1", "c1.xhtml", chapter("<p>One</p>")},
                                 {"c2", "c2.xhtml", chapter("<p>Two</p>")}};
    // A null array stands for a part without a file; the manifest and the spine still name it.
    if (missing == "file")
        parts[1].xhtml = QByteArray();
    return BookFiles::epub(parts, {"c1", missing == "id" ? "c9" : "c2"});
}

QByteArray encryptionXml(const QString& uri)
{
    return QStringLiteral("<?xml version=\"1.0\"?><encryption "
                          "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
                          "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData>"
                          "<enc:EncryptionMethod Algorithm=\"%1\"/><enc:CipherData>"
                          "<enc:CipherReference URI=\"%2\"/></enc:CipherData></enc:EncryptedData>"
                          "</encryption>")
        .arg(uri.endsWith(".otf") ? "http://www.idpf.org/2008/embedding"
                                  : "http://www.w3.org/2001/04/xmlenc#aes128-cbc",
             uri)
        .toUtf8();
}

// An ODT or DOCX whose body's text is `body`.
QByteArray odtOf(const QByteArray& body)
{
    // The body is pasted in as it stands, neither escaped nor balanced. The rows on nesting depend
    // on this: they pass start tags alone and leave them open.
    return BookFiles::zip(
        {{"content.xml",
          "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:"
          "1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
          "<office:text>" +
              body + "</office:text></office:body></office:document-content>"}});
}

// As with odtOf, the archive holds a single entry and the body goes in raw, so callers may pass
// unclosed elements.
QByteArray docxOf(const QByteArray& body)
{
    return BookFiles::zip(
        {{"word/document.xml", "<w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                               "wordprocessingml/2006/main\"><w:body>" +
                                   body + "</w:body></w:document>"}});
}

QByteArray zippedFb2(const QByteArray& fb2, const QString& name = "book.fb2")
{
    return BookFiles::zip({{name, fb2}});
}

// A stored entry with one byte of its data changed: the archive's check sum tells.
QByteArray badChecksum()
{
    // The false keeps the entry uncompressed, so its text stands in the archive byte for byte; in
    // a deflated entry the search for "checked" below would not be able to count on finding it.
    QByteArray zip = BookFiles::zip({{"book.fb2", BookFiles::fb2("<p>checked text</p>"), false}});
    const qsizetype at = zip.indexOf("checked");
    // One letter is swapped for another of the same size, so the offsets, the lengths and the XML
    // stay good and the check sum alone can reveal the change.
    zip[at] = 'C';
    return zip;
}

// Sends the bytes to the reader of the given format without going through a file name, so tests
// name the format themselves. Choosing by name is covered by namesAndFormats and
// readsAFileByItsName.
BookText::Result readBytes(Format format, const QByteArray& bytes)
{
    // The buffer is local and lives until the reader returns; the Result handed back has to stand
    // without it.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    switch (format) {
    // The second argument is the size of the whole input. The test of reading pieces passes 0
    // there and gets the same text, so the result does not hang on it.
    case Format::Fb2: return BookText::readFb2(buffer, bytes.size());
    case Format::ZippedFb2: return BookText::readZippedFb2(buffer);
    // Web pages and Markdown are read from the bytes in memory; the archive formats and FB2 need
    // an open device.
    case Format::Html: return BookText::readHtml(bytes);
    case Format::Markdown: return BookText::readMarkdown(bytes);
    case Format::Docx:
    case Format::Odt: return BookText::readOffice(buffer, format);
    // Epub comes here, and so would Pdf or PlainText, which this helper has no branch for: a row
    // must not use those two.
    default: return BookText::readEpub(buffer);
    }
}

} // namespace

// The archive's own password protection, as its headers' flag tells it.
QByteArray passwordProtected(QByteArray zip)
{
    // In a ZIP the general purpose flags stand 6 bytes into a local file header and 8 bytes into a
    // central directory header, and bit 0 marks an encrypted entry. Both copies are set, so it
    // does not matter which one a reader looks at.
    for (const auto& [signature, flagAt] :
         {std::pair(QByteArray("PK\x03\x04", 4), 6), std::pair(QByteArray("PK\x01\x02", 4), 8)})
        for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4))
            zip[at + flagAt] = char(zip[at + flagAt] | 1);
    // The data itself is left unencrypted: a reader that ignored the flag would find a good book,
    // so PasswordProtected can only come from the flag.
    return zip;
}

// Checks the readers on bytes built in memory, mostly by BookFiles. A slot ending in _data fills
// the table of the slot it is named after, which runs once for each row. The class holds no
// fields, so no row depends on another. Some tests compare with a fixed text, some compare two
// ways of reading the same bytes, and some expect a given problem.
class TestBookText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namesAndFormats_data();
    void namesAndFormats();
    void bookGivesItsText_data();
    void bookGivesItsText();
    void namedReferences_data();
    void namedReferences();
    void entityTableIsWholeAndSorted();
    void fb2TextDoesNotDependOnTheReadingPieces_data();
    void fb2TextDoesNotDependOnTheReadingPieces();
    void faultyMarkupIsReadPastIt_data();
    void faultyMarkupIsReadPastIt();
    void wellFormedPartReadsTheSameAsHtml_data();
    void wellFormedPartReadsTheSameAsHtml();
    void textSetAsideReadsAsTheWhole_data();
    void textSetAsideReadsAsTheWhole();
    void utf8PageReadsAsTheSamePageInUtf16_data();
    void utf8PageReadsAsTheSamePageInUtf16();
    void badBookTellsWhatIsWrong_data();
    void badBookTellsWhatIsWrong();
    void readsAFileByItsName();
    void aConstructPastTheBoundIsRefusedAsItPassesIt();
    void theMarkupsIndentationIsNoText_data();
    void theMarkupsIndentationIsNoText();
};

// The "shown" column is the name without its book extension. Only what belongs to the format comes
// off, so an earlier dot stays: "War.v2.epub" is shown as "War.v2".
void TestBookText::namesAndFormats_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Format>("format");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << "War.txt" << Format::PlainText << "War";
    QTest::newRow("FB2") << "War and Peace.fb2" << Format::Fb2 << "War and Peace";
    QTest::newRow("FB2, capitals") << "WAR.FB2" << Format::Fb2 << "WAR";
    // Two suffixes come off together here: the format is told by ".fb2.zip" as a whole, and
    // "War.fb2" would be a wrong name to show.
    QTest::newRow("zipped FB2") << "War.fb2.zip" << Format::ZippedFb2 << "War";
    QTest::newRow("zipped FB2, mixed case") << "War.Fb2.ZIP" << Format::ZippedFb2 << "War";
    QTest::newRow("EPUB") << "War.v2.epub" << Format::Epub << "War.v2";
    QTest::newRow("PDF") << "Course of Fast Reading.pdf" << Format::Pdf << "Course of Fast Reading";
    QTest::newRow("PDF, capitals") << "REPORT.2026.PDF" << Format::Pdf << "REPORT.2026";
    QTest::newRow("web page") << "War.v2.html" << Format::Html << "War.v2";
    QTest::newRow("web page, short") << "WAR.HTM" << Format::Html << "WAR";
    QTest::newRow("XHTML page") << "War.xhtml" << Format::Html << "War";
    QTest::newRow("Markdown") << "READ.ME.md" << Format::Markdown << "READ.ME";
    QTest::newRow("Markdown, long") << "War.MARKDOWN" << Format::Markdown << "War";
    QTest::newRow("DOCX") << "War.v2.docx" << Format::Docx << "War.v2";
    QTest::newRow("ODT") << "WAR.ODT" << Format::Odt << "WAR";
    // A bare ".zip" is plain text as far as the format goes, yet its extension is still dropped
    // from the shown name.
    QTest::newRow("a zip that is no FB2 is no book") << "War.zip" << Format::PlainText << "War";
}

// isBook has no column of its own because it follows from the format: whatever is not PlainText is
// a book, PDF included.
void TestBookText::namesAndFormats()
{
    QFETCH(QString, name);
    QFETCH(Format, format);
    QFETCH(QString, shown);
    QCOMPARE(BookText::formatOf(name), format);
    QCOMPARE(BookText::isBook(name), format != Format::PlainText);
    QCOMPARE(BookText::shownName(name), shown);
}

// Each row pairs whole file contents with the exact text expected, line breaks included. Where two
// formats treat the same thing differently, the rows state each behaviour, so a change in shared
// code shows which format it touched.
void TestBookText::bookGivesItsText_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Kept in a variable because the same bytes are read plain, zipped, and zipped beside a
    // picture, with the same text expected each time.
    const QByteArray novel = BookFiles::fb2(novelBody, "windows-1251", novelRest);
    QTest::newRow("FB2 declared windows-1251, notes body and binary")
        << Format::Fb2 << novel << novelText;
    QTest::newRow("FB2 in KOI8-R, a poem")
        << Format::Fb2 << BookFiles::fb2(poemBody, "koi8-r") << poemText;
    // References are resolved in paragraph text (&#1055; is U+041F, "П"), while "<raw>" inside
    // CDATA stays literal. The blank before the line's end is kept: only blanks at a line's start
    // count as indentation.
    QTest::newRow("FB2 in UTF-8, references and a CDATA section")
        << Format::Fb2
        << BookFiles::fb2("<p>&lt;a&gt; &amp; &#x2014; &#1055;<![CDATA[ <raw> ]]></p>")
        << QStringLiteral("<a> & — П <raw> \n");
    // The second p has no end tag before it, so the parser must close the first one itself for
    // "day" to begin a new line.
    QTest::newRow("web page: head, scripts, styles and menus left out")
        << Format::Html
        << QByteArray("<!DOCTYPE html><html><head><title>T</title><style>p{}</style></head>"
                      "<body><nav><a href=/>Home</a></nav><h1>Frost</h1><p>and <b>sun</b>"
                      "<script>x()</script><p>day &hearts;</body></html>")
        << QStringLiteral("Frost\nand sun\nday ♥\n");
    // A line break inside a paragraph becomes a space ("code. Still it."), but a code block keeps
    // its own line. The picture leaves nothing, not even the blank after it, and the raw HTML
    // block is dropped.
    QTest::newRow("Markdown: its text without the markup")
        << Format::Markdown
        << QByteArray("# Frost and sun\n\nA *wonderful* day, [a link](http://x.org) and `code`.\n"
                      "Still it.\n\n- first\n- **second**\n\n```\nlet x = 1;\n```\n\n"
                      "![a picture](p.png) after it.\n\n<div>raw</div>\n")
        << QStringLiteral("Frost and sun\nA wonderful day, a link and code. Still it.\nfirst\n"
                          "second\nlet x = 1;\nafter it.\n");
    // Text split over several runs joins without a gap, so "Frost", " and " and "sun" make one
    // line. A tab turns into a space and a break into a new line, and each cell's paragraph is a
    // line.
    QTest::newRow("DOCX: the body's paragraphs; deleted text, field codes and notes left out")
        << Format::Docx
        << BookFiles::zip(
               {{"word/document.xml",
                 "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/"
                 "wordprocessingml/2006/main\"><w:body><w:p><w:r><w:t>Frost</w:t></w:r><w:r>"
                 "<w:t xml:space=\"preserve\"> and </w:t></w:r><w:r><w:t>sun</w:t></w:r>"
                 "<w:r><w:footnoteReference w:id=\"1\"/></w:r></w:p>\n  <w:p><w:r><w:t>a</w:t>"
                 "<w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t></w:r><w:del><w:r><w:delText>gone"
                 "</w:delText></w:r></w:del><w:r><w:instrText>PAGE</w:instrText></w:r></w:p>"
                 "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell 1</w:t></w:r></w:p></w:tc><w:tc><w:p>"
                 "<w:r><w:t>cell 2</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:body></w:document>"},
                {"word/footnotes.xml", "<w:footnotes>a note</w:footnotes>"}})
        << QStringLiteral("Frost and sun\na b\nc\ncell 1\ncell 2\n");
    // A repeated space is spelled out by its count, so c="3" gives three spaces in "and   sun".
    // Notes and comments sit inside the paragraph they belong to, so they must be skipped without
    // ending its line.
    QTest::newRow("ODT: headings, paragraphs, spaces, cells; notes and comments left out")
        << Format::Odt
        << BookFiles::zip(
               {{"content.xml",
                 "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:"
                 "tc:opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:"
                 "xmlns:text:1.0\" xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0"
                 "\"><office:body><office:text><text:h>Frost</text:h><text:p>and<text:s text:c="
                 "\"3\"/>sun<text:note><text:note-body><text:p>a note</text:p></text:note-body>"
                 "</text:note><office:annotation><text:p>a comment</text:p></office:annotation>"
                 "</text:p><text:list><text:list-item><text:p>one<text:tab/>two<text:line-break/>"
                 "three</text:p></text:list-item></text:list><table:table><table:table-row>"
                 "<table:table-cell><text:p>cell</text:p></table:table-cell></table:table-row>"
                 "</table:table></office:text></office:body></office:document-content>"}})
        << QStringLiteral("Frost\nand   sun\none two\nthree\ncell\n");
    // The count does not fit an integer, and one space is read in its place. A count that does fit
    // but is huge is another matter: the two billion row in the bad books gives TooLarge.
    QTest::newRow("ODT with a count of spaces past any number")
        << Format::Odt << odtOf("<text:p>a<text:s text:c=\"99999999999999999999999\"/>b</text:p>")
        << QStringLiteral("a b\n");
    // What the reading shows is what is printed: the markup's indentation is no line of text.
    QTest::newRow("FB2 indented inside its paragraphs")
        << Format::Fb2
        << BookFiles::fb2("\n  <section>\n    <p>\n      First\n      line\n    </p>\n"
                          "    <p>  \t  </p>\n    <p>Second</p>\n  </section>\n")
        << QStringLiteral("First\nline\nSecond\n");
    // In the second paragraph the tab and the blanks make a line with nothing on it, which
    // vanishes along with its break, and "  two" loses its leading blanks. The last paragraph
    // holds a tab alone and gives no line.
    QTest::newRow("DOCX paragraphs of blanks alone")
        << Format::Docx
        << docxOf("<w:p><w:r><w:t>One</w:t></w:r></w:p><w:p><w:r><w:tab/><w:t xml:space="
                  "\"preserve\">   </w:t><w:br/><w:t xml:space=\"preserve\">  two</w:t></w:r>"
                  "</w:p><w:p><w:r><w:t xml:space=\"preserve\">\t</w:t></w:r></w:p>")
        << QStringLiteral("One\ntwo\n");
    // An internal subset is no text: its external entities are never fetched and leave their
    // references out, as a browser does; a plain one is its text.
    QTest::newRow("EPUB part with hostile entities in its internal subset")
        << Format::Epub
        << BookFiles::epub(
               {{"c1", "c1.xhtml",
                 "<?xml version=\"1.0\"?><!DOCTYPE html [\n<!ENTITY % pxe SYSTEM "
                 "\"http://example.org/e.dtd\"> %pxe; <!-- ]> in a comment -->\n<!ENTITY xxe "
                 "SYSTEM \"file:///etc/passwd\"><!ENTITY name \"Vel]>orn\">\n<?pi ]> ?>]>\n"
                 "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a&xxe;b &name; "
                 "&undeclared;c &amp;</p></body></html>"}},
               {"c1"})
        << QStringLiteral("ab Vel]>orn c &\n");
    // The literal is 12 code units long (3 for the start tag, 5 letters, 4 for the end tag), so 24
    // bytes are taken and its terminator is left out. The FF FE mark matches the units' bytes in
    // memory on a little-endian machine.
    QTest::newRow("web page in UTF-16 with its mark")
        << Format::Html
        << QByteArray("\xFF\xFE") +
               QByteArray(reinterpret_cast<const char*>(u"<p>Мороз</p>"), 2 * 12)
        << QStringLiteral("Мороз\n");
    QTest::newRow("FB2 in UTF-16 with a mark")
        << Format::Fb2 << utf16Fb2() << QStringLiteral("Ünïcode — 𝄞\n");
    // Loose text shrinks its blanks, so "Top  link" gets one space and the break before "all"
    // becomes one, while the break inside the paragraph "Para\ngraph" is kept. A paragraph or an
    // empty-line element ends the loose line before it.
    QTest::newRow("FB2 with text outside paragraphs, as converters write it")
        << Format::Fb2
        << BookFiles::fb2("<title>Loose title</title>\n  <section><a l:href=\"#\">Top  link</a>\n"
                          "<p>Para\ngraph</p>\n  &#169; <a l:href=\"#\">Copyright</a> 2023,\n  "
                          "<emphasis>all</emphasis> rights<a l:href=\"#n1\" type=\"note\">1</a>."
                          "\n<empty-line/>&amp; more\n</section>")
        << QStringLiteral("Loose title\nTop link\nPara\ngraph\n© Copyright 2023, all rights."
                          "\n& more\n");
    // The mark must be consumed with the encoding: left in, it would stand as U+FEFF before the
    // text.
    QTest::newRow("FB2 in UTF-8 with a mark")
        << Format::Fb2 << QByteArray("\xEF\xBB\xBF") + BookFiles::fb2("<p>marked</p>")
        << QStringLiteral("marked\n");
    QTest::newRow("zipped FB2") << Format::ZippedFb2 << zippedFb2(novel) << novelText;
    // The book is picked by its ending in either case and at any folder depth shown here:
    // "Book/War.FB2" is found although the picture comes first.
    QTest::newRow("zipped FB2 beside a picture")
        << Format::ZippedFb2
        << BookFiles::zip({{"cover.jpg", "\xFF\xD8\xFF"}, {"Book/War.FB2", novel}}) << novelText;
    QTest::newRow("EPUB 2 with an NCX, spine order unlike the manifest's")
        << Format::Epub << epubOf(2) << epubText;
    QTest::newRow("EPUB 3 with a nav document") << Format::Epub << epubOf(3) << epubText;
    // An encryption.xml is no reason to refuse a book by itself; what counts is whether it names a
    // part that the reading needs.
    QTest::newRow("EPUB whose obfuscated font does not matter")
        << Format::Epub
        << epubOf(3, {{"META-INF/encryption.xml", encryptionXml("OEBPS/fonts/f.otf")}}) << epubText;
    // The false in the fourth field marks the item as outside the linear reading. The spine below
    // names both items, so only that mark can keep "Aside" out.
    QList<BookFiles::Part> withAside{{"c1", "c1.xhtml", chapter("<p>Main</p>")},
                                     {"aside", "aside.xhtml", chapter("<p>Aside</p>"), false}};
    QTest::newRow("EPUB item outside the linear reading left out")
        << Format::Epub << BookFiles::epub(withAside, {"c1", "aside"}) << QStringLiteral("Main\n");
    // One file named by three fragments and one id named twice: each file read once, where
    // the spine first names it.
    const QList<BookFiles::Part> fragments{
        {"o8", "about-manual.xhtml#o8", QByteArray()},
        {"next", "next.xhtml", chapter("<p>Next</p>")},
        {"o1", "about-manual.xhtml#o1", QByteArray()},
        {"whole", "about-manual.xhtml", chapter("<p>About</p>")},
        {"aside", "aside.xhtml", chapter("<p>Aside</p>"), false}};
    // Traced along the spine: "aside" is not linear, "o8" brings in about-manual.xhtml, "next"
    // brings in the second file, and "o1", "whole" and the last "next" name files already read.
    // That gives "About" before "Next", each once.
    QTest::newRow("EPUB spine naming one file by three fragments")
        << Format::Epub
        << BookFiles::epub(fragments, {"aside", "o8", "next", "o1", "whole", "next"})
        << QStringLiteral("About\nNext\n");
}

// The problem is compared before the text, so a book that fails reports why, not merely a
// difference from an empty text.
void TestBookText::bookGivesItsText()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const BookText::Result book = readBytes(format, bytes);
    QCOMPARE(book.problem, Problem::None);
    QCOMPARE(book.text, text);
}

// Names chosen for where a lookup could go wrong: the longest one, characters that need a
// surrogate pair, names standing for two code points, and names that differ in case alone.
void TestBookText::namedReferences_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("text");
    QTest::newRow("alpha") << "&alpha;" << QStringLiteral("\u03B1");
    QTest::newRow("hearts") << "&hearts;" << QStringLiteral("\u2665");
    QTest::newRow("weierp") << "&weierp;" << QStringLiteral("\u2118");
    QTest::newRow("image") << "&image;" << QStringLiteral("\u2111");
    QTest::newRow("real") << "&real;" << QStringLiteral("\u211C");
    QTest::newRow("nbsp") << "&nbsp;" << QStringLiteral("\u00A0");
    QTest::newRow("longest name") << "&CounterClockwiseContourIntegral;"
                                  << QStringLiteral("\u2233");
    // U+1D504 does not fit one QChar, so the expected string is built from UCS-4 and holds two.
    QTest::newRow("beyond the basic plane") << "&Afr;" << QString::fromUcs4(U"\U0001D504", 1);
    QTest::newRow("two code points: fjlig") << "&fjlig;" << QStringLiteral("fj");
    QTest::newRow("two code points: NotEqualTilde")
        << "&NotEqualTilde;" << QStringLiteral("\u2242\u0338");
    QTest::newRow("two code points: bne") << "&bne;" << QStringLiteral("=\u20E5");
    QTest::newRow("two code points: ThickSpace")
        << "&ThickSpace;" << QStringLiteral("\u205F\u200A");
    // Two references side by side, differing in the first letter's case: U+2021 and then U+2020. A
    // lookup that ignored case would give the same sign twice.
    QTest::newRow("case tells names apart") << "&Dagger;&dagger;" << QStringLiteral("\u2021\u2020");
}

// Uses an EPUB part because HTML's names count there; in FB2 the same references are left as
// written, as the faulty markup rows show.
void TestBookText::namedReferences()
{
    QFETCH(QString, reference);
    QFETCH(QString, text);
    // XHTML 1.1, as EPUB 2 parts are: its document type names a DTD that is never read.
    const QByteArray part =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                       "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                       "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">\n"
                       "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>T</title>"
                       "</head><body><p>a%1b</p></body></html>\n")
            .arg(reference)
            .toUtf8();
    const BookText::Result book =
        readBytes(Format::Epub, BookFiles::epub({{"c1", "c1.xhtml", part}}, {"c1"}, 2));
    QCOMPARE(book.problem, Problem::None);
    // The letters on both sides show that the reference alone was replaced: neither a neighbour
    // nor the closing semicolon may be swallowed or left over.
    QCOMPARE(book.text, "a" + text + "b\n");
}

void TestBookText::entityTableIsWholeAndSorted()
{
    // HTML's 2231 names: 2125 with their ';', 106 of them also written without it.
    QCOMPARE(htmlEntityCount, std::size_t(2125));
    // Counts the names that HTML also accepts without their semicolon, to be added to the table's
    // size at the end.
    std::size_t legacy = 0;
    for (std::size_t i = 0; i < htmlEntityCount; ++i) {
        legacy += htmlEntityNames[i].legacy;
        // Strictly less, so the check rejects a name listed twice as well as one out of order.
        if (i > 0)
            QVERIFY(htmlEntityNames[i - 1].name < htmlEntityNames[i].name);
        const std::string_view name = htmlEntityNames[i].name;
        // Each name is looked up again by the public function, so a name that is in the table but
        // cannot be found fails here. The length is passed along because a string_view need not
        // end in a zero byte.
        QCOMPARE(htmlEntity(QByteArrayView(name.data(), qsizetype(name.size()))).data(),
                 htmlEntityNames[i].text);
    }
    // 2125 names with a semicolon and 106 without make 2231.
    QCOMPARE(htmlEntityCount + legacy, std::size_t(2231));
    QVERIFY(htmlEntity("nosuch").empty());
    QVERIFY(htmlEntity("").empty());
    // Names are looked up bare, so the caller has to take the semicolon off first; an unknown or
    // empty name gives an empty result.
    QVERIFY(htmlEntity("amp;").empty());
}

// Every row has something a piece may cut in two: a tag, a reference, a character of several bytes
// or a construct longer than the piece.
void TestBookText::fb2TextDoesNotDependOnTheReadingPieces_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("windows-1251") << BookFiles::fb2(novelBody, "windows-1251", novelRest)
                                  << novelText;
    QTest::newRow("UTF-8") << BookFiles::fb2(poemBody) << poemText;
    QTest::newRow("UTF-16") << utf16Fb2() << QStringLiteral("Ünïcode — 𝄞\n");
    QTest::newRow("text outside paragraphs")
        << BookFiles::fb2("<section>\n  loose &#169; <a>link</a>  text\n<p>p</p> tail &amp;\n"
                          "</section>")
        << QStringLiteral("loose © link text\np\ntail &\n");
    // Telling a fault from a construct that has merely not arrived yet is the hard part here: at
    // the end of a piece, "a <" could still become a tag and "&nbsp" a reference.
    QTest::newRow("faults read past")
        << BookFiles::fb2("<section><p>a < b & c &nbsp; <x@y> 3<4</section><p>d<emphasis>e</p>"
                          "</b><p>AT&T;&amp;&#1055;</p>",
                          "windows-1251")
        << QStringLiteral("a < b & c &nbsp; <x@y> 3<4\nde\nAT&T;&П\n");
    // Each is searched again only as the bytes after it grow: its end must still be found.
    QTest::newRow("long constructs over many pieces")
        << BookFiles::fb2("<section><p>a<!--" + QString(5000, 'c') + "--></p><?pi " +
                          QString(3000, 'p') + "?><p><![CDATA[" + QString(4000, 'd') +
                          "]]></p><p title=\"" + QString(6000, 't') + "\">b</p></section>")
        << QStringLiteral("a\n") + QString(4000, 'd') + QStringLiteral("\nb\n");
}

// Reads the same bytes with several piece sizes and expects one text, so nothing may be decided
// from a piece that ends too early.
void TestBookText::fb2TextDoesNotDependOnTheReadingPieces()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // One byte at a time cuts every tag and every character of several bytes; the odd sizes cut
    // UTF-16 units; 64 and 1000 hold several elements, though the long constructs still outgrow
    // them.
    for (const qint64 piece : {1, 2, 3, 5, 7, 64, 1000}) {
        // A new buffer for each size, because a reading leaves the device's position moved.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        const BookText::Result book = BookText::readFb2(buffer, 0, piece);
        QCOMPARE(book.problem, Problem::None);
        QCOMPARE(book.text, text);
    }
}

// FB2 keeps what is not markup as literal text, while a broken EPUB part goes through an HTML
// parser. The same fault can therefore read differently: &nbsp; stays as typed in FB2 and is
// resolved in EPUB.
void TestBookText::faultyMarkupIsReadPastIt_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // FB2: the fault is read past, as its reader would read it.
    QTest::newRow("FB2 with a bare &")
        << Format::Fb2 << BookFiles::fb2("<p>Tom & Jerry, AT&T; R&D &</p><p>after</p>")
        << QStringLiteral("Tom & Jerry, AT&T; R&D &\nafter\n");
    // Neither an unknown name nor a number without valid digits is dropped: the reader shows the
    // characters as they were typed.
    QTest::newRow("FB2 with a reference XML does not know")
        << Format::Fb2 << BookFiles::fb2("<p>a&nbsp;b &#xZZ; &#;</p>")
        << QStringLiteral("a&nbsp;b &#xZZ; &#;\n");
    // A '<' that does not begin a well-formed tag is text, whether a blank, a digit, a name with
    // '@' in it or another '<' follows.
    QTest::newRow("FB2 with a bare <")
        << Format::Fb2 << BookFiles::fb2("<p>a < b, 3<4, <name@host> and <<</p><p>after</p>")
        << QStringLiteral("a < b, 3<4, <name@host> and <<\nafter\n");
    // An end tag also closes whatever was left open inside it: </p> ends the emphasis and
    // </section> ends the paragraph "three", so the next paragraph starts on its own line.
    QTest::newRow("FB2 with a missing end tag")
        << Format::Fb2
        << BookFiles::fb2(
               "<section><p>one<emphasis>two</p><p>three</section><p>four</p><p>five</body>")
        << QStringLiteral("onetwo\nthree\nfour\nfive\n");
    // Here </p> has already closed the emphasis, so the </emphasis> that follows matches nothing
    // open and is ignored.
    QTest::newRow("FB2 with crossed tags")
        << Format::Fb2 << BookFiles::fb2("<p>text<emphasis>a</p></emphasis><p>b</p>")
        << QStringLiteral("texta\nb\n");
    // 2000 elements are open at once, then 1000 end tags match none of them. A paragraph opened
    // inside another adds no line, so all the letters share one line until </section> closes
    // everything.
    QTest::newRow("FB2 with a thousand tags left open and end tags closing nothing")
        << Format::Fb2
        << BookFiles::fb2("<section>" + QString("<p>a<emphasis>").repeated(1000) +
                          QString("</x>").repeated(1000) + "</section><p>b</p>")
        << QString("a").repeated(1000) + "\nb\n";
    // XML forbids '<' in an attribute's value, so the whole start tag is kept as text. Its </a>
    // then has nothing to close and disappears.
    QTest::newRow("FB2 with a '<' in an attribute's value")
        << Format::Fb2 << BookFiles::fb2("<p>a <a l:href=\"x<y\">link</a> b</p>")
        << QStringLiteral("a <a l:href=\"x<y\">link b\n");
    QTest::newRow("zipped FB2 with an end tag that closes nothing")
        << Format::ZippedFb2 << zippedFb2(BookFiles::fb2("<p>a</b></p><p>b</p>"))
        << QStringLiteral("a\nb\n");

    // EPUB: a part that is not XML is read as a browser reads it, among the good ones.
    const auto withBroken = [](const QByteArray& broken) {
        // Sets the broken part between two good ones: "Before" and "After" in the result prove
        // that the fault stays inside its own part.
        return BookFiles::epub({{"c1", "c1.xhtml", chapter("<p>Before</p>")},
                                {"c2", "c2.xhtml", broken},
                                {"c3", "c3.xhtml", chapter("<p>After</p>")}},
                               {"c1", "c2", "c3"});
    };
    QTest::newRow("EPUB part with an e-mail address in angle brackets")
        << Format::Epub
        << withBroken(chapter("<p>Write to <john@example.org> today.</p><p>Next</p>"))
        << QStringLiteral("Before\nWrite to <john@example.org> today.\nNext\nAfter\n");
    // "&copy 2020" has no semicolon and still gives the sign, because that name is one of those
    // HTML accepts without it. The bare & of "Tom & Jerry" begins no name and stays.
    QTest::newRow("EPUB part with a bare &")
        << Format::Epub << withBroken(chapter("<p>Tom & Jerry &copy 2020 &hearts;</p>"))
        << QStringLiteral("Before\nTom & Jerry \u00A9 2020 \u2665\nAfter\n");
    QTest::newRow("EPUB part with missing end tags")
        << Format::Epub
        << withBroken("<html><head><title>T</title></head><body><p>one<p>two<div>three"
                      "<script>skip</script></body></html>")
        << QStringLiteral("Before\none\ntwo\nthree\nAfter\n");
    QTest::newRow("EPUB part with a bare <")
        << Format::Epub << withBroken(chapter("<p>3 < 4 and 5 <= 6</p>"))
        << QStringLiteral("Before\n3 < 4 and 5 <= 6\nAfter\n");
    // The declared encoding has to hold in the HTML reading too, although the XML reading has
    // failed; taken as UTF-8, the letters would be lost.
    QTest::newRow("EPUB part in windows-1251, broken")
        << Format::Epub
        << withBroken(QByteArray(
               QStringEncoder("windows-1251")
                   .encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1251\"?>"
                                          "<html><body><p>Привет & пока</body></html>"))))
        << QStringLiteral("Before\nПривет & пока\nAfter\n");
    // The XML reading stops at the bare & with "kept" and "a" in hand, and the HTML reading then
    // fails on 12000 nested elements. What was read before the fault is kept in place of an error,
    // and the book goes on with the next part.
    QTest::newRow("EPUB part nested past reading keeps the text before its fault")
        << Format::Epub
        << withBroken(chapter("<p>kept</p><p>a & b</p>" + QString("<div>c").repeated(12000)))
        << QStringLiteral("Before\nkept\na\nAfter\n");
    // An EPUB part falls back to UTF-8 here, while an FB2 with the same declaration is refused
    // with UnknownEncoding.
    QTest::newRow("EPUB part in an encoding no one knows, read as UTF-8")
        << Format::Epub
        << withBroken("<?xml version=\"1.0\" encoding=\"x-no-such\"?><html><body><p>Ünï</p>"
                      "</body></html>")
        << QStringLiteral("Before\nÜnï\nAfter\n");
    // The subset holds a ']' in a comment and a "]>" in a quoted value. Ending it at the first of
    // these would spill the rest of the declaration into the text.
    QTest::newRow("EPUB part with an internal subset and a tag left open, read as HTML")
        << Format::Epub
        << BookFiles::epub({{"c1", "c1.xhtml",
                             "<!DOCTYPE html [ <!ENTITY % pxe SYSTEM \"http://example.org/e\"> "
                             "%pxe; <!-- ] --> <!ENTITY a \"]>\"> ]>\n<html><body><p>open "
                             "<b>left</body></html>"}},
                           {"c1"})
        << QStringLiteral("open left\n");
    // A damaged part counts as read as long as it gives text; the bad books hold the same case
    // with a picture alone, which gives DamagedMarkup.
    QTest::newRow("EPUB whose only part is damaged")
        << Format::Epub
        << BookFiles::epub({{"c1", "c1.xhtml", "<html><body><p>open</body></html>"}}, {"c1"})
        << QStringLiteral("open\n");
}

void TestBookText::faultyMarkupIsReadPastIt()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const BookText::Result book = readBytes(format, bytes);
    QCOMPARE(book.problem, Problem::None);
    QCOMPARE(book.text, text);
}

// These parts are sound XML, so either reader can take them. The rows gather what the two could
// treat differently: references to blanks, pre, empty anchors, skipped elements and encodings.
void TestBookText::wellFormedPartReadsTheSameAsHtml_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::newRow("paragraphs, references, a line break, a script")
        << chapter("<h1>One</h1>\n<p>First&nbsp;part &mdash; &laquo;quoted&raquo;&#160;&amp; "
                   "&#x41;&#32;&#10;end.</p><div>Line<br/>broken <b>here</b><img src=\"p.png\" "
                   "alt=\"picture\"/></div><script>var x = 1;</script>");
    QTest::newRow("lists, a table, blanks")
        << chapter("<ul><li>item   one</li><li>item\n  two</li></ul><table><tr><td>a</td>"
                   "<td>b</td></tr></table>\n  <pre>  kept\n  flowing  </pre>");
    QTest::newRow("sections, an empty anchor, pictures and formulas left out")
        << chapter("<section><h2>Title</h2><p>Text<a id=\"n1\"/> on.</p><svg><text>no</text>"
                   "</svg><math><mi>x</mi></math><blockquote><p>Quote</p></blockquote>"
                   "<nav><ol><li>Entry</li></ol></nav><aside>Aside</aside></section>");
    // The encoding's name is changed in the decoded text before encoding it, so that declaration
    // and bytes agree.
    QTest::newRow("windows-1251") << QByteArray(
        QStringEncoder("windows-1251")
            .encode(QString::fromUtf8(chapter("<p>Глава &#8212; первая</p><p>Вторая</p>"))
                        .replace("utf-8", "windows-1251")));
    // The declaration is not rewritten here as it is in the row before, so the byte order mark has
    // to decide how the bytes are read.
    QTest::newRow("UTF-16 with a mark") << [] {
        QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        return QByteArray(encode(QString::fromUtf8(chapter("<p>Ünïcode — 𝄞</p>"))));
    }();
}

// An EPUB part goes to the HTML reader only when its XML is broken. If the two disagreed on good
// input, one small fault would change the text of the whole part.
void TestBookText::wellFormedPartReadsTheSameAsHtml()
{
    QFETCH(QByteArray, part);
    QString strict;
    XhtmlMarkup xml(strict, BookText::maxTextChars);
    QVERIFY(xml.read(part, true));
    // The XML reader is fed bytes and must be told that the part is over before its text is
    // complete; on the HTML side the read call is enough.
    xml.finishPart();
    QString html;
    XhtmlMarkup tree(html, BookText::maxTextChars);
    QVERIFY(HtmlPart(part).read(tree));
    // Two empty texts would be equal as well, so the comparison means something only once there is
    // text.
    QVERIFY(!strict.trimmed().isEmpty());
    QCOMPARE(html, strict);
}

void TestBookText::textSetAsideReadsAsTheWhole_data()
{
    // Long runs of prose are kept from the parser and put back where their text nodes are read;
    // wherever the tokenizer or the tree builder would treat them otherwise, the text is still
    // the page's own.
    QTest::addColumn<QByteArray>("page");
    // Plain words and single spaces, long enough to be set aside as a run; the test checks that by
    // asking for at least one run.
    const QByteArray prose = "the quick brown fox jumps over the lazy dog again and again";
    // The page is taken by value because replace changes it in place; "%p" marks each spot where
    // the prose goes.
    const auto row = [&](const char* what, QByteArray page) {
        QTest::newRow(what) << page.replace("%p", prose);
    };
    row("paragraphs", "<p>%p</p><p>  %p  </p>\n<div>%p<br>%p</div>");
    row("references before and after", "<p>&amp;%p&copy2023 %p&#x41;%p&nbsp;%p;</p>");
    // The unquoted id ends at the prose's first space, and the following words become attributes
    // of their own. None of that may come back as text.
    row("in attributes", "<p title=\"%p\" class='%p' id=%p>%p</p><img alt=\"x>%p\">");
    // Comments can also end with "--!>", and "<!-->" and "<!--->" are complete comments, so the
    // prose right after those is text again.
    row("in comments", "<p>%p<!-- %p -- %p --!> %p<!--> %p<!---> %p</p>");
    row("in scripts and styles",
        "<p>%p</p><script>var s = \"</p>%p\"; if (a<b) %p</script><style>%p</style><p>%p</p>");
    // After "<!--<script>" the first </script> closes only the inner level, so the prose that
    // follows it is still script and not text.
    row("a script escaped twice", "<script><!--<script>%p</script> %p --></script><p>%p</p>");
    row("in a title and a text area", "<title>%p</title><p>%p<textarea>\n%p</textarea></p>");
    // An end tag whose name runs on into the prose does not close the title; only the later
    // </title> does.
    row("an end tag's name", "<title>%p</title%p></title><p>%p</p>");
    // Text straight inside a table is moved in front of it by the tree builder, so runs come out
    // in another order than they stand in the page. They must be matched to their text nodes, not
    // counted off.
    row("foster parented from a table", "<table>%p<tr><td>%p</td></tr>%p</table><p>%p</p>");
    row("in pre after its line break", "<pre>\n%p\n  %p</pre>");
    // The b and i left open by </p> are opened again for the following text, which splits the
    // prose over more nodes than the source suggests.
    row("formatting reconstructed", "<p><b><i>%p</p>%p<p>%p</b></i>%p</p>");
    // CDATA is text only within foreign content such as SVG; elsewhere in HTML it is a comment.
    row("in SVG with CDATA", "<p>%p<svg><text><![CDATA[%p]]></text></svg>%p</p>");
    row("bare angles and slashes", "<p>%p < %p <%p/ %p </%p> %p</p>");
    row("frameset", "<frameset>%p<frame></frameset>%p");
    row("plaintext", "<p>%p<plaintext>%p</p><p>%p");
    // U+E000 and U+E001 around a number look just like the marks that stand in for a run, so the
    // page's own characters must not be taken for one. The literal is split because "\x8012" would
    // be read as a single escape.
    row("the mark itself in the page", "<p>%p \xEE\x80\x80"
                                       "12\xEE\x80\x81 %p</p>");
    row("an address in angle brackets", "<p>%p <me@example.org> %p</p>");
    row("a mark-like number after a run", "<p>%p</x>2024 %p</p>");
    // Gumbo reads these as U+FFFD.
    row("controls, C1 controls and noncharacters in prose",
        "<p>\x03%p\x1F %p\x7F %p\xC2\x85 %p\xEF\xB7\x90 %p\xEF\xBF\xBE %p\xF0\x9F\xBF\xBF"
        " %p\xF4\x8F\xBF\xBF %p\x0B</p>");
    // Letters of two, three and four bytes between the runs: offsets count bytes, and a run's edge
    // must not fall inside a character.
    row("letters of every width in prose", "<p>%p Мороз и солнце 日本語の文章 𝄞𝄞 %p</p>");
}

void TestBookText::textSetAsideReadsAsTheWhole()
{
    QFETCH(QByteArray, page);
    const HtmlTextRuns runs(page);
    // Makes sure that something really was set aside, or both readings below would take the same
    // path and prove nothing. A page that holds the mark itself is excused.
    QVERIFY(runs.count() > 0 || page.contains("\xEE\x80\x80"));
    QString aside;
    XhtmlMarkup a(aside, BookText::maxTextChars);
    QVERIFY(HtmlPart(page).read(a));
    QString whole;
    XhtmlMarkup w(whole, BookText::maxTextChars);
    // The false turns the setting aside off, so the parser gets the page whole; that reading is
    // the measure for the other.
    QVERIFY(HtmlPart(page, false).read(w));
    QCOMPARE(aside, whole);
}

void TestBookText::utf8PageReadsAsTheSamePageInUtf16_data()
{
    // Valid UTF-8 is handed to the parser as it stands, the rest decoded first: either way the
    // text is the decoder's, bad bytes and all.
    QTest::addColumn<QByteArray>("page");
    // Several literals are split after an escape because a hex escape takes in every hex digit
    // that follows: "\xAF" with "b" after it would no longer be one byte.
    const QList<QPair<const char*, QByteArray>> words{
        {"letters of two, three and four bytes", "Ünïcode — 𝄞 Мороз"},
        {"noncharacters and a C1 control", "a\xEF\xBF\xBE b\xEF\xB7\x90 c\xC2\x85"
                                           "d"},
        {"an overlong slash", "a\xC0\xAF"
                              "b"},
        {"an encoded surrogate", "a\xED\xA0\x80"
                                 "b"},
        {"past U+10FFFF", "a\xF4\x90\x80\x80"
                          "b"},
        {"a sequence cut short", "a\xE2\x82 b"},
        {"a lone continuation byte", "a\x80"
                                     "b"},
        {"a mark inside", "a\xEF\xBB\xBF b"}};
    const QList<QPair<const char*, QByteArray>> forms{
        {"with a mark", "\xEF\xBB\xBF<p>%1</p>"},
        {"declared", "<meta charset=\"utf-8\"><p>%1</p>"},
        {"undeclared", "<p>%1</p>"}};
    // Crosses 8 byte sequences with 3 ways of telling the encoding, which makes 24 rows.
    for (const auto& [what, bytes] : words)
        for (const auto& [how, form] : forms) {
            // Copied for each row, since replace would otherwise fill the shared form's
            // placeholder for good.
            QByteArray page = form;
            QTest::addRow("%s, %s", what, how) << page.replace("%1", bytes);
        }
}

void TestBookText::utf8PageReadsAsTheSamePageInUtf16()
{
    QFETCH(QByteArray, page);
    const BookText::Result utf8 = BookText::readHtml(page);
    QCOMPARE(utf8.problem, Problem::None);
    // Cuts off the mark or the meta element before the paragraph: a charset of utf-8 would
    // contradict the UTF-16 bytes made below.
    QByteArray body = page.mid(page.indexOf("<p>"));
    QStringEncoder encode(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Qt's decoder replaces the bad bytes here, before the page is encoded again, so the UTF-16
    // page is valid and carries the text that the UTF-8 reading has to match.
    const QByteArray inUtf16 = encode(QString::fromUtf8(body));
    const BookText::Result utf16 = BookText::readHtml(inUtf16);
    QCOMPARE(utf16.problem, Problem::None);
    QCOMPARE(utf8.text, utf16.text);
}

// "where" names the part at fault, by its path or, for a spine entry without an item, by its id.
// It is empty when the fault concerns the file as a whole.
void TestBookText::badBookTellsWhatIsWrong_data()
{
    QTest::addColumn<Format>("format");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("where");

    const QByteArray good = BookFiles::fb2("<p>text</p>");
    QTest::newRow("FB2 cut off") << Format::Fb2 << good.left(good.size() - 20)
                                 << Problem::DamagedMarkup << "";
    QTest::newRow("FB2 with text after its end")
        << Format::Fb2 << good + "trailing" << Problem::DamagedMarkup << "";
    QTest::newRow("FB2 in an unknown encoding")
        << Format::Fb2 << QByteArray(good).replace("utf-8", "x-no-such") << Problem::UnknownEncoding
        << "";
    QTest::newRow("XML that is no FictionBook")
        << Format::Fb2 << QByteArray("<?xml version=\"1.0\"?><html><p>a</p></html>")
        << Problem::NotABook << "";
    // The markup is sound and only blanks are found, so this is NoText; an empty file, which has
    // no root element at all, is DamagedMarkup.
    QTest::newRow("FB2 without text")
        << Format::Fb2 << BookFiles::fb2("<section><p> </p><empty-line/></section>")
        << Problem::NoText << "";
    QTest::newRow("empty file") << Format::Fb2 << QByteArray() << Problem::DamagedMarkup << "";
    // A MB of archive that unpacks past the GB a book's text parts may take: blanks between
    // the elements, which cost the reading nothing but the unpacking.
    const QByteArray blanks(1 << 20, ' ');
    // Counts the MB blocks of blanks, one more than the bound holds: a bound of 1 GB gives 1024 +
    // 1 = 1025. The block repeats while the archive is written, so the test never needs the
    // unpacked size in memory at once.
    const qint64 pastTheBound = (ZipBook::maxArchiveBytes >> 20) + 1;
    QTest::newRow("zip bomb FB2") << Format::ZippedFb2
                                  << BookFiles::zip({{"book.fb2", "<FictionBook><body>", true,
                                                      blanks, pastTheBound}})
                                  << Problem::UnpacksTooLarge << "";
    // With two candidates there is no telling which is the book, so the archive is refused as
    // NotABook instead of taking the first.
    QTest::newRow("zip of two FB2s")
        << Format::ZippedFb2 << BookFiles::zip({{"a.fb2", good}, {"b.fb2", good}})
        << Problem::NotABook << "";
    QTest::newRow("zip without an FB2")
        << Format::ZippedFb2 << BookFiles::zip({{"a.txt", "text"}}) << Problem::NotABook << "";
    QTest::newRow("not a zip") << Format::ZippedFb2 << good << Problem::DamagedArchive << "";
    // A ZIP's directory stands at its end, so the first 60 bytes alone cannot be opened as an
    // archive.
    QTest::newRow("zip cut off") << Format::ZippedFb2 << zippedFb2(good).left(60)
                                 << Problem::DamagedArchive << "";
    QTest::newRow("zip whose check sum fails")
        << Format::ZippedFb2 << badChecksum() << Problem::DamagedArchive << "";
    // The archive is whole and the markup in it is not, so the FB2 reader's own problem has to
    // come through the unzipping unchanged.
    QTest::newRow("zipped FB2 cut off")
        << Format::ZippedFb2 << zippedFb2(good.left(good.size() - 20)) << Problem::DamagedMarkup
        << "";

    QTest::newRow("encrypted EPUB")
        << Format::Epub << epubOf(3, {{"META-INF/encryption.xml", encryptionXml("OEBPS/c1.xhtml")}})
        << Problem::Encrypted << "";
    // The archive holds the part as "OEBPS/c1.xhtml"; the name is matched without regard to case,
    // or the encrypted bytes would be read as markup.
    QTest::newRow("encrypted EPUB naming its part in other letters")
        << Format::Epub << epubOf(3, {{"META-INF/encryption.xml", encryptionXml("oebps/C1.XHTML")}})
        << Problem::Encrypted << "";
    QTest::newRow("DOCX without its body")
        << Format::Docx << BookFiles::zip({{"a.xml", "<a/>"}}) << Problem::NotABook << "";
    QTest::newRow("ODT whose body is broken")
        << Format::Odt << BookFiles::zip({{"content.xml", "<office:document-content><text:p>"}})
        << Problem::DamagedMarkup << "content.xml";
    QTest::newRow("zip with a password") << Format::ZippedFb2 << passwordProtected(zippedFb2(good))
                                         << Problem::PasswordProtected << "";
    QTest::newRow("EPUB missing a part's file")
        << Format::Epub << epubWithout("file") << Problem::MissingPart << "OEBPS/c2.xhtml";
    QTest::newRow("EPUB spine naming no item")
        << Format::Epub << epubWithout("id") << Problem::MissingPart << "c9";
    QTest::newRow("EPUB without container.xml")
        << Format::Epub << BookFiles::zip({{"mimetype", "application/epub+zip", false}})
        << Problem::NoPackage << "";
    // The fallback to HTML succeeds but finds no text, so the damage is reported and not NoText,
    // which is kept for the sound book of pictures below.
    QTest::newRow("EPUB whose one part is damaged and holds no text")
        << Format::Epub
        << BookFiles::epub({{"c1", "c1.xhtml", "<html><body><p><img src=\"a.png\"></body></html>"}},
                           {"c1"})
        << Problem::DamagedMarkup << "OEBPS/c1.xhtml";
    QTest::newRow("zip bomb EPUB")
        << Format::Epub
        << BookFiles::epub({{"c1", "c1.xhtml", "<html><body>", true,
                             QStringLiteral("application/xhtml+xml"), blanks, pastTheBound}},
                           {"c1"})
        << Problem::UnpacksTooLarge << "OEBPS/c1.xhtml";
    // 247 bytes that would make 2 GB of spaces: refused before a space is made.
    QTest::newRow("ODT with a count of two billion spaces")
        << Format::Odt << odtOf("<text:p>a<text:s text:c=\"2000000000\"/></text:p>")
        << Problem::TooLarge << "content.xml";
    // maxDepth elements come on top of w:document and w:body, so the nesting passes the bound
    // however it treats the last level.
    QTest::newRow("DOCX nested deeper than any document")
        << Format::Docx << docxOf(QByteArray("<w:r>").repeated(BookText::maxDepth))
        << Problem::TooDeep << "word/document.xml";
    QTest::newRow("ODT nested deeper than any document")
        << Format::Odt << odtOf(QByteArray("<text:span>").repeated(BookText::maxDepth))
        << Problem::TooDeep << "content.xml";
    // FB2 gets 64 times the nesting of the other formats, because end tags missing from a faulty
    // book pile up as open elements: the row with a thousand open paragraphs must still be read.
    QTest::newRow("FB2 nested deeper than its faults pile up")
        << Format::Fb2 << BookFiles::fb2(QString("<section>").repeated(64 * BookText::maxDepth))
        << Problem::TooDeep << "";
    QTest::newRow("EPUB part nested deeper than any document")
        << Format::Epub
        << BookFiles::epub(
               {{"c1", "c1.xhtml", chapter(QString("<div>").repeated(BookText::maxDepth))}}, {"c1"})
        << Problem::TooDeep << "OEBPS/c1.xhtml";
    // The bound holds for the package's own files too, not only for the parts with text.
    QTest::newRow("EPUB package nested deeper than any document")
        << Format::Epub
        << BookFiles::zip({{"META-INF/container.xml",
                            "<container>" + QByteArray("<a>").repeated(BookText::maxDepth)}})
        << Problem::TooDeep << "META-INF/container.xml";
    // The same 12000 elements as in the nested EPUB part, but with no earlier XML reading whose
    // text could be kept, so the page is refused.
    QTest::newRow("web page nested deeper than its parser can take")
        << Format::Html << QByteArray("<div>").repeated(12000) << Problem::TooDeep << "";
    QTest::newRow("EPUB of pictures only")
        << Format::Epub
        << BookFiles::epub({{"c1", "c1.xhtml", chapter("<p><img src=\"a.png\"/></p>")}}, {"c1"})
        << Problem::NoText << "";
    QTest::newRow("EPUB that is no zip")
        << Format::Epub << QByteArray("PK\x03\x04 damaged") << Problem::DamagedArchive << "";
}

void TestBookText::badBookTellsWhatIsWrong()
{
    QFETCH(Format, format);
    QFETCH(QByteArray, bytes);
    QFETCH(Problem, problem);
    QFETCH(QString, where);
    const BookText::Result book = readBytes(format, bytes);
    QCOMPARE(book.problem, problem);
    QCOMPARE(book.where, where);
    // A problem comes with no text at all, even when some had been read, so a caller never gets
    // half a book.
    QVERIFY(book.text.isEmpty());
}

void TestBookText::readsAFileByItsName()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("War.fb2.zip");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(zippedFb2(BookFiles::fb2(poemBody)));
    // Closing writes out what is still buffered; the reading opens the path anew and would
    // otherwise see an incomplete archive.
    file.close();
    QCOMPARE(BookText::read(path).text, poemText);
    QCOMPARE(BookText::read(dir.filePath("missing.epub")).problem, Problem::CannotOpen);
    // chopped(8) takes off ".fb2.zip", so this asks for "War.txt" in the same folder, which was
    // never written.
    QCOMPARE(BookText::read(path.chopped(8) + ".txt").problem, Problem::CannotOpen);
}

// An unfinished comment longer than any book holds: the reading stops where it passes the bound,
// not at the end of the file.
void TestBookText::aConstructPastTheBoundIsRefusedAsItPassesIt()
{
    QByteArray bytes = BookFiles::fb2("<section><p>a</p></section>");
    // 100 MB without a closing "-->", put before the section, so the parser waits for an end that
    // does not come.
    bytes.insert(bytes.indexOf("<section>"), "<!--" + QByteArray(100 << 20, 'c'));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // With pieces of 1 MB the bound can be checked as the comment grows, and the reading may run
    // past it by little.
    const BookText::Result book = BookText::readFb2(buffer, 0, 1 << 20);
    QVERIFY(!book.ok());
    // Less than 70 of the more than 100 MB may have been read. The position is the point of the
    // test: the failure alone would also come from an unfinished comment met at the end of the
    // file.
    QVERIFY(buffer.pos() < 70 << 20);
}

void TestBookText::theMarkupsIndentationIsNoText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("blanks alone") << QStringLiteral(" \t \n\n  ") << QString();
    QTest::newRow("indented lines")
        << QStringLiteral("\n    First\n      second\n") << QStringLiteral("First\nsecond\n");
    // None of these starts a line of its own, not even the carriage return or the Unicode
    // separators: all seven go and "a" is left.
    QTest::newRow("every blank the reading knows, at a line's start")
        << QStringLiteral("\t\r\v\f\u0085\u2028\u2029a\n") << QStringLiteral("a\n");
    // Only blanks at a line's start go: "b " keeps its trailing one, U+00A0 stays before "c", and
    // "  d" becomes "d" without gaining a line break at the end.
    QTest::newRow("blanks inside and at the end kept, a non-breaking space is text")
        << QStringLiteral("a   b \n\u00A0c\n  d") << QStringLiteral("a   b \n\u00A0c\nd");
}

// The reading shows a run of blanks as one space, and a line break as one: what the markup's
// indentation adds is nothing it shows.
void TestBookText::theMarkupsIndentationIsNoText()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    // The string is changed in place, so the fetched input itself is compared afterwards.
    BookText::dropIndentation(text);
    QCOMPARE(text, read);
}

// The readers need no window, so the test runs with a core application and no display.
QTEST_GUILESS_MAIN(TestBookText)
#include "TestBookText.moc"
