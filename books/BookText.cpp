// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"

#include "books/BookFormats.h"

#include <algorithm>
#include <utility>

namespace BookText {

Format formatNamed(QStringView id)
{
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
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) ||
           c == QChar(0x2028) || c == QChar(0x2029);
}
} // namespace

void dropIndentation(QString& text)
{
    QChar* const begin = text.data();
    const QChar* in = begin;
    const QChar* const end = begin + text.size();
    QChar* out = begin;
    while (in < end) {
        const QChar* line = in;
        while (line < end && isIndent(*line))
            ++line;
        if (line == end)
            break;
        if (*line == u'\n') {
            in = line + 1; // a line of blanks alone
            continue;
        }
        const QChar* next = std::find(line, end, QChar(u'\n'));
        next = next == end ? end : next + 1;
        if (out != line)
            std::copy(line, next, out); // forward, and out never passes line
        out += next - line;
        in = next;
    }
    text.truncate(out - begin);
}

Result finished(Result r)
{
    const bool anyText =
        std::any_of(r.text.cbegin(), r.text.cend(), [](QChar c) { return !c.isSpace(); });
    if (!anyText)
        return failed(Problem::NoText);
    dropIndentation(r.text);
    r.text.squeeze();
    return r;
}

} // namespace BookText
