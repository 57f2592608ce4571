// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfBook.h"

#include "PdfLayout.h"

#include <QFile>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace PdfBook {

namespace {

// Whether a book without text shows anything at all on its first pages, drawn coarsely: a
// scanned book does, one of blank pages does not.
bool anyInk(PdfLayout& layout, const Hooks& hooks)
{
    constexpr int looked = 10;
    for (int p = 0; p < std::min(looked, layout.pages()); ++p) {
        if (hooks.cancelled && hooks.cancelled())
            return false;
        if (layout.anyInk(p, hooks.cancelled))
            return true;
    }
    return false;
}

void giveBack()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Pages readPages(const QString& path, const Hooks& hooks)
{
    Pages out;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            out.error = Error::Unreadable;
            return out;
        }
        if (file.size() == 0) { // no PDF at all, not one without text
            out.error = Error::Damaged;
            return out;
        }
    }
    PdfLayout layout(path);
    if (layout.state() != PdfLayout::State::Open) {
        out.error = layout.state() == PdfLayout::State::Locked ? Error::Locked : Error::Damaged;
        return out;
    }
    const int count = layout.pages();
    if (count <= 0) {
        out.error = Error::Empty;
        return out;
    }

    bool anyText = false;
    PdfText::PageLines lines;
    for (int p = 0; p < count; ++p) {
        if (hooks.cancelled && hooks.cancelled()) {
            out = {Error::Cancelled, {}, {}};
            return out;
        }
        anyText = layout.lines(p, hooks.cancelled, lines) || anyText;
        out.pages.append(lines);
        if (hooks.progress)
            hooks.progress(p + 1, count);
    }
    if (hooks.cancelled && hooks.cancelled()) {
        out = {Error::Cancelled, {}, {}};
        return out;
    }
    if (!anyText) {
        const bool ink = anyInk(layout, hooks);
        const bool given = hooks.cancelled && hooks.cancelled();
        out = {given ? Error::Cancelled : ink ? Error::OnlyPictures : Error::Empty, {}, {}};
        return out;
    }
    out.outline = layout.outline(maxOutlineEntries, maxOutlineLevel);
    return out;
}

Result read(const QString& path, const Hooks& hooks)
{
    Pages pages = readPages(path, hooks);
    // Poppler's document, then what finding the running lines took, freed, stays the process's
    // unless given back: the book's text, made next, is larger, and is taken anew from the system.
    giveBack();
    Result result;
    result.error = pages.error;
    result.pages = pages.pages.size();
    if (pages.error == Error::None &&
        PdfText::recoverLetters(pages.pages) == PdfText::Letters::Hidden)
        result.error = Error::HiddenLetters;
    if (result.error == Error::None) {
        const QList<QList<bool>> running = PdfText::runningLines(pages.pages);
        giveBack();
        QList<PdfText::Place> places;
        for (const PdfText::OutlineEntry& e : std::as_const(pages.outline))
            places.append(e.place);
        QList<qint64> offsets;
        result.text = PdfText::bookText(pages.pages, running, places, offsets);
        for (qsizetype i = 0; i < pages.outline.size(); ++i)
            result.contents.append({pages.outline[i].level, pages.outline[i].title, offsets[i]});
    }
    // What the rules leave out (heads, feet, page numbers) may be all there is.
    if (result.error == Error::None && result.text.trimmed().isEmpty())
        result.error = Error::Empty;
    return result;
}

const char* name(Error error)
{
    switch (error) {
    case Error::None: return "none";
    case Error::Unreadable: return "unreadable";
    case Error::Damaged: return "damaged";
    case Error::Locked: return "locked";
    case Error::Empty: return "empty";
    case Error::OnlyPictures: return "only pictures";
    case Error::HiddenLetters: return "hidden letters";
    case Error::Cancelled: return "cancelled";
    }
    return "?";
}

} // namespace PdfBook
