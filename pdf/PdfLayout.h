// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PdfText.h"

#include <QString>

#include <functional>
#include <memory>

// A PDF's pages laid out by Poppler's own text layout (`TextOutputDev`, as pdftotext does it) over
// one document. The only place that sees Poppler's classes: that interface changes between
// Poppler versions, so what follows them is this file and its source alone.
class PdfLayout {
public:
    enum class State {
        Open,
        Damaged, // not a PDF Poppler can make sense of
        Locked,  // it needs a password to open
    };
    // Asked between pages and within a long page's layout; true gives the page up.
    using Cancelled = std::function<bool()>;

    explicit PdfLayout(const QString& path);
    ~PdfLayout();
    PdfLayout(const PdfLayout&) = delete;
    PdfLayout& operator=(const PdfLayout&) = delete;

    State state() const;
    int pages() const;

    // The lines of a page (from 0) in Poppler's reading order, columns one after the other, as
    // PdfText::lines makes them of its words; none when the page cannot be read or the reading was
    // given up. Whether the page has any word.
    bool lines(int page, const Cancelled& cancelled, PdfText::PageLines& out);

    // The document's outline in order, each entry with the page (from 0) and the height on it
    // (in the layout's points, y downwards; negative for none) its destination shows. Read to
    // `maxEntries` entries and `maxLevel` levels below the top; an outline that runs into
    // itself is read up to where it does. Entries whose destination is no page of the book are
    // left out.
    QList<PdfText::OutlineEntry> outline(qsizetype maxEntries, int maxLevel);

    // Whether the page, drawn coarsely, shows anything at all: a scanned page does, a blank one
    // does not.
    bool anyInk(int page, const Cancelled& cancelled);

private:
    struct Data;
    std::unique_ptr<Data> d;
};
