// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// An EPUB's table of contents as its file gives it: the navigation document's toc list
// (EPUB 3) or the NCX's navMap (EPUB 2). Entries keep their references as written, relative to
// the document they are in; where they point in the text is the book's reading's to find.
// A table that is no XML gives what came before its fault: the book reads without it.
namespace EpubContents {

struct Target {
    int level = 0;
    QString title;
    QString href;
};

QList<Target> ofNavigation(const QByteArray& xhtml);
QList<Target> ofNcx(const QByteArray& xml);

} // namespace EpubContents
