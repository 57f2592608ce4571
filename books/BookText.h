// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The text of a book file: FB2, FB2 in a zip archive (one book in it), EPUB 2 and 3. The text
// is the book's paragraphs in reading order, each ending a line; what is not the book's text
// (descriptions, notes, pictures, styles) is left out. A fault of the markup is read past
// where the book can be read on (an FB2's bare '&' or a tag left open, an EPUB part that is no
// XML, read as HTML); a book that cannot be read tells why.
// A PDF is a book by its name too, but its text is read through velorn_pdf, not here.
namespace BookText {

enum class Format {
    PlainText,
    Fb2,
    ZippedFb2,
    Epub,
    Pdf,
    Html,
    Markdown,
    Docx,
    Odt,
    Mobi,
    Djvu,
    Rtf
};

// By the name's ending, in any case, as the reader plugins declare their formats
// (books/BookFormats): ".fb2", ".fb2.zip", ".epub", ".pdf", ".html", ".htm", ".xhtml", ".md",
// ".markdown", ".docx", ".odt", ".mobi", ".azw", ".azw3", ".djvu", ".djv", ".rtf" today; anything
// else, or a format whose plugin is not installed, is plain text.
Format formatOf(const QString& fileName);
bool isBook(const QString& fileName);
// The format a plugin's metadata names by its id ("fb2.zip"); plain text for an id unknown.
Format formatNamed(QStringView id);
// The name without its extensions ("War.fb2.zip" -> "War"); a plain text's loses its last four
// characters, the ".txt".
QString shownName(const QString& fileName);

// The most characters a book's text may have; a larger one is refused.
inline constexpr qint64 maxTextChars = qint64(256) * 1024 * 1024;

enum class Problem {
    None,
    CannotOpen,     // the file cannot be read at all
    DamagedArchive, // not a zip archive, or one whose data is broken
    DamagedMarkup,  // the XML is broken past reading (an FB2 cut off, an EPUB whose broken
                    // part left it without text); `where` names the part
    UnknownEncoding,
    NotABook,          // no FictionBook root, no FB2 file in the archive, or more than one
    NoPackage,         // an EPUB without container.xml or package document
    MissingPart,       // a part the package lists is not in the archive; `where` names it
    Encrypted,         // the EPUB's parts are encrypted (DRM)
    PasswordProtected, // the zip archive's own password protection
    TooLarge,          // holds more text, or is larger, than a book can be
    NoText,            // nothing readable in it
    OnlyPagePictures,  // pages without a text layer (a scanned DjVu)
    Damaged,           // a file of its format that cannot be read past its fault
    NoReader,          // the plugin that reads the format cannot be loaded
    NotAFile,          // a pipe, a device or a socket, not a regular file
    TookTooLong,       // its reader ran past the time its size deserves
    Cancelled,         // given up while it was read
    // Kept last: the DjVu reading's process tells the ones before by its exit code.
    UnpacksTooLarge, // its archive unpacks to more, or for longer, than a book's would
    TooDeep,         // its elements nest deeper than any document's
    ReaderBroken,    // the plugin in the reader's place loads but is not that reader
    HiddenLetters,   // its fonts hide the letters (a PDF's without a Unicode map)
};

// The deepest nesting of elements a book's markup is read to; real documents stay far below.
inline constexpr int maxDepth = 1024;

// One entry of a book's contents: its level (0 the top), its title, and the offset in the text (in
// UTF-16 units of `Result::text`) where it starts. Entries come in the order of the book and
// their offsets never go back.
struct ContentsEntry {
    int level = 0;
    QString title;
    qint64 offset = 0;
    bool operator==(const ContentsEntry&) const = default;
};
using Contents = QList<ContentsEntry>;
// What a book's contents may hold, however its file is made: entries past the count are left
// out, levels deeper than the last are shown at the last, titles are cut.
inline constexpr qsizetype maxContentsEntries = 10'000;
inline constexpr int maxContentsLevel = 7;
inline constexpr qsizetype maxTitleChars = 300;

struct Result {
    QString text;
    Contents contents; // empty for a book without contents
    Problem problem = Problem::None;
    QString where; // the part of the book the problem is in, when there is one
    bool ok() const { return problem == Problem::None; }
};

// A result that failed for the reason, in the part named.
Result failed(Problem problem, const QString& where = QString());
// The text read, or NoText when it holds nothing but blanks. Its lines lose the blanks they
// start with and a line of blanks alone goes: the markup's indentation, which the reading shows
// as nothing more than the line break before it. The contents' offsets follow the text they
// point at, and the contents are tidied.
Result finished(Result r);
// The same for one part of a book read in parts: its contents follow the text but are left as
// they are, for the book to tidy whole.
Result finishedPart(Result r);
// The same in place: what finished does to a text, and to the offsets into it (in order).
void dropIndentation(QString& text);
void dropIndentation(QString& text, Contents& contents);
// The contents as a reader gives them: titles on one line, cut to their bound; an entry without
// a title, past the text's end or going back before the one before is left out; levels start at
// 0 and go down one at a time at most.
void tidy(Contents& contents, qsizetype textSize);

// Reads the file by its name's format. A plain text is no book, and a PDF is not read here:
// CannotOpen.
// Asked between the pieces of the file read: whether to give up, and how far the reading is.
struct Hooks {
    std::function<bool()> cancelled;
    // bytes of the file, or pages for a format whose metadata says its progress is in pages
    std::function<void(qint64 done, qint64 total)> progress;
};
Result read(const QString& path, const Hooks& hooks = {});
// The same from a device open for reading. blockSize: how much is read at a time (tests vary
// it; the text does not depend on it).
Result readFb2(QIODevice& device, qint64 sizeHint = 0, qint64 blockSize = 1024 * 1024);
Result readZippedFb2(QIODevice& device);
Result readEpub(QIODevice& device);
// A web page saved to a file (.html, .htm, .xhtml), read as a browser reads it: its text as an
// EPUB part's, head, scripts, styles and navigation left out. The encoding is the byte order
// mark's or the page's own declaration, else UTF-8 (the opening finds an undeclared one by the
// rules of texts).
// A page that names its main content (<main>, role "main", one <article>) is read for that alone;
// menus, search boxes, sidebars and permalink marks are left out (books/PageContent).
Result readHtml(QByteArrayView bytes);
// A Kindle book's HTML part, read as a page is but whole: a book's one <article> is not all of it.
// Its contents are its headings, or else, when `ids` are given, the places of the elements of
// those ids that it has, in its order, each titled by its id; left for the book to tidy whole.
Result readKindleHtml(QByteArrayView bytes, const QSet<QByteArray>& ids = {});
// A Markdown file (.md, .markdown) in UTF-8: its text without the markup (the opening decodes
// the file by the rules of texts first).
Result readMarkdown(QByteArrayView utf8);
// A word-processor document (.docx, .odt): the paragraphs of its body in order, through the zip
// reading books use.
Result readOffice(QIODevice& device, Format format);
// A page or a Markdown file larger than this is none a reader keeps.
inline constexpr qint64 maxHtmlBytes = 64 * 1024 * 1024;

} // namespace BookText
