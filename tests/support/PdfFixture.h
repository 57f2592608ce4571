// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

// PDFs with a real text layer, written by Qt's PDF writer on A4 in points (y downwards).
namespace PdfFixture {

struct Placed {
    QString text;
    QPointF at; // the left end of the baseline
    double size = 11;
};

struct Page {
    QList<Placed> texts;
    bool picture = false; // a picture of a page drawn under the texts
};

// Empty when written; else why not.
QString write(const QString& path, const QList<Page>& pages);

// A PDF written by hand from its numbered objects ("<< /Type /Catalog ... >>"), with a correct
// cross-reference table and `trailerExtra` added to the trailer dictionary.
QByteArray handmade(const QList<QByteArray>& objects, const QByteArray& trailerExtra = {});

// One page of lines in Helvetica by its WinAnsi codes, with no Unicode map: what a reader of
// the PDF gets is the Latin-1 letters of the bytes.
QByteArray unmappedFont(const QList<QByteArray>& lines);

// Ordinary prose, a different sentence for every n.
QString sentence(int n);

} // namespace PdfFixture
