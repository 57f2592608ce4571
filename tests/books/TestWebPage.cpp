// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What of a saved web page, an EPUB part and a Kindle book's part is read: the main content a
// page names, without the menus, sidebars and permalink marks of the generators that wrote it;
// and the encoding a page declares, taken as a browser takes it.
#include "BookFiles.h"
#include "books/BookText.h"
#include "books/HtmlEncoding.h"

#include <QBuffer>
#include <QTest>

using BookText::Problem;

namespace {

// A Sphinx page as its classic theme writes it: bars of related pages, the body of role main
// with permalink marks, a sidebar with a contents list and a search box, a footer.
const QByteArray sphinxPage =
    "<!DOCTYPE html><html><head><title>3. Binary packages</title></head><body>"
    "<div class=\"related\" role=\"navigation\"><h3>Navigation</h3><ul><li class=\"right\">"
    "<a href=\"genindex.html\">index</a></li><li class=\"right\"><a href=\"n.html\">next</a> |"
    "</li></ul></div><div class=\"document\"><div class=\"documentwrapper\"><div class=\"body\" "
    "role=\"main\"><section id=\"b\"><h1>3. Binary packages<a class=\"headerlink\" href=\"#b\" "
    "title=\"Permalink to this headline\">\xC2\xB6</a></h1><p>The Debian distribution is based on "
    "dpkg.</p></section></div></div><div class=\"sphinxsidebar\" role=\"navigation\" "
    "aria-label=\"main navigation\"><h3>Table of Contents</h3><ul><li>3.1 Name</li></ul><div "
    "role=\"note\"><h3>This Page</h3><a href=\"_sources/x.rst.txt\">Show Source</a></div><div "
    "id=\"searchbox\" role=\"search\"><h3>Quick search</h3><form class=\"search\"><input "
    "type=\"text\"></form></div></div></div><div class=\"related\" role=\"navigation\"><a "
    "href=\"n.html\">next</a></div><div class=\"footer\" role=\"contentinfo\">&#169; Copyright"
    "</div></body></html>";

// A DocBook chapter as its chunked HTML writes it: a head and a foot of links to the
// chapters beside it, no main content named.
const QByteArray docbookPage =
    "<html><head><title>Chapter 2</title></head><body><div class=\"navheader\"><table width="
    "\"100%\"><tr><th colspan=\"3\" align=\"center\">Chapter 2. Debian package management</th>"
    "</tr><tr><td><a accesskey=\"p\" href=\"ch01.html\">Prev</a> </td><th> </th><td> <a "
    "accesskey=\"n\" href=\"ch03.html\">Next</a></td></tr></table><hr></div><div class=\"chapter\">"
    "<div class=\"titlepage\"><h1 class=\"title\">Chapter 2. Debian package management</h1></div>"
    "<p>Debian is a volunteer organization.</p></div><div class=\"navfooter\"><hr><table><tr><td>"
    "<a href=\"ch01.html\">Prev</a> </td><td><a href=\"index.html\">Home</a></td><td> <a href="
    "\"ch03.html\">Next</a></td></tr><tr><td>Chapter 1. GNU/Linux tutorials </td></tr></table>"
    "</div></body></html>";

BookText::Result epubOfPart(const QByteArray& part)
{
    QBuffer book;
    book.setData(BookFiles::epub({{"c1", "c1.xhtml", part}}, {"c1"}));
    book.open(QIODevice::ReadOnly);
    return BookText::readEpub(book);
}

} // namespace

class TestWebPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageIsReadForItsText_data();
    void pageIsReadForItsText();
    void bookPartsKeepWhatIsTheirs_data();
    void bookPartsKeepWhatIsTheirs();
    void declaredEncodingAsABrowserTakesIt_data();
    void declaredEncodingAsABrowserTakesIt();
};

