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

Result finished(Result r)
{
    const bool anyText =
        std::any_of(r.text.cbegin(), r.text.cend(), [](QChar c) { return !c.isSpace(); });
    if (!anyText)
        return failed(Problem::NoText);
    r.text.squeeze();
    return r;
}

} // namespace BookText
