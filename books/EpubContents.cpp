// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/EpubContents.h"

#include "books/BookText.h"

#include <QXmlStreamReader>

namespace EpubContents {

namespace {

// An epub:type is a list of words; the table of contents is the nav that has "toc" among them.
bool isToc(const QXmlStreamAttributes& attributes)
{
    for (const QXmlStreamAttribute& a : attributes)
        if (a.name() == u"type" &&
            (a.prefix() == u"epub" || a.namespaceUri() == u"http://www.idpf.org/2007/ops"))
            return a.value().split(u' ', Qt::SkipEmptyParts).contains(u"toc");
    return false;
}

// The elements Qt's reader keeps open are bounded as the book's own parts are.
struct Walk {
    explicit Walk(const QByteArray& xml) : r(xml) {}
    QXmlStreamReader r;
    int depth = 0;
    // The next start or end of an element; false at the end, at a fault or too deep.
    bool next()
    {
        while (!r.atEnd()) {
            const QXmlStreamReader::TokenType t = r.readNext();
            if (t == QXmlStreamReader::StartElement) {
                if (++depth > BookText::maxDepth)
                    return false;
                return true;
            }
            if (t == QXmlStreamReader::EndElement) {
                --depth;
                return true;
            }
        }
        return false;
    }
    // The element's text, its children's too, its end read.
    QString text()
    {
        --depth;
        return r.readElementText(QXmlStreamReader::IncludeChildElements);
    }
};

QList<Target> navList(const QByteArray& xhtml, bool anyNav)
{
    QList<Target> out;
    Walk w(xhtml);
    int navAt = 0; // the depth of the nav read, 0 outside it
    int lists = 0;
    while (w.next() && out.size() < BookText::maxContentsEntries) {
        const QStringView name = w.r.name();
        if (w.r.isStartElement()) {
            if (navAt == 0) {
                if (name == u"nav" && (anyNav || isToc(w.r.attributes())))
                    navAt = w.depth;
            } else if (name == u"ol") {
                ++lists;
            } else if (name == u"a" || name == u"span") {
                // A heading without a link of its own starts where its first entry does.
                const QString href = w.r.attributes().value(QStringLiteral("href")).toString();
                out.append({lists - 1, w.text(), href});
            }
        } else if (navAt != 0) {
            if (w.depth + 1 == navAt)
                break; // one table is the book's contents
            if (name == u"ol")
                --lists;
        }
    }
    for (qsizetype i = out.size() - 1; i >= 0; --i)
        if (out[i].href.isEmpty() && i + 1 < out.size() && out[i + 1].level > out[i].level)
            out[i].href = out[i + 1].href;
    return out;
}

} // namespace

QList<Target> ofNavigation(const QByteArray& xhtml)
{
    QList<Target> toc = navList(xhtml, false);
    return toc.isEmpty() ? navList(xhtml, true) : toc;
}

QList<Target> ofNcx(const QByteArray& xml)
{
    QList<Target> out;
    QList<qsizetype> open; // the points open, by their entries
    Walk w(xml);
    bool inLabel = false;
    while (w.next()) {
        const QStringView name = w.r.name();
        if (w.r.isStartElement()) {
            if (name == u"navPoint") {
                if (out.size() == BookText::maxContentsEntries)
                    break;
                open.append(out.size());
                out.append({int(open.size()) - 1, QString(), QString()});
            } else if (open.isEmpty()) {
                continue;
            } else if (name == u"navLabel") {
                inLabel = true;
            } else if (inLabel && name == u"text" && out[open.back()].title.isEmpty()) {
                out[open.back()].title = w.text();
            } else if (name == u"content" && out[open.back()].href.isEmpty()) {
                out[open.back()].href = w.r.attributes().value(QStringLiteral("src")).toString();
            }
        } else if (name == u"navPoint" && !open.isEmpty()) {
            open.removeLast();
        } else if (name == u"navLabel") {
            inLabel = false;
        }
    }
    return out;
}

} // namespace EpubContents
