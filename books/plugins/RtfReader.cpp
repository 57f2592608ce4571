// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "books/RtfText.h"
#include "books/WatchedFile.h"

#include <QObject>

// RTF documents, read as they stream from the file.
class RtfReader final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "RtfReader.json")
    Q_INTERFACES(BookReader)

public:
    // RTF alone; read() tests for it again before the file is opened.
    bool reads(BookText::Format format) const override { return format == BookText::Format::Rtf; }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using namespace BookText;
        if (format != Format::Rtf)
            return failed(Problem::CannotOpen);
        // The lambda captures nothing: RtfText needs only the file, which it reads by itself, so
        // no bytes are gathered here first. What it returns goes back through readWatched, which
        // has the path and the hooks.
        return readWatched(path, hooks, [](WatchedFile& file) { return RtfText::read(file); });
    }
};

#include "RtfReader.moc"
