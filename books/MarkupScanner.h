// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A strict, streaming reader of XML in an ASCII-compatible encoding, for the markup of books.
// It hands out tags, raw character bytes and the characters of references, and checks what a
// damaged file breaks: nesting, names, references, one root, nothing cut off. A general XML
// reader walks a large book at half the speed wanted; this one does only what books need.
class MarkupScanner {
public:
    virtual ~MarkupScanner() = default;

    // The next bytes of the document; `last` with the final piece (which may be empty). False
    // once the markup is broken or a handler stopped the reading.
    bool feed(QByteArrayView bytes, bool last);
    bool failed() const { return m_failed; }
    // Read on past what a hand-written file breaks, as its reader would: a '&' that starts no
    // reference and a '<' that starts no tag are characters, an end tag closes the elements
    // open inside its own and one that closes nothing is dropped. Nothing cut off, no text
    // outside the root, no unknown encoding is let through.
    void setRecovering(bool on) { m_recovering = on; }
    // It broke because its elements nest deeper than a book's do (BookText::maxDepth).
    bool tooDeep() const { return m_tooDeep; }

    // The value of an attribute in a start tag's attribute text, prefix ignored; empty when
    // it is missing.
    static QByteArrayView attribute(QByteArrayView attributes, QByteArrayView name);
    // The name without its namespace prefix.
    static QByteArrayView localName(QByteArrayView name);

protected:
    // False from a handler stops the reading with the scanner failed.
    virtual bool declaration(QByteArrayView attributes) = 0;
    virtual bool startTag(QByteArrayView name, QByteArrayView attributes) = 0;
    virtual void endTag(QByteArrayView name) = 0;
    // Character data as raw bytes of the document's encoding.
    virtual void characters(QByteArrayView bytes) = 0;
    // One character of a reference.
    virtual void character(char32_t c) = 0;
    // The characters of a named reference beyond XML's five; empty when unknown, which breaks
    // the markup.
    virtual std::u32string_view namedEntity(QByteArrayView) { return {}; }

private:
    // How far the bytes could be read: the rest waits for more.
    qsizetype scan(const char* begin, const char* end, bool last);
    bool text(const char* from, const char* to);
    const char* reference(const char* p, const char* end, bool last);
    const char* tag(const char* p, const char* end, bool last);
    bool fail();
    // The internal subset of a document type, from past its '[': where it ends past its ']',
    // or null while it is not all there. Its entities are kept; nothing of it is text.
    const char* subset(const char* p, const char* end);
    void declareEntity(QByteArrayView declaration);
    // Where the markup breaks: the literal character, when recovering, else a failure.
    const char* literal(const char* p);
    void popOpen();

    QByteArray m_tail;
    // An unfinished construct is searched again only once the bytes after it have doubled: a
    // long one costs time in proportion to its length, not to its square.
    qsizetype m_rescanAt = 0;
    std::vector<std::string> m_open;
    qint64 m_offset = 0;
    bool m_started = false; // past the place where the declaration may stand
    bool m_rootClosed = false;
    bool m_failed = false;
    bool m_recovering = false;
    std::unordered_map<std::string, qint64> m_openCount; // kept from the first fault on
    bool m_counting = false;
    bool m_tooDeep = false;
    // The general entities the document's internal subset declares: the value of one that is
    // plain text, empty for any other (an external one is never fetched, as browsers do not).
    std::unordered_map<std::string, std::string> m_entities;
    bool m_hasSubset = false;
};
