// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/WatchedFile.h"

#include <QObject>

// DOCX and ODT documents, through the zip reading.
class OfficeReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "OfficeReader.json")
    Q_INTERFACES(BookReader)

public:
    bool reads(BookText::Format format) const override
    {
        // Both kinds share one path through read(), which repeats this pair in its own test: a
        // third format has to be added in both places.
        return format == BookText::Format::Docx || format == BookText::Format::Odt;
    }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        if (format != Format::Docx && format != Format::Odt)
            return failed(Problem::CannotOpen);
        // readOffice gets the format as well as the file, since it serves both kinds; the lambda
        // keeps its own copy of it.
        return readWatched(path, hooks,
                           [format](WatchedFile& file) { return readOffice(file, format); });
    }
};

#include "OfficeReader.moc"
