// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookInput.h"

#include "BookFiles.h"
#include "books/BookMarkup.h"
#include "books/BookText.h"
#include "books/HtmlPart.h"
#include "books/OfficeText.h"
#include "sources/TextSource.h"

#include <QBuffer>

namespace BookInput {

namespace {

// Feeds arbitrary bytes to the book readers and reports the first broken rule as a string, empty
// when there is none. The piecewise formats are read once whole and once in small pieces, and both
// readings must agree; check() then holds a result against the general rules for text and
// contents. HTML goes furthest: its strict and lenient readings are compared with themselves and
// then with an EPUB built around the same part. Nothing is kept between calls.
BookText::Result fb2(QByteArrayView bytes, qint64 piece)
{
    QBuffer buffer;
    buffer.setData(bytes.toByteArray());
    buffer.open(QIODevice::ReadOnly);
    return BookText::readFb2(buffer, bytes.size(), piece);
}

QString check(const BookText::Result& book, const char* what)
{
    if (book.ok()) {
        bool anyText = false;
        // A text of blanks alone counts as no text, so a reader that accepts a book has to deliver
        // at least one character that is not a space.
        for (const QChar c : book.text)
            anyText = anyText || !c.isSpace();
        if (!anyText)
            return QStringLiteral("%1: read, but no text").arg(what);
        if (book.text.size() > BookText::maxTextChars)
            return QStringLiteral("%1: more text than the bound").arg(what);
        // The reading source takes it whole.
        TextSource source;
        // Counted in code points, not UTF-16 units: a character outside the basic plane is two
        // QChars in the text but one here, and the source must count it as one too.
        const qint64 chars = book.text.toUcs4().size();
        source.openText(book.text);
        if (source.length() != chars)
            return QStringLiteral("%1: the source counts %2 characters, not %3")
                .arg(what)
                .arg(source.length())
                .arg(chars);
        // Reading on in steps of 97 must add up to the same count, so a character lost or doubled
        // where two steps meet shows up.
        qint64 got = 0;
        while (!source.atEnd())
            got += source.read(97).toUcs4().size();
        if (got != chars)
            return QStringLiteral("%1: %2 characters read of %3").arg(what).arg(got).arg(chars);
        // The contents point into the text in its order, as a tree without gaps.
        qint64 offset = 0;
        // Starting at -1 forces the first entry to level 0. Later ones may go one level deeper at
        // most but come back up by any number: 0, 1, 2, 0 passes, 0, 2 does not. Offsets may
        // repeat but never go back.
        int level = -1;
        for (const BookText::ContentsEntry& e : book.contents) {
            if (e.offset < offset || e.offset >= book.text.size() || e.level < 0 ||
                e.level > level + 1 || e.level > BookText::maxContentsLevel || e.title.isEmpty() ||
                e.title.size() > BookText::maxTitleChars + 1)
                return QStringLiteral("%1: a contents entry out of place").arg(what);
            offset = e.offset;
            level = e.level;
        }
        if (book.contents.size() > BookText::maxContentsEntries)
            return QStringLiteral("%1: more contents than the bound").arg(what);
    } else if (!book.text.isEmpty()) {
        return QStringLiteral("%1: refused, but with text").arg(what);
    }
    return QString();
}

// Text as the markup flows it: lines of words parted by single blanks, none empty.
QString flowFault(const QString& text)
{
    if (text.isEmpty())
        return QString();
    if (!text.endsWith(u'\n'))
        return QStringLiteral("the last line has no end");
    // The final line end is cut off first, as splitting would otherwise give an empty last line:
    // "a\nb\n" becomes "a" and "b". A text of one line end alone still yields an empty line and is
    // reported.
    for (const QStringView line : QStringView(text).chopped(1).split(u'\n')) {
        if (line.isEmpty())
            return QStringLiteral("an empty line");
        if (line.startsWith(u' ') || line.endsWith(u' '))
            return QStringLiteral("a line starts or ends in a blank");
        if (line.contains(u"  ") || line.contains(u'\t') || line.contains(u'\r'))
            return QStringLiteral("blanks not run together");
    }
    return QString();
}

} // namespace

QString runHtml(QByteArrayView input)
{
    if (input.isEmpty())
        return QString();
    // Gives 1 to 64: byte 0 means 1, byte 63 means 64, byte 64 means 1 again. The cast keeps a
    // byte above 127 from giving a negative remainder where char is signed.
    const qint64 piece = 1 + static_cast<unsigned char>(input[0]) % 64;
    const QByteArrayView part = input.sliced(1);

    // The strict reading does not depend on the pieces.
    QString whole;
    XhtmlMarkup inOne(whole, BookText::maxTextChars);
    const bool wellFormed = inOne.read(part, true);
    QString pieces;
    XhtmlMarkup inPieces(pieces, BookText::maxTextChars);
    bool piecesOk = true;
    for (qsizetype at = 0; piecesOk && at < part.size(); at += piece)
        piecesOk =
            inPieces.read(part.sliced(at, std::min<qsizetype>(piece, part.size() - at)), false);
    // The end is told by a call of its own without bytes, so an empty part, for which the loop
    // never runs, is finished too.
    if (piecesOk)
        piecesOk = inPieces.read(QByteArrayView(), true);
    // Both readings must accept or refuse alike; their texts are compared only when the part was
    // accepted.
    if (piecesOk != wellFormed || (wellFormed && pieces != whole))
        return QStringLiteral("strict reading in pieces of %1 differs").arg(piece);

    // The HTML reading takes anything, the same every time, and flows its text.
    QString text;
    XhtmlMarkup tree(text, BookText::maxTextChars);
    const HtmlPart html(part);
    if (html.tooTangled())
        return QStringLiteral("a small part too tangled to read");
    if (!html.read(tree))
        return QStringLiteral("HTML reading past the bound");
    QString again;
    XhtmlMarkup treeAgain(again, BookText::maxTextChars);
    HtmlPart(part).read(treeAgain);
    if (again != text)
        return QStringLiteral("HTML reading differs the second time");
    QString parsedWhole;
    XhtmlMarkup treeWhole(parsedWhole, BookText::maxTextChars);
    HtmlPart(part, false).read(treeWhole);
    if (parsedWhole != text)
        return QStringLiteral("HTML reading with its text set aside differs from the whole");
    const QString flow = flowFault(text);
    if (!flow.isEmpty())
        return QStringLiteral("HTML reading: %1").arg(flow);

    // As the one part of a book: the strict text when it is XML, else the HTML text.
    QBuffer book;
    book.setData(BookFiles::epub({{"c1", "c1.xhtml", part.toByteArray()}}, {"c1"}));
    book.open(QIODevice::ReadOnly);
    const BookText::Result epub = BookText::readEpub(book);
    const QString problem = check(epub, "EPUB");
    if (!problem.isEmpty())
        return problem;
    if (epub.ok()) {
        // Finishing the part can still change `whole`, so it waits until the comparison with the
        // pieces is done.
        if (wellFormed)
            inOne.finishPart();
        // The book's text loses the markup's indentation, its part's as read does not.
        QString expected = wellFormed ? whole : text;
        BookText::dropIndentation(expected);
        if (epub.text != expected)
            return QStringLiteral("the book's text is not its part's");
    }
    return QString();
}

QString runMarkdown(QByteArrayView input)
{
    const BookText::Result book = BookText::readMarkdown(input);
    QString problem = check(book, "Markdown");
    if (!problem.isEmpty())
        return problem;
    if (BookText::readMarkdown(input).text != book.text)
        return QStringLiteral("Markdown reading differs the second time");
    // Markup only takes away: a reference or a line's end at most keeps its length, and a tab
    // of a code block's indentation becomes up to four blanks.
    const qsizetype most = input.size() + 3 * input.count('\t') + 1;
    // UTF-16 never needs more units than UTF-8 has bytes, so one per byte is enough. Each tab adds
    // three for its four blanks, and one is left over: a tab and "x" are 2 bytes and may give 2 +
    // 3 + 1 = 6.
    if (book.text.size() > most)
        return QStringLiteral("%1 characters from %2 bytes")
            .arg(book.text.size())
            .arg(input.size());
    for (qsizetype i = 0; i < book.text.size(); ++i) {
        const QChar c = book.text[i];
        if (c.isNull())
            return QStringLiteral("a NUL in the text");
        // Each half looks for its partner on its own side, so a high half followed by another high
        // half fails at the first.
        if (c.isHighSurrogate() && !(i + 1 < book.text.size() && book.text[i + 1].isLowSurrogate()))
            return QStringLiteral("a lone surrogate");
        if (c.isLowSurrogate() && !(i > 0 && book.text[i - 1].isHighSurrogate()))
            return QStringLiteral("a lone surrogate");
    }
    return QString();
}

QString runFb2(QByteArrayView input)
{
    if (input.isEmpty())
        return QString();
    const qint64 piece = 1 + static_cast<unsigned char>(input[0]) % 64;
    const QByteArrayView document = input.sliced(1);
    // The reference reading takes up to 1 MiB at a time, so a smaller document comes in a single
    // piece.
    const BookText::Result whole = fb2(document, 1024 * 1024);
    const BookText::Result pieces = fb2(document, piece);
    if (whole.problem != pieces.problem)
        return QStringLiteral("read in pieces of %1, problem %2 instead of %3")
            .arg(piece)
            .arg(int(pieces.problem))
            .arg(int(whole.problem));
    if (whole.text != pieces.text)
        return QStringLiteral("read in pieces of %1, another text").arg(piece);
    // Checking one result is enough: problem and text are known to be equal by now.
    return check(whole, "FB2");
}

QString runZip(QByteArrayView input)
{
    // QuaZip closes the device it was given, so each reading has its own.
    const QByteArray bytes = input.toByteArray();
    QBuffer asEpub;
    asEpub.setData(bytes);
    asEpub.open(QIODevice::ReadOnly);
    const QString epub = check(BookText::readEpub(asEpub), "EPUB");
    if (!epub.isEmpty())
        return epub;
    QBuffer asFb2;
    asFb2.setData(bytes);
    asFb2.open(QIODevice::ReadOnly);
    return check(BookText::readZippedFb2(asFb2), "zipped FB2");
}

QString runOffice(QByteArrayView input)
{
    if (input.isEmpty())
        return QString();
    const auto kind = (input[0] & 1) ? OfficeText::Kind::Odt : OfficeText::Kind::Docx;
    const QByteArrayView body = input.sliced(1);
    // The reference reading, in one go; the Reader below must come to the same problem and, if the
    // document is accepted, the same text.
    const BookText::Result whole = OfficeText::read(body, kind, BookText::maxTextChars);
    // The same in pieces of 1 to 128 bytes, as the archive hands them.
    const qsizetype size = (static_cast<unsigned char>(input[0]) >> 1) + 1;
    QString text;
    OfficeText::Reader pieces(kind, text, BookText::maxTextChars);
    bool going = true;
    // The bound is inclusive so that one call carries the end flag. With 6 bytes in pieces of 3,
    // the calls start at 0, 3 and 6, the last one empty and flagged; with 7 bytes the third brings
    // one byte and the flag. An empty body gets one flagged call.
    for (qsizetype at = 0; going && at <= body.size(); at += size)
        going =
            pieces.read(body.sliced(at, std::min(size, body.size() - at)), at + size > body.size());
    if (pieces.problem() != whole.problem || (whole.ok() && text != whole.text))
        return QStringLiteral("the document reads otherwise in pieces");
    if (!whole.ok() && !whole.text.isEmpty())
        return QStringLiteral("a document refused has text");
    // Unlike in check(), a document accepted without text is no fault here.
    if (whole.text.isEmpty())
        return QString();
    if (!whole.text.endsWith(u'\n'))
        return QStringLiteral("the last line has no end");
    if (whole.text.contains(u"\n\n") || whole.text.startsWith(u'\n'))
        return QStringLiteral("an empty line");
    return QString();
}

} // namespace BookInput
