// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BookFileInput.h"

#include "books/DjvuBook.h"
#include "books/MobiBook.h"
#include "pdf/PdfBook.h"

#include <QFile>
#include <QTemporaryDir>

namespace BookFileInput {

namespace {

// Lays each input down as a file, has a book reader open it by path, and turns the outcome into an
// empty string or the fault found. The three entry points hand run() a file name and a lambda;
// what the lambda returns picks the overload of checked(). The PDF lambda judges its own result,
// so its string passes through as it is.
QString checked(const BookText::Result& book)
{
    if (book.ok())
        return book.text.trimmed().isEmpty() ? QStringLiteral("read, but no text") : QString();
    if (book.problem == BookText::Problem::Cancelled)
        return QStringLiteral("cancelled though nobody asked");
    return book.text.isEmpty() ? QString() : QStringLiteral("refused, but with text");
}

// What a reader that checks its own result found.
QString checked(const QString& problem)
{
    return problem;
}

template <class Read> QString run(QByteArrayView input, const char* name, Read read)
{
    // Each lambda type makes its own copy of this template, so each has its own directory, made at
    // its first call and used again later.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(name));
    {
        // The inner scope closes the file, so its buffered bytes are on disk before the reader
        // opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(input.data(), input.size()) != input.size())
            return QStringLiteral("cannot write the input");
    }
    return checked(read(path));
}

} // namespace

QString runKindle(QByteArrayView input)
{
    return run(input, "book.azw3", [](const QString& path) { return MobiBook::read(path); });
}

QString runDjvu(QByteArrayView input)
{
    return run(input, "book.djvu", [](const QString& path) { return DjvuBook::read(path); });
}

QString runPdf(QByteArrayView input)
{
    return run(input, "book.pdf", [](const QString& path) {
        const PdfBook::Result read = PdfBook::read(path);
        if (read.error == PdfBook::Error::Cancelled)
            return QStringLiteral("cancelled though nobody asked");
        if (read.error == PdfBook::Error::None)
            return read.text.trimmed().isEmpty() ? QStringLiteral("read, but no text") : QString();
        return read.text.isEmpty() ? QString() : QStringLiteral("refused, but with text");
    });
}

} // namespace BookFileInput
