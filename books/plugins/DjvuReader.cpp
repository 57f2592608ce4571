// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/DjvuBook.h"

#include <QObject>

// DjVu text layers through DjVuLibre.
class DjvuReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid)
    Q_INTERFACES(BookReader)

public:
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        return format == BookText::Format::Djvu ? DjvuBook::read(path, hooks)
                                                : BookText::failed(BookText::Problem::CannotOpen);
    }
};

#include "DjvuReader.moc"