void TestWebPage::pageIsReadForItsText_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("text");
    QTest::newRow("Sphinx: the body of role main, without its permalink marks")
        << sphinxPage
        << QStringLiteral("3. Binary packages\nThe Debian distribution is based on "
                          "dpkg.\n");
    QTest::newRow("Sphinx without a main: bars, sidebar and marks left out")
        << QByteArray(sphinxPage).replace("role=\"main\"", "")
        << QStringLiteral("3. Binary packages\nThe Debian distribution is based on dpkg.\n"
                          "© Copyright\n");
    QTest::newRow("DocBook: the chapter without its head and foot of links")
        << docbookPage
        << QStringLiteral("Chapter 2. Debian package management\nDebian is a volunteer "
                          "organization.\n");
    QTest::newRow("a main element")
        << QByteArray("<body><header><p>Site</p></header><ul><li>Home</li></ul><main><h1>Title"
                      "</h1><p>Text.</p></main><footer>Contact</footer></body>")
        << QStringLiteral("Title\nText.\n");
    QTest::newRow("a main element hidden is none; the first shown is")
        << QByteArray("<body><main aria-hidden=\"true\">Old</main><p>Side</p><main><p>Text"
                      "</p></main></body>")
        << QStringLiteral("Text\n");
    QTest::newRow("a main inside a menu is not the page's")
        << QByteArray("<body><div role=\"navigation\"><main>Menu</main></div><p>Text</p></body>")
        << QStringLiteral("Text\n");
    QTest::newRow("one article")
        << QByteArray("<body><div class=\"menu\">Home About</div><article><h2>Story</h2><p>It "
                      "began.</p></article><div>Comments</div></body>")
        << QStringLiteral("Story\nIt began.\n");
    QTest::newRow("two articles: the whole body")
        << QByteArray("<body><article><p>One</p></article><article><p>Two</p></article><p>More"
                      "</p></body>")
        << QStringLiteral("One\nTwo\nMore\n");
    QTest::newRow("a main before the articles wins")
        << QByteArray("<body><article>Teaser</article><div role=\"main\"><article><p>A</p>"
                      "</article><article><p>B</p></article></div></body>")
        << QStringLiteral("A\nB\n");
    QTest::newRow("roles navigation, search, complementary; aria-hidden")
        << QByteArray("<body><div role=\"Banner NAVIGATION\">Menu</div><p>A<span aria-hidden="
                      "\"true\">\xE2\x98\x85</span>B<span aria-hidden=\"false\">C</span></p><div "
                      "role=\"search\"><form>Search</form></div><div role=\"complementary\">"
                      "Related</div>"
                      "<nav>Links</nav><p>D</p></body>")
        << QStringLiteral("ABC\nD\n");
    QTest::newRow("a permalink mark of another generator, a link of that class kept not")
        << QByteArray("<body><h2 id=\"x\">Install <a class=\"anchor headerlink\" href=\"#x\">#"
                      "</a></h2><p>Text <a class=\"reference\" href=\"y.html\">link</a>.</p>"
                      "</body>")
        << QStringLiteral("Install\nText link.\n");
    QTest::newRow("a navigation header in another element than div is text")
        << QByteArray("<body><p class=\"navheader\">Kept</p></body>") << QStringLiteral("Kept\n");
}

void TestWebPage::pageIsReadForItsText()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, text);
    const BookText::Result r = BookText::readHtml(page);
    QCOMPARE(r.problem, Problem::None);
    QCOMPARE(r.text, text);
}

