// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/MobiBook.h"

#include <QFile>

#include <mobi.h>

#include <cstdio>
#include <memory>

using BookText::Problem;
using BookText::Result;

namespace {

struct MobiDataFree {
    void operator()(MOBIData* m) const { mobi_free(m); }
};
struct RawmlFree {
    void operator()(MOBIRawml* rawml) const { mobi_free_rawml(rawml); }
};
struct FileClose {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The markup libmobi hands back, as many bytes as the text may take in UTF-8 and its tags.
constexpr size_t maxMarkupBytes = size_t(4) * BookText::maxTextChars;

} // namespace

Result MobiBook::read(const QString& path, const BookText::Hooks& hooks)
{
    const auto cancelled = [&hooks] { return hooks.cancelled && hooks.cancelled(); };
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return failed(Problem::CannotOpen);
        if (file.size() > maxFileBytes)
            return failed(Problem::TooLarge);
    }
    const std::unique_ptr<std::FILE, FileClose> file(
        std::fopen(QFile::encodeName(path).constData(), "rb"));
    if (!file)
        return failed(Problem::CannotOpen);
    const std::unique_ptr<MOBIData, MobiDataFree> m(mobi_init());
    if (!m)
        return failed(Problem::TooLarge);
    const MOBI_RET loaded = mobi_load_file(m.get(), file.get());
    if (loaded == MOBI_MALLOC_FAILED)
        return failed(Problem::TooLarge);
    // A book with DRM loads; only its text records are locked.
    if (loaded == MOBI_FILE_ENCRYPTED || (loaded == MOBI_SUCCESS && mobi_is_encrypted(m.get())))
        return failed(Problem::Encrypted);
    if (loaded != MOBI_SUCCESS || !mobi_exists_mobiheader(m.get()))
        return failed(Problem::Damaged);
    const size_t textBytes = mobi_get_text_maxsize(m.get());
    if (textBytes == MOBI_NOTSET)
        return failed(Problem::Damaged);
    if (textBytes > maxMarkupBytes)
        return failed(Problem::TooLarge);
    if (cancelled())
        return failed(Problem::Cancelled);

    const std::unique_ptr<MOBIRawml, RawmlFree> rawml(mobi_init_rawml(m.get()));
    if (!rawml)
        return failed(Problem::TooLarge);
    // Neither the table of contents nor the links are needed for the text, nor a dictionary's
    // index: only the parts.
    const MOBI_RET parsed = mobi_parse_rawml_opt(rawml.get(), m.get(), false, false, false);
    if (parsed == MOBI_MALLOC_FAILED)
        return failed(Problem::TooLarge);
    if (parsed != MOBI_SUCCESS)
        return failed(Problem::Damaged);

    qint64 total = 0;
    for (const MOBIPart* part = rawml->markup; part; part = part->next)
        if (part->type == T_HTML)
            ++total;
    if (total == 0)
        return failed(rawml->markup || rawml->flow ? Problem::NoText : Problem::Damaged);

    Result book;
    qint64 done = 0;
    for (const MOBIPart* part = rawml->markup; part; part = part->next) {
        if (part->type != T_HTML)
            continue;
        if (cancelled())
            return failed(Problem::Cancelled);
        if (qint64(part->size) > BookText::maxHtmlBytes)
            return failed(Problem::TooLarge);
        // libmobi has turned a cp1252 book's markup into UTF-8, but its meta element may still
        // say windows-1252: a byte order mark comes before any declaration.
        QByteArray html("\xEF\xBB\xBF");
        html.append(reinterpret_cast<const char*>(part->data), qsizetype(part->size));
        Result r = BookText::readKindleHtml(html);
        if (r.problem == Problem::TooLarge)
            return failed(Problem::TooLarge);
        if (r.ok()) {
            if (book.text.size() + r.text.size() > BookText::maxTextChars)
                return failed(Problem::TooLarge);
            book.text += r.text;
            if (!book.text.endsWith(u'\n'))
                book.text += u'\n';
        }
        ++done;
        if (hooks.progress)
            hooks.progress(done, total);
    }
    if (cancelled())
        return failed(Problem::Cancelled);
    if (book.text.isEmpty())
        return failed(Problem::NoText);
    book.text.squeeze();
    return book;
}
