// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/MobiBook.h"

#include <QObject>

// MOBI and AZW3 through libmobi.
class KindleReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "KindleReader.json")
    Q_INTERFACES(BookReader)

public:
    // Tells a caller which books to hand over; read() makes the same test again, so a call with
    // another format ends in CannotOpen.
    bool reads(BookText::Format format) const override { return format == BookText::Format::Mobi; }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        // MobiBook gets the path itself and the hooks untouched, so opening the file and answering
        // to the hooks are left to it.
        return format == BookText::Format::Mobi ? MobiBook::read(path, hooks)
                                                : BookText::failed(BookText::Problem::CannotOpen);
    }
};

#include "KindleReader.moc"
