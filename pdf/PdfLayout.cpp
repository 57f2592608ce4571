// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfLayout.h"

#include <QFile>
#include <QSet>

#include <algorithm>

#include <ErrorCodes.h>
#include <GlobalParams.h>
#include <Link.h>
#include <Outline.h>
#include <PDFDoc.h>
#include <SplashOutputDev.h>
#include <TextOutputDev.h>
#include <goo/GooString.h>
#include <splash/SplashBitmap.h>

namespace {

// Poppler's complaints about a damaged file would go to stderr unasked; the state says what
// the reader needs to know.
void quiet(ErrorCategory, Goffset, const char*) {}

void setUpPoppler()
{
    // Poppler's settings (its font and encoding tables), once for the process.
    static const GlobalParamsIniter settings(quiet);
}

bool askCancelled(void* data)
{
    const auto* cancelled = static_cast<const PdfLayout::Cancelled*>(data);
    return *cancelled && (*cancelled)();
}

// At 72 dpi Poppler's coordinates are the page's points, y growing downwards.
constexpr double pointsDpi = 72;
constexpr double coarseDpi = 12;

} // namespace

struct PdfLayout::Data {
    std::unique_ptr<PDFDoc> document;
    State state = State::Damaged;
    int pages = 0;
    // One layout for every page, as pdftotext has: each page starts it afresh.
    std::unique_ptr<TextOutputDev> layout;
};

PdfLayout::PdfLayout(const QString& path) : d(std::make_unique<Data>())
{
    setUpPoppler();
    d->document =
        std::make_unique<PDFDoc>(std::make_unique<GooString>(QFile::encodeName(path).constData()));
    if (!d->document->isOk()) {
        d->state = d->document->getErrorCode() == errEncrypted ? State::Locked : State::Damaged;
        d->document.reset();
        return;
    }
    d->state = State::Open;
    d->pages = d->document->getNumPages();
}

PdfLayout::~PdfLayout() = default;

PdfLayout::State PdfLayout::state() const
{
    return d->state;
}

int PdfLayout::pages() const
{
    return d->pages;
}

bool PdfLayout::lines(int page, const Cancelled& cancelled, PdfText::PageLines& out)
{
    out.clear();
    if (!d->document || page < 0 || page >= d->pages)
        return false;
    if (!d->layout) {
        // Reading order (neither the physical layout nor the content stream's order), no file.
        d->layout = std::make_unique<TextOutputDev>(nullptr, false, 0, false, false);
        if (!d->layout->isOk())
            return false;
    }
    d->document->displayPage(d->layout.get(), page + 1, pointsDpi, pointsDpi, 0, false, false,
                             false, askCancelled, const_cast<Cancelled*>(&cancelled));
    if (cancelled && cancelled())
        return false;
    // The words go straight into the page's text, a line closed at its last word: no list of
    // words in between, and no string of its own for each.
    bool any = false;
    bool open = false;
    qsizetype lineFrom = 0;
    QRectF box;
    const auto closeLine = [&] {
        out.sizes.push_back(out.text.size() - lineFrom);
        out.middles.push_back(box.center().y());
        open = false;
    };
    for (const TextFlow* flow = d->layout->getFlows(); flow; flow = flow->getNext())
        for (const TextBlock* block = flow->getBlocks(); block; block = block->getNext())
            for (const TextLine* line = block->getLines(); line; line = line->getNext())
                for (const TextWord* word = line->getWords(); word; word = word->getNext()) {
                    const int length = word->getLength();
                    if (length <= 0)
                        continue;
                    double x0 = 0;
                    double y0 = 0;
                    double x1 = 0;
                    double y1 = 0;
                    word->getBBox(&x0, &y0, &x1, &y1);
                    const QRectF wordBox(x0, y0, x1 - x0, y1 - y0);
                    if (!open) {
                        lineFrom = out.text.size();
                        box = wordBox;
                        open = true;
                    } else {
                        box = box.united(wordBox);
                    }
                    any = true;
                    const Unicode* chars = word->getChar(0);
                    static_assert(sizeof(Unicode) == sizeof(char32_t));
                    // Letters of the basic plane as they are; the rest as Qt reads UTF-32.
                    if (std::all_of(chars, chars + length,
                                    [](Unicode c) { return c != 0 && c < 0xD800; }))
                        for (int i = 0; i < length; ++i)
                            out.text += QChar(char16_t(chars[i]));
                    else
                        out.text +=
                            QString::fromUcs4(reinterpret_cast<const char32_t*>(chars), length);
                    const bool endsLine = word->getNext() == nullptr;
                    if (word->hasSpaceAfter() && !endsLine)
                        out.text += u' ';
                    if (endsLine)
                        closeLine();
                }
    if (open)
        closeLine();
    return any;
}

