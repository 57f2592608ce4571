// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/OfficeText.h"

#include "books/ZipBook.h"

#include <algorithm>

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

// A style no styles part names: Word's own id for its English "heading N".
int headingOfId(QStringView id, int otherwise)
{
    if (id.size() == 8 && id.startsWith(u"Heading", Qt::CaseInsensitive) && id[7] >= u'1' &&
        id[7] <= u'9')
        return id[7].unicode() - u'1';
    return otherwise;
}

} // namespace

namespace OfficeText {

const char* bodyPart(Kind kind)
{
    return kind == Kind::Docx ? "word/document.xml" : "content.xml";
}

Reader::Reader(Kind kind, QString& out, qint64 maxChars)
    : m_text(out), m_maxChars(maxChars), m_docx(kind == Kind::Docx)
{
}

bool Reader::stop(BookText::Problem problem)
{
    m_problem = problem;
    return false;
}

bool Reader::read(QByteArrayView piece, bool last)
{
    if (m_problem != BookText::Problem::None)
        return false;
    // Qt's reader tells bytes bad in their encoding where it decodes them, in what it was given
    // at once: it is given the body in blocks at the same places however the pieces fall, so the
    // reading never depends on them.
    constexpr qsizetype block = 64 * 1024;
    m_pending.append(piece);
    qsizetype used = 0;
    while (!m_ended && (m_pending.size() - used >= block || (last && used < m_pending.size()))) {
        const qsizetype size = std::min(block, m_pending.size() - used);
        m_xml.addData(m_pending.sliced(used, size));
        used += size;
        // The body is whole once its root has closed: what follows is not read.
        while (!m_ended && !m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.hasError())
                break;
            if (!token())
                return false;
        }
        if (!m_ended && m_xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return stop(BookText::Problem::DamagedMarkup);
    }
    m_pending.remove(0, used);
    if (m_ended)
        m_pending.clear();
    if (!last)
        return true;
    if (!m_ended)
        return stop(BookText::Problem::DamagedMarkup);
    lineEnd(m_text);
    return true;
}

bool Reader::token()
{
    QXmlStreamReader& r = m_xml;
    const QXmlStreamReader::TokenType type = r.tokenType();
    if (type == QXmlStreamReader::StartElement) {
        // The reader keeps every open element: a document nested a million deep would cost
        // some sixty times its size.
        if (++m_depth > BookText::maxDepth)
            return stop(BookText::Problem::TooDeep);
        if (m_skipped > 0) {
            ++m_skipped;
            return true;
        }
        const QStringView ns = r.namespaceUri();
        const QStringView name = r.name();
        if (m_contents && ns == (m_docx ? wordNs : textNs))
            headingStart(name);
        if (m_docx && ns == wordNs) {
            if (name == u"t")
                ++m_inText;
            else if (name == u"del" || name == u"instrText" || name == u"delText" ||
                     name == u"footnoteReference" || name == u"commentReference")
                m_skipped = 1;
            else if (name == u"tab")
                m_text += u' ';
            else if (name == u"br" || name == u"cr")
                m_text += u'\n';
        } else if (!m_docx && ns == textNs) {
            if (name == u"p" || name == u"h") {
                ++m_inText;
            } else if (name == u"note" || name == u"tracked-changes") {
                m_skipped = 1;
            } else if (name == u"s") {
                // The count is the file's word: one past what the text may still take is
                // refused before a space is made.
                const qint64 asked =
                    r.attributes().value(textNs.toString(), QStringLiteral("c")).toLongLong();
                if (asked > m_maxChars - m_text.size())
                    return stop(BookText::Problem::TooLarge);
                m_text += QString(qsizetype(std::max<qint64>(asked, 1)), u' ');
            } else if (name == u"tab") {
                m_text += u' ';
            } else if (name == u"line-break") {
                m_text += u'\n';
            }
        } else if (!m_docx && ns == officeNs && name == u"annotation") {
            m_skipped = 1;
        }
    } else if (type == QXmlStreamReader::EndElement) {
        if (--m_depth == 0)
            m_ended = true;
        if (m_skipped > 0) {
            --m_skipped;
            return true;
        }
        const QStringView name = r.name();
        const QStringView ns = r.namespaceUri();
        if (m_docx && ns == wordNs && name == u"t")
            --m_inText;
        // A paragraph, heading or list item ends its line; a table's cells are paragraphs.
        if (m_contents && ns == (m_docx ? wordNs : textNs))
            headingEnd(name);
        if ((m_docx && ns == wordNs && name == u"p") ||
            (!m_docx && ns == textNs && (name == u"p" || name == u"h"))) {
            if (!m_docx)
                --m_inText;
            lineEnd(m_text);
        }
    } else if (type == QXmlStreamReader::Characters && m_skipped == 0 && m_inText > 0) {
        if (m_docx) {
            if (m_text.size() + r.text().size() > m_maxChars)
                return stop(BookText::Problem::TooLarge);
            // Word shows a line break or a tab inside a run's text as a blank: its lines and
            // tabs are elements of their own.
            const qsizetype from = m_text.size();
            m_text += r.text();
            for (QChar* c = m_text.data() + from; c < m_text.data() + m_text.size(); ++c)
                if (*c == u'\n' || *c == u'\r' || *c == u'\t')
                    *c = u' ';
        } else {
            // ODF collapses white space in a paragraph; more than one blank is a text:s.
            for (const QChar c : r.text())
                if (!c.isSpace())
                    m_text += c;
                else if (!m_text.isEmpty() && !m_text.endsWith(u' ') && !m_text.endsWith(u'\n'))
                    m_text += u' ';
        }
    }
    if (m_text.size() > m_maxChars)
        return stop(BookText::Problem::TooLarge);
    return true;
}

void Reader::headingStart(QStringView name)
{
    const QXmlStreamReader& r = m_xml;
    const bool paragraph = name == u"p" || (!m_docx && name == u"h");
    if (paragraph && ++m_paragraphs == 1) {
        m_headingStart = m_text.size();
        m_level = -1;
        if (!m_docx && name == u"h") {
            const QStringView level =
                r.attributes().value(textNs.toString(), QStringLiteral("outline-level"));
            m_level = level.isEmpty() ? 0 : std::clamp(level.toInt() - 1, 0, 9);
        }
    } else if (m_docx && m_paragraphs == 1) {
        const QStringView value = r.attributes().value(wordNs.toString(), QStringLiteral("val"));
        if (name == u"pPr")
            m_properties = true;
        else if (m_properties && name == u"pStyle")
            m_level = m_styleLevels.value(value.toString(), headingOfId(value, m_level));
        else if (m_properties && name == u"outlineLvl")
            m_level = value.toInt() < 9 ? value.toInt() : -1; // 9 is the body's text
    }
}

void Reader::headingEnd(QStringView name)
{
    if (m_docx && name == u"pPr")
        m_properties = false;
    if (name != u"p" && (m_docx || name != u"h"))
        return;
    if (--m_paragraphs > 0)
        return;
    m_paragraphs = 0;
    if (m_level >= 0 && m_contents->size() < BookText::maxContentsEntries)
        m_contents->append(
            {m_level,
             m_text.sliced(m_headingStart, std::min<qint64>(m_text.size() - m_headingStart,
                                                            4 * BookText::maxTitleChars)),
             m_headingStart});
    m_level = -1;
}

QHash<QString, int> styleLevels(const QByteArray& stylesXml)
{
    QHash<QString, int> out;
    QXmlStreamReader r(stylesXml);
    QString id;
    int depth = 0;
    while (!r.atEnd() && depth <= BookText::maxDepth) {
        const QXmlStreamReader::TokenType t = r.readNext();
        if (t == QXmlStreamReader::EndElement)
            --depth;
        if (t != QXmlStreamReader::StartElement)
            continue;
        ++depth;
        if (r.namespaceUri() != wordNs)
            continue;
        const QStringView value = r.attributes().value(wordNs.toString(), QStringLiteral("val"));
        if (r.name() == u"style") {
            id = r.attributes().value(wordNs.toString(), QStringLiteral("type")) == u"paragraph"
                     ? r.attributes().value(wordNs.toString(), QStringLiteral("styleId")).toString()
                     : QString();
        } else if (id.isEmpty()) {
            continue;
        } else if (r.name() == u"name" && value.startsWith(u"heading ", Qt::CaseInsensitive)) {
            const int level = value.sliced(8).toInt();
            if (level >= 1 && level <= 9)
                out.insert(id, level - 1);
        } else if (r.name() == u"outlineLvl" && value.toInt() < 9) {
            out.insert(id, value.toInt());
        }
    }
    return out;
}

BookText::Result read(QByteArrayView xml, Kind kind, qint64 maxChars)
{
    BookText::Result r;
    Reader reader(kind, r.text, maxChars);
    if (!reader.read(xml, true))
        return BookText::failed(reader.problem());
    return r;
}

} // namespace OfficeText