// An EPUB's part is a chapter, read whole: its one article is not all of the book, a box of
// role complementary and its own contents list (<nav>) are its text; the generators' chrome
// (Sphinx's hidden bars of related pages) is not. Read strictly when it is XML, by the HTML
// parser when it is not, alike. A Kindle book is one or a few HTML parts: read as pages are,
// but whole.
void TestWebPage::bookPartsKeepWhatIsTheirs_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kindleText");
    QTest::newRow("Sphinx's bars and marks")
        << QByteArray("<div class=\"related\" role=\"navigation\"><h3>Navigation</h3><a href="
                      "\"n.xhtml\">next</a></div><div class=\"body\" role=\"main\"><h1>Title<a "
                      "class=\"headerlink\" href=\"#t\">\xC2\xB6</a></h1><p>Text</p></div>")
        << QStringLiteral("Title\nText\n") << QStringLiteral("Title\nText\n");
    QTest::newRow("one article among the rest")
        << QByteArray("<p>Before</p><article><p>Story</p></article><p>After</p>")
        << QStringLiteral("Before\nStory\nAfter\n") << QStringLiteral("Before\nStory\nAfter\n");
    QTest::newRow("a sidebar box and the chapter's contents")
        << QByteArray("<nav><p>1. Start</p></nav><div role=\"complementary\"><p>Did you know?"
                      "</p></div><p>Text</p><span aria-hidden=\"true\">*</span>")
        << QStringLiteral("1. Start\nDid you know?\nText\n") << QStringLiteral("Text\n");
}

void TestWebPage::bookPartsKeepWhatIsTheirs()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, text);
    QFETCH(QString, kindleText);
    const BookText::Result strict = epubOfPart(BookFiles::xhtml(QString::fromUtf8(body)));
    QCOMPARE(strict.problem, Problem::None);
    QCOMPARE(strict.text, text);
    // The same part made no XML by a bare ampersand at its end.
    const BookText::Result html =
        epubOfPart(BookFiles::xhtml(QString::fromUtf8(body) + QStringLiteral("<p>&</p>")));
    QCOMPARE(html.problem, Problem::None);
    QCOMPARE(html.text, text + QStringLiteral("&\n"));
    const BookText::Result kindle =
        BookText::readKindleHtml("<html><body>" + body + "</body></html>");
    QCOMPARE(kindle.problem, Problem::None);
    QCOMPARE(kindle.text, kindleText);
}

void TestWebPage::declaredEncodingAsABrowserTakesIt_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("UTF-16 by a meta charset is UTF-8")
        << QByteArray("<meta charset=\"utf-16\">") << QByteArray("UTF-8");
    QTest::newRow("UTF-16LE by http-equiv is UTF-8")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-16LE\">")
        << QByteArray("UTF-8");
    QTest::newRow("UTF-16 by an XML declaration in ASCII is UTF-8")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") << QByteArray("UTF-8");
    QTest::newRow("unicodeFFFE, a name of UTF-16BE, is UTF-8")
        << QByteArray("<meta charset=unicodeFFFE>") << QByteArray("UTF-8");
    QTest::newRow("UTF-7 is no declaration")
        << QByteArray("<meta charset=\"UTF-7\">") << QByteArray();
    QTest::newRow("UTF-7 passed over for the next meta")
        << QByteArray("<meta charset=\"utf-7\"><meta http-equiv=\"Content-Type\" content=\"text/"
                      "html; charset=windows-1251\">")
        << QByteArray("windows-1251");
    QTest::newRow("UTF-32, not ASCII in ASCII bytes, is no declaration")
        << QByteArray("<meta charset=\"utf-32\">") << QByteArray();
    QTest::newRow("KOI8-R is taken") << QByteArray("<meta charset=koi8-r>") << QByteArray("koi8-r");
    QTest::newRow("an unknown name stands as it is, read as UTF-8")
        << QByteArray("<meta charset=\"x-no-such\">") << QByteArray("x-no-such");
}

void TestWebPage::declaredEncodingAsABrowserTakesIt()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, name);
    const QByteArray page =
        head + "<html><body><p>\xD0\x9C\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB7 +BB4-</p></body></html>";
    QCOMPARE(HtmlEncoding::name(page), name);
    QCOMPARE(HtmlEncoding::declares(page), !name.isEmpty());
    // Without a declaration the opening decodes the page by the rules of texts; here UTF-8 is
    // what they find. UTF-7 would read "+BB4-" as a letter.
    if (name.isEmpty() || name == "UTF-8" || name == "x-no-such")
        QCOMPARE(BookText::readHtml(page).text, QStringLiteral("Мороз +BB4-\n"));
}

QTEST_GUILESS_MAIN(TestWebPage)
#include "TestWebPage.moc"