namespace {

// Where a destination shows: its page and, when it sets one, the height of its top.
std::optional<PdfText::Place> placeOf(PDFDoc& document, const LinkAction* action)
{
    if (!action || action->getKind() != actionGoTo)
        return std::nullopt;
    const auto* goTo = static_cast<const LinkGoTo*>(action);
    std::unique_ptr<LinkDest> named;
    const LinkDest* dest = goTo->getDest();
    if (!dest && goTo->getNamedDest()) {
        named = document.findDest(goTo->getNamedDest());
        dest = named.get();
    }
    if (!dest || !dest->isOk())
        return std::nullopt;
    const int page = dest->isPageRef() ? document.findPage(dest->getPageRef()) : dest->getPageNum();
    if (page < 1 || page > document.getNumPages())
        return std::nullopt;
    PdfText::Place place{page - 1, -1};
    const bool top =
        dest->getChangeTop() && (dest->getKind() == destXYZ || dest->getKind() == destFitH ||
                                 dest->getKind() == destFitBH || dest->getKind() == destFitR);
    // The layout stands the crop box upright at 72 dpi; a turned page is read from its start.
    if (const Page* p = document.getPage(page); top && p && p->getRotate() % 360 == 0)
        place.top = p->getCropBox()->y2 - dest->getTop();
    return place;
}

} // namespace

QList<PdfText::OutlineEntry> PdfLayout::outline(qsizetype maxEntries, int maxLevel)
{
    QList<PdfText::OutlineEntry> out;
    Outline* outline = d->document ? d->document->getOutline() : nullptr;
    const std::vector<OutlineItem*>* top = outline ? outline->getItems() : nullptr;
    if (!top)
        return out;
    // Depth first without recursion; an item met again (the outline runs into itself) and
    // what is under it are read once.
    struct Open {
        const std::vector<OutlineItem*>* items;
        size_t next;
    };
    std::vector<Open> path{{top, 0}};
    QSet<int> seen;
    while (!path.empty() && out.size() < maxEntries) {
        Open& open = path.back();
        if (open.next >= open.items->size()) {
            path.pop_back();
            continue;
        }
        OutlineItem* item = (*open.items)[open.next++];
        if (!item || (item->getRefNum() >= 0 && seen.contains(item->getRefNum())))
            continue;
        seen.insert(item->getRefNum());
        const int level = int(path.size()) - 1;
        if (const std::optional<PdfText::Place> place = placeOf(*d->document, item->getAction())) {
            static_assert(sizeof(Unicode) == sizeof(char32_t));
            out.append({level,
                        QString::fromUcs4(reinterpret_cast<const char32_t*>(item->getTitle()),
                                          item->getTitleLength()),
                        *place});
        }
        if (level < maxLevel && item->hasKids()) {
            item->open();
            if (const std::vector<OutlineItem*>* kids = item->getKids(); kids && !kids->empty())
                path.push_back({kids, 0});
        }
    }
    return out;
}

bool PdfLayout::anyInk(int page, const Cancelled& cancelled)
{
    if (!d->document || page < 0 || page >= d->pages)
        return false;
    SplashColor paper;
    paper[0] = 0xff;
    SplashOutputDev drawing(splashModeMono8, 4, false, paper);
    drawing.startDoc(d->document.get());
    // A page built to be slow to draw stops drawing when the reading is given up.
    d->document->displayPage(&drawing, page + 1, coarseDpi, coarseDpi, 0, false, false, false,
                             askCancelled, const_cast<Cancelled*>(&cancelled));
    const SplashBitmap* bitmap = drawing.getBitmap();
    if (!bitmap || (cancelled && cancelled()))
        return false;
    const unsigned char* data = bitmap->getDataPtr();
    for (int y = 0; y < bitmap->getHeight(); ++y)
        for (int x = 0; x < bitmap->getWidth(); ++x)
            if (data[qsizetype(y) * bitmap->getRowSize() + x] < 250)
                return true;
    return false;
}