namespace BookText {

namespace {
// Some thousand styles at most; a larger part is none a document needs for its headings.
constexpr qint64 maxStylesBytes = 16 * 1024 * 1024;
} // namespace

Result readOffice(QIODevice& device, Format format)
{
    ZipBook zip(device);
    if (!zip.open())
        return failed(Problem::DamagedArchive);
    const OfficeText::Kind kind =
        format == Format::Docx ? OfficeText::Kind::Docx : OfficeText::Kind::Odt;
    const QString body = QString::fromLatin1(OfficeText::bodyPart(kind));
    Result r;
    // As it unpacks: the markup is never held whole, only the text.
    OfficeText::Reader reader(kind, r.text, maxTextChars);
    QHash<QString, int> levels;
    if (kind == OfficeText::Kind::Docx) {
        // Word names its headings by styles; a document without that part has none of Word's.
        QByteArray styles;
        if (zip.readAll(QStringLiteral("word/styles.xml"), styles, maxStylesBytes) ==
            ZipBook::Read::Ok)
            levels = OfficeText::styleLevels(styles);
    }
    reader.gatherHeadings(&r.contents, std::move(levels));
    const ZipBook::Read read =
        zip.stream(body, [&](QByteArrayView piece, bool last) { return reader.read(piece, last); });
    if (read == ZipBook::Read::Missing)
        return failed(Problem::NotABook);
    if (read == ZipBook::Read::Stopped)
        return failed(reader.problem(), body);
    if (read != ZipBook::Read::Ok)
        return failed(problemOf(read), body);
    return finished(std::move(r));
}

} // namespace BookText
