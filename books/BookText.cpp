// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"

#include <algorithm>

namespace BookText {

Format formatOf(const QString& fileName)
{
    if (fileName.endsWith(u".fb2", Qt::CaseInsensitive))
        return Format::Fb2;
    if (fileName.endsWith(u".fb2.zip", Qt::CaseInsensitive))
        return Format::ZippedFb2;
    if (fileName.endsWith(u".epub", Qt::CaseInsensitive))
        return Format::Epub;
    if (fileName.endsWith(u".pdf", Qt::CaseInsensitive))
        return Format::Pdf;
    for (const char16_t* page : {u".html", u".htm", u".xhtml"})
        if (fileName.endsWith(page, Qt::CaseInsensitive))
            return Format::Html;
    if (fileName.endsWith(u".docx", Qt::CaseInsensitive))
        return Format::Docx;
    if (fileName.endsWith(u".odt", Qt::CaseInsensitive))
        return Format::Odt;
    for (const char16_t* markdown : {u".md", u".markdown"})
        if (fileName.endsWith(markdown, Qt::CaseInsensitive))
            return Format::Markdown;
    for (const char16_t* kindle : {u".mobi", u".azw", u".azw3"})
        if (fileName.endsWith(kindle, Qt::CaseInsensitive))
            return Format::Mobi;
    for (const char16_t* djvu : {u".djvu", u".djv"})
        if (fileName.endsWith(djvu, Qt::CaseInsensitive))
            return Format::Djvu;
    if (fileName.endsWith(u".rtf", Qt::CaseInsensitive))
        return Format::Rtf;
    return Format::PlainText;
}

bool isBook(const QString& fileName)
{
    return formatOf(fileName) != Format::PlainText;
}

QString shownName(const QString& fileName)
{
    switch (formatOf(fileName)) {
    case Format::Fb2: return fileName.chopped(4);
    case Format::ZippedFb2: return fileName.chopped(8);
    case Format::Epub: return fileName.chopped(5);
    case Format::Pdf: return fileName.chopped(4);
    case Format::Html:
    case Format::Markdown:
    case Format::Docx:
    case Format::Odt:
    case Format::Mobi:
    case Format::Djvu:
    case Format::Rtf: return fileName.left(fileName.lastIndexOf(u'.'));
    case Format::PlainText: break;
    }
    return fileName.left(fileName.size() - 4);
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
