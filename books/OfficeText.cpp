// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/OfficeText.h"

#include "books/ZipBook.h"

#include <QXmlStreamReader>

namespace {

// Elements are matched by namespace and local name, since each document may choose its own
// prefixes.
constexpr QStringView wordNs = u"http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr QStringView textNs = u"urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr QStringView officeNs = u"urn:oasis:names:tc:opendocument:xmlns:office:1.0";

// Blanks before the break are dropped, and no break is added at the start of the text or after
// another, so empty paragraphs leave no empty lines: "a  " becomes "a\n" and stays so when called
// again.
void lineEnd(QString& text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    if (!text.isEmpty() && !text.endsWith(u'\n'))
        text += u'\n';
}

} // namespace

const char* OfficeText::bodyPart(Kind kind)
{
    return kind == Kind::Docx ? "word/document.xml" : "content.xml";
}

// Walks the tokens once, adding text only while inText is above zero and skipped is zero.
std::optional<QString> OfficeText::read(QByteArrayView xml, Kind kind, qint64 maxChars)
{
    QXmlStreamReader r(xml.toByteArray());
    QString text;
    int skipped = 0; // inside what is no body text: a note, a comment, deleted text, a field code
    int inText = 0;  // inside what holds text: a DOCX's w:t runs, an ODT's paragraphs
    const bool docx = kind == Kind::Docx;
    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView ns = r.namespaceUri();
            const QStringView name = r.name();
            // While something is skipped, each start tag adds one and each end tag takes one off,
            // whatever its name. A note holding one paragraph counts 1, 2, 1, 0, and text is taken
            // again after the note's own end.
            if (skipped > 0) {
                ++skipped;
                continue;
            }
            if (docx && ns == wordNs) {
                if (name == u"t")
                    ++inText;
                else if (name == u"del" || name == u"instrText" || name == u"delText" ||
                         name == u"footnoteReference" || name == u"commentReference")
                    skipped = 1;
                else if (name == u"tab")
                    text += u' ';
                else if (name == u"br" || name == u"cr")
                    text += u'\n';
            } else if (!docx && ns == textNs) {
                // For a text:s, a count that is missing or no number converts to 0 and is raised
                // to 1, so it gives one blank; a count of 3 gives three.
                if (name == u"p" || name == u"h")
                    ++inText;
                else if (name == u"note" || name == u"tracked-changes")
                    skipped = 1;
                else if (name == u"s")
                    text += QString(
                        std::max(
                            1,
                            r.attributes().value(textNs.toString(), QStringLiteral("c")).toInt()),
                        u' ');
                else if (name == u"tab")
                    text += u' ';
                else if (name == u"line-break")
                    text += u'\n';
            } else if (!docx && ns == officeNs && name == u"annotation") {
                skipped = 1;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (skipped > 0) {
                --skipped;
                continue;
            }
            const QStringView name = r.name();
            const QStringView ns = r.namespaceUri();
            if (docx && ns == wordNs && name == u"t")
                --inText;
            // A paragraph, heading or list item ends its line; a table's cells are paragraphs.
            if ((docx && ns == wordNs && name == u"p") ||
                (!docx && ns == textNs && (name == u"p" || name == u"h"))) {
                // Only an ODT's paragraphs and headings were counted in at their start; a DOCX
                // counts its w:t runs, which have already closed by here.
                if (!docx)
                    --inText;
                lineEnd(text);
            }
        } else if (token == QXmlStreamReader::Characters && skipped == 0 && inText > 0) {
            // A DOCX run keeps its blanks as written, and the white space between its elements
            // falls outside w:t. In an ODT "a \n b" becomes "a b", and blanks at the start of a
            // line are dropped.
            if (docx) {
                text += r.text();
            } else {
                // ODF collapses white space in a paragraph; more than one blank is a text:s.
                for (const QChar c : r.text())
                    if (!c.isSpace())
                        text += c;
                    else if (!text.isEmpty() && !text.endsWith(u' ') && !text.endsWith(u'\n'))
                        text += u' ';
            }
        }
        if (text.size() > maxChars)
            return std::nullopt;
    }
    // The loop ends at an error just as at the end of the document, so only this test tells them
    // apart; text gathered before the error is thrown away.
    if (r.hasError())
        return std::nullopt;
    lineEnd(text);
    return text;
}

namespace BookText {

// An office document's body is its markup and text together: a long book's, not more.
constexpr qint64 maxOfficeBodyBytes = 512 * 1024 * 1024;

// Any format but Docx is read as an ODT, so the caller must have settled the format before.
Result readOffice(QIODevice& device, Format format)
{
    ZipBook zip(device);
    if (!zip.open())
        return failed(Problem::DamagedArchive);
    const OfficeText::Kind kind =
        format == Format::Docx ? OfficeText::Kind::Docx : OfficeText::Kind::Odt;
    const QString body = QString::fromLatin1(OfficeText::bodyPart(kind));
    QByteArray xml;
    const ZipBook::Read read = zip.readAll(body, xml, maxOfficeBodyBytes);
    // An archive that opens but lacks the body part is some other kind of file. Other failures to
    // read the part are reported along with its name.
    if (read == ZipBook::Read::Missing)
        return failed(Problem::NotABook);
    if (read != ZipBook::Read::Ok)
        return failed(problemOf(read), body);
    std::optional<QString> text = OfficeText::read(xml, kind, maxTextChars);
    if (!text)
        return failed(Problem::DamagedMarkup, body);
    Result r;
    r.text = std::move(*text);
    return finished(std::move(r));
}

} // namespace BookText
