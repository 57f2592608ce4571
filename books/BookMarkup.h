// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/MarkupScanner.h"
#include "books/PageContent.h"

#include "books/BookText.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringDecoder>

// A book's document (an FB2 file, an XHTML part of an EPUB) read for its text, appended to one
// string. Lines end where the document's blocks end; the encoding is the one the declaration
// names (UTF-8 without one), a byte order mark overriding it.
class BookMarkup : public MarkupScanner {
public:
    // out: the book's text so far; limit: the most characters it may reach.
    BookMarkup(QString& out, qint64 limit);

    // The document's next bytes, as for MarkupScanner::feed.
    bool read(QByteArrayView bytes, bool last);
    bool unknownEncoding() const { return m_unknownEncoding; }
    bool tooLarge() const { return m_tooLarge; }

protected:
    bool declaration(QByteArrayView attributes) override;
    void characters(QByteArrayView bytes) override;
    void character(char32_t c) override;

    // The bytes as they stand, or with each run of blanks as one blank and none at a line's
    // start, as HTML shows them.
    void keepBytes(QByteArrayView bytes);
    void flowBytes(QByteArrayView bytes);
    void lineEnd();
    void blank();
    // Where the text stands now, in the whole text's characters: what is gathered is decoded
    // first (at a tag, where no character is split).
    qint64 here()
    {
        flush();
        return m_out.size();
    }
    const QString& out() const { return m_out; }
    // Decodes the bytes gathered: all of them, or up to a place where a split is safe.
    bool flush(bool all = true);
    bool gathering = false; // set by the document's reader where its text is

private:
    QString& m_out;
    qint64 m_limit;
    // The document's own mark is taken off before; a U+FEFF its text starts with is a
    // character, not a mark that would leave an empty line.
    QStringDecoder m_decoder;
    QStringDecoder m_utf16; // a UTF-16 document is read as UTF-8
    QString m_heldSurrogate;
    QByteArray m_pending;
    qsizetype m_flushAt = 256 * 1024; // when the bytes gathered are decoded next
    QByteArray m_head; // the first bytes, until there are enough to tell the encoding
    bool m_first = true;
    bool m_forced = false; // a byte order mark named the encoding
    bool m_lineStart = true;
    bool m_blank = false;
    bool m_unknownEncoding = false;
    bool m_tooLarge = false;
};

// FictionBook 2: the main body (the first) in order; the description, the other bodies (notes,
// comments) and the binaries are left out.
// A fault of the markup (a bare '&' or '<', a tag left open) is read past: the book is one
// document, and what stands after the fault is as much the book's as what stands before.
class Fb2Markup : public BookMarkup {
public:
    Fb2Markup(QString& out, qint64 limit) : BookMarkup(out, limit) { setRecovering(true); }
    bool notFictionBook() const { return m_notFictionBook; }
    // The titles of the main body's sections, nested as the sections are.
    const BookText::Contents& contents() const { return m_contents; }

protected:
    bool startTag(QByteArrayView name, QByteArrayView attributes) override;
    void endTag(QByteArrayView name) override;
    void characters(QByteArrayView bytes) override;
    void character(char32_t c) override;

private:
    void endLoose();

    int m_skip = 0;      // depth inside a left-out element
    int m_textDepth = 0; // depth inside a paragraph-like element
    int m_bodies = 0;
    bool m_inBody = false;
    bool m_rootSeen = false;
    bool m_notFictionBook = false;
    bool m_loose = false;  // in text outside any paragraph
    int m_depth = 0;       // of the elements open in the main body
    QList<int> m_sections; // the depths of the sections open
    int m_titleAt = 0;     // the depth of a section's title open, 0 outside one
    BookText::Contents m_contents;
};

// One XHTML part of an EPUB: the body's text, blocks ending a line; head, scripts, styles and
// pictures left out; HTML's named references known.
class XhtmlMarkup : public BookMarkup {
public:
    using BookMarkup::BookMarkup;
    // Ends the part's last line, so that the next part starts on its own.
    void finishPart()
    {
        lineEnd();
        flush();
    }
    // The same handlers for a part read by the HTML parser (books/HtmlPart), its text in UTF-8
    // and its references resolved.
    void htmlStart(QByteArrayView name, QByteArrayView id = {})
    {
        m_htmlId = id;
        startTag(name, {});
        m_htmlId = {};
    }
    void htmlEnd(QByteArrayView name) { endTag(name); }
    void htmlText(QByteArrayView utf8) { characters(utf8); }
    // A web page's menus are no text of it; a book's navigation inside a chapter is.
    void leaveOutNavigation() { m_reading = PageContent::Reading::Page; }
    PageContent::Reading reading() const { return m_reading; }
    // A saved page that names its main content is read for that alone.
    void readOnlyMainContent() { m_onlyMain = true; }
    bool readsOnlyMainContent() const { return m_onlyMain; }
    // The places of the elements of these ids (or the anchors of these names), the first of
    // each: where a book's contents point into the part.
    void findPlaces(QSet<QByteArray> ids) { m_wanted = std::move(ids); }
    const QHash<QByteArray, qint64>& places() const { return m_places; }
    // Headings h1 to h`deepest` as contents, their level the heading's.
    void gatherHeadings(int deepest) { m_headingsTo = deepest; }
    const BookText::Contents& headings() const { return m_headings; }

protected:
    bool startTag(QByteArrayView name, QByteArrayView attributes) override;
    void endTag(QByteArrayView name) override;
    void characters(QByteArrayView bytes) override;
    void character(char32_t c) override;
    std::u32string_view namedEntity(QByteArrayView name) override;

private:
    void notePlace(QByteArrayView name, QByteArrayView attributes);

    PageContent::Reading m_reading = PageContent::Reading::BookPart;
    bool m_onlyMain = false;
    QByteArrayView m_htmlId;
    QSet<QByteArray> m_wanted;
    QHash<QByteArray, qint64> m_places;
    int m_headingsTo = 0;
    int m_heading = 0; // the level of the heading open, 0 outside one
    BookText::Contents m_headings;
    int m_skip = 0;
    int m_body = 0;
};
