// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The book formats the program reads, as the reader plugins declare them in their metadata
// ("formats" of each plugin's JSON file, books/plugins). The build gathers them, each with its
// plugin's name, into velorn-formats.json beside the plugins, read once, the first time a part
// asks: so no plugin is loaded to know them, and a format whose plugin is missing is still
// known (and refused as not installed). Every list of formats (the file list's books, --help,
// the desktop entry, the user guide) is this one.
namespace BookFormats {

struct Format {
    QString id;               // "fb2.zip"; the program's name for it (BookText::Format)
    QString name;             // "zipped FB2", as lists show it
    QStringList names;        // "ru=FB2 в zip": the name in other languages, where it differs
    QStringList extensions;   // "fb2.zip", lower case, without the dot
    QStringList mimeTypes;    // "application/x-zip-compressed-fb2"
    QStringList recognisedBy; // "extension"
    QString module;           // the plugin that reads it
    int order = 0;            // where lists name it
    bool cached = false;      // its texts are kept in the user's cache once read (PDF's)
    bool pages = false;       // its reading's progress is in pages, not bytes
    bool layoutLines = false; // its text's lines are the page's, a paragraph wrapped at its width
    // The name in the language ("ru"), else the English one.
    QString shownName(const QString& language) const;
};

// In the order lists name them.
const QList<Format>& all();
// The format whose extension the file's name ends with, in any case (the longest that fits:
// "War.fb2.zip" is a zipped FB2); null for none.
const Format* ofName(QStringView fileName);
// The extension that made it one ("fb2.zip"), or empty.
QString extensionOf(QStringView fileName);
// "FB2, zipped FB2, EPUB, …, Markdown" in the language.
QString namesList(const QString& language);

} // namespace BookFormats
