// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/BookReader.h"
#include "pdf/PdfBook.h"

#include <QObject>

// PDF books through Poppler, the largest of the libraries a reader needs. Its progress is in
// pages; the program keeps the texts it reads in its cache, as the metadata asks.
class PdfPlugin final : public QObject, public BookReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornBookReader_iid FILE "PdfPlugin.json")
    Q_INTERFACES(BookReader)

public:
    bool reads(BookText::Format format) const override { return format == BookText::Format::Pdf; }
    BookText::Result read(const QString& path, BookText::Format format,
                          const BookText::Hooks& hooks) const override
    {
        using BookText::Problem;
        // Refused before Poppler is given the path.
        if (format != BookText::Format::Pdf)
            return BookText::failed(Problem::CannotOpen);
        PdfBook::Hooks pages;
        pages.cancelled = hooks.cancelled;
        // Wrapped only when there is a hook: a lambda around an empty function would itself look
        // set, and calling it would fail.
        if (hooks.progress)
            pages.progress = [progress = hooks.progress](int done, int total) {
                // PdfBook counts pages in int; they widen here to the hook's type, so page 3 of
                // 120 is reported as 3 and 120.
                progress(done, total);
            };
        PdfBook::Result read = PdfBook::read(path, pages);
        // Each error returns from here, so the code below runs only on None. There is no default:
        // an error added to PdfBook without a case would fall through and be taken for a book read
        // well.
        switch (read.error) {
        case PdfBook::Error::None: break;
        case PdfBook::Error::Unreadable: return BookText::failed(Problem::CannotOpen);
        case PdfBook::Error::Damaged: return BookText::failed(Problem::Damaged);
        case PdfBook::Error::Locked: return BookText::failed(Problem::PasswordProtected);
        case PdfBook::Error::Empty: return BookText::failed(Problem::NoText);
        case PdfBook::Error::OnlyPictures: return BookText::failed(Problem::OnlyPagePictures);
        case PdfBook::Error::HiddenLetters: return BookText::failed(Problem::HiddenLetters);
        case PdfBook::Error::Cancelled: return BookText::failed(Problem::Cancelled);
        }
        BookText::Result r;
        r.text = std::move(read.text);
        // The entries are taken by plain reference so that their titles can be moved out. The
        // order of the fields matters: level, title, offset.
        for (PdfBook::ContentsEntry& e : read.contents)
            r.contents.append({e.level, std::move(e.title), e.offset});
        // Comes last, as it needs the entries in place and the length of the text they point into;
        // that length is taken from r.text because read.text has been moved from.
        BookText::tidy(r.contents, r.text.size());
        return r;
    }
};

#include "PdfPlugin.moc"
