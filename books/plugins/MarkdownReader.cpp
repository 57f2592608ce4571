// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/WatchedFile.h"

#include <QObject>

// Markdown through md4c. The program decodes the file first, by the rules of texts.
class MarkdownReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "MarkdownReader.json")
    Q_INTERFACES(BookReader)

public:
    // Holds for both ways in: read() from a path and readDecoded() from bytes in memory refuse
    // whatever this refuses.
    bool reads(BookText::Format format) const override
    {
        return format == BookText::Format::Markdown;
    }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        // Tested before the file is touched, so a wrong format costs no opening.
        if (format != Format::Markdown)
            return failed(Problem::CannotOpen);
        return readWatched(path, hooks, [](WatchedFile& file) {
            // One byte past the limit is asked for: a file of exactly maxHtmlBytes still passes,
            // while a longer one gives maxHtmlBytes + 1 bytes and is refused without the rest
            // being read.
            const QByteArray bytes = file.read(maxHtmlBytes + 1);
            return bytes.size() > maxHtmlBytes ? failed(Problem::TooLarge) : readMarkdown(bytes);
        });
    }
    // Takes text already in UTF-8, so there is no file to watch and there are no hooks.
    BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format) const override
    {
        return format == BookText::Format::Markdown
                   ? BookText::readMarkdown(utf8)
                   : BookText::failed(BookText::Problem::CannotOpen);
    }
};

#include "MarkdownReader.moc"
