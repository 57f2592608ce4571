// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookText.h"
#include "books/WatchedFile.h"

// Every format in one call, for the tests, benchmarks and fuzzing; the program reads each
// format through its own plugin.
namespace BookText {

Result read(const QString& path, const Hooks& hooks)
{
    WatchedFile file(path, hooks);
    const Format format = formatOf(path);
    if (format == Format::PlainText || format == Format::Pdf || !file.openFile())
        return failed(Problem::CannotOpen);
    Result r = [&] {
        switch (format) {
        case Format::Fb2: return readFb2(file, file.size());
        case Format::Docx:
        case Format::Odt: return readOffice(file, format);
        case Format::Html:
        case Format::Markdown: {
            const QByteArray bytes = file.read(maxHtmlBytes + 1);
            if (bytes.size() > maxHtmlBytes)
                return failed(Problem::TooLarge);
            return format == Format::Html ? readHtml(bytes) : readMarkdown(bytes);
        }
        case Format::ZippedFb2: return readZippedFb2(file);
        case Format::Epub: return readEpub(file);
        default: return failed(Problem::CannotOpen);
        }
    }();
    return file.cancelled() ? failed(Problem::Cancelled) : r;
}

} // namespace BookText
