// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"

#include "books/BookFormats.h"

#include <algorithm>
#include <utility>

namespace BookText {

Format formatNamed(QStringView id)
{
    // The match is exact and case-sensitive; several ids may share one reader format, as "mobi",
    // "azw" and "azw3" do.
    static constexpr std::pair<const char16_t*, Format> named[] = {
        {u"fb2", Format::Fb2},   {u"fb2.zip", Format::ZippedFb2}, {u"epub", Format::Epub},
        {u"pdf", Format::Pdf},   {u"html", Format::Html},         {u"markdown", Format::Markdown},
        {u"docx", Format::Docx}, {u"odt", Format::Odt},           {u"mobi", Format::Mobi},
        {u"azw", Format::Mobi},  {u"azw3", Format::Mobi},         {u"djvu", Format::Djvu},
        {u"rtf", Format::Rtf},
    };
    for (const auto& [name, format] : named)
        if (id == QStringView(name))
            return format;
    return Format::PlainText;
}

Format formatOf(const QString& fileName)
{
    const BookFormats::Format* format = BookFormats::ofName(fileName);
    return format ? formatNamed(format->id) : Format::PlainText;
}

bool isBook(const QString& fileName)
{
    return formatOf(fileName) != Format::PlainText;
}

QString shownName(const QString& fileName)
{
    // A name shorter than four characters makes the count negative, for which left() returns the
    // whole name; chopped() does not allow that.
    if (!isBook(fileName))
        return fileName.left(fileName.size() - 4);
    return fileName.chopped(BookFormats::extensionOf(fileName).size() + 1);
}

Result failed(Problem problem, const QString& where)
{
    Result r;
    r.problem = problem;
    r.where = where;
    return r;
}

namespace {
// A blank that is no line break, as the reading tells blanks.
bool isIndent(QChar c)
{
    // '\r' counts, so the "\r\n" of an empty line goes as a line of blanks; '\n' must not, since
    // the caller finds line ends by it.
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}
} // namespace

void dropIndentation(QString& text)
{
    Contents none;
    dropIndentation(text, none);
}

void dropIndentation(QString& text, Contents& contents)
{
    // Entries going back are none a book's order has; the rest map in one pass.
    qint64 last = 0;
    // The test is strict, so entries sharing an offset stay, while a negative one goes because
    // last starts at 0. Ascending offsets are what let the entry iterator below only move forward.
    contents.removeIf([&last](const ContentsEntry& e) {
        if (e.offset < last)
            return true;
        last = e.offset;
        return false;
    });
    // data() detaches the text, so copies sharing it keep theirs; the pointers hold because
    // nothing resizes it before the truncate.
    QChar* const begin = text.data();
    const QChar* in = begin;
    const QChar* const end = begin + text.size();
    QChar* out = begin;
    auto entry = contents.begin();
    // An offset in what goes (a line's indentation, a line of blanks) moves to the text after it.
    const auto moveUpTo = [&](const QChar* kept, const QChar* upTo) {
        for (; entry != contents.end() && entry->offset < upTo - begin; ++entry)
            entry->offset = (out - begin) + std::max<qint64>(0, entry->offset - (kept - begin));
    };
    while (in < end) {
        const QChar* line = in;
        while (line < end && isIndent(*line))
            ++line;
        if (line == end)
            break;
        if (*line == u'\n') {
            moveUpTo(line + 1, line + 1);
            in = line + 1; // a line of blanks alone
            continue;
        }
        const QChar* next = std::find(line, end, QChar(u'\n'));
        next = next == end ? end : next + 1;
        moveUpTo(line, next);
        if (out != line)
            std::copy(line, next, out); // forward, and out never passes line
        out += next - line;
        in = next;
    }
    // Entries in blanks ending the text, or past its end, land on the new end, where tidy drops
    // them.
    for (; entry != contents.end(); ++entry)
        entry->offset = out - begin;
    text.truncate(out - begin);
}

void tidy(Contents& contents, qsizetype textSize)
{
    Contents kept;
    kept.reserve(std::min(contents.size(), maxContentsEntries));
    int minLevel = maxContentsLevel;
    // Taken over all entries, even those dropped below; negative levels count as 0.
    for (const ContentsEntry& e : std::as_const(contents))
        minLevel = std::min(minLevel, std::max(e.level, 0));
    for (ContentsEntry& e : contents) {
        if (kept.size() == maxContentsEntries)
            break;
        QString title = e.title.simplified();
        if (title.size() > maxTitleChars) {
            qsizetype cut = maxTitleChars;
            // A cut between the halves of a surrogate pair would leave a broken character.
            if (title[cut - 1].isHighSurrogate())
                --cut;
            title = title.left(cut).trimmed() + u'…';
        }
        if (title.isEmpty() || e.offset < 0 || e.offset >= textSize ||
            (!kept.isEmpty() && e.offset < kept.back().offset))
            continue;
        // A level below the one before by more than one is shown one below it: a tree has no gaps.
        const int deepest = kept.isEmpty() ? 0 : kept.back().level + 1;
        // Levels 2, 4, 3 become 0, 1, 1: the lowest, 2, is subtracted, and the 4 may go only one
        // below its predecessor.
        const int level = std::clamp(e.level - minLevel, 0, std::min(deepest, maxContentsLevel));
        kept.append({level, std::move(title), e.offset});
    }
    contents = std::move(kept);
}

Result finishedPart(Result r)
{
    // isSpace() takes in every blank isIndent() does, so a text passing here cannot end up empty
    // below.
    const bool anyText =
        std::any_of(r.text.cbegin(), r.text.cend(), [](QChar c) { return !c.isSpace(); });
    if (!anyText)
        return failed(Problem::NoText);
    dropIndentation(r.text, r.contents);
    r.text.squeeze();
    return r;
}

Result finished(Result r)
{
    r = finishedPart(std::move(r));
    // Comes last because the offsets are checked against the shortened text's size.
    tidy(r.contents, r.text.size());
    return r;
}

} // namespace BookText
