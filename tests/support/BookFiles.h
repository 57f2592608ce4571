// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Small books made for the cases a test needs, so that each one shows its point in the test.
namespace BookFiles {

struct Entry {
    QString name;
    QByteArray bytes;
    bool deflated = true;
    // A bomb: after its bytes the entry unpacks to `filler` `copies` times, packed without
    // packing them all (deflated, the filler's packed form is the same each time).
    QByteArray filler = {};
    qint64 copies = 0;
};

// A zip archive of the entries in order.
QByteArray zip(const QList<Entry>& entries);

// An FB2 document declared in `encoding` and encoded in it: `body` is the main body's XML,
// `rest` what follows it inside FictionBook (notes bodies, binaries).
QByteArray fb2(const QString& body, const QByteArray& encoding = "utf-8",
               const QString& rest = QString());

struct Part {
    QString id;
    QString path; // inside the archive, relative to the package's folder
    QByteArray xhtml;
    bool linear = true;
    QString mediaType = QStringLiteral("application/xhtml+xml");
    QByteArray filler = {}; // after the part's bytes, as an entry's
    qint64 copies = 0;
};
// An XHTML document whose body is `body`.
QByteArray xhtml(const QString& body, const QString& title = QStringLiteral("Chapter"));
// An EPUB: the mimetype, container.xml, the package (in OEBPS/) listing `parts` in the manifest
// in their order and `spine` (ids) as the reading order, version 2 with an NCX or 3 with a nav
// document (`toc` when given, else one entry for the first part); `extra` entries come last.
QByteArray epub(const QList<Part>& parts, const QStringList& spine, int version = 3,
                const QList<Entry>& extra = {}, const QByteArray& toc = {});

// A book kept in tests/data (made by the scripts there, with the tools they name): its path and
// its bytes.
QString fixture(const char* name);
QByteArray bytesOf(const char* name);

} // namespace BookFiles
