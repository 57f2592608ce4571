// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/WatchedFile.h"

#include <QObject>

// FB2, zipped FB2, EPUB and saved pages: the markup readers, with Gumbo and the zip reading.
class MarkupReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "MarkupReader.json")
    Q_INTERFACES(BookReader)

public:
    bool reads(BookText::Format format) const override
    {
        // These four must match the cases in read(): a format added here alone would be accepted
        // and then fail there with CannotOpen.
        return format == BookText::Format::Fb2 || format == BookText::Format::ZippedFb2 ||
               format == BookText::Format::Epub || format == BookText::Format::Html;
    }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        // The lambda is handed only the file, so it carries the format with it, by value.
        return readWatched(path, hooks, [format](WatchedFile& file) {
            switch (format) {
            // FB2 is parsed from the file as it stands and is told its size; the zipped forms
            // below get the file alone.
            case Format::Fb2: return readFb2(file, file.size());
            case Format::ZippedFb2: return readZippedFb2(file);
            case Format::Epub: return readEpub(file);
            case Format::Html: {
                // A page is held whole in memory, hence the limit; the extra byte tells a page of
                // just maxHtmlBytes from a longer one.
                const QByteArray bytes = file.read(maxHtmlBytes + 1);
                return bytes.size() > maxHtmlBytes ? failed(Problem::TooLarge) : readHtml(bytes);
            }
            // Reached by a format that reads() refuses.
            default: return failed(Problem::CannotOpen);
            }
        });
    }
    // Of the four formats only a saved page can come as decoded text; FB2, zipped or not, and EPUB
    // must go through read().
    BookText::Result readDecoded(QByteArrayView utf8, BookText::Format format) const override
    {
        return format == BookText::Format::Html ? BookText::readHtml(utf8)
                                                : BookText::failed(BookText::Problem::CannotOpen);
    }
};

#include "MarkupReader.moc"
