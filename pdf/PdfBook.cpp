// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfBook.h"

#include <QFile>
#include <QImage>
#include <QVariant>

#include <poppler-qt6.h>

#include <algorithm>
#include <memory>

namespace PdfBook {

namespace {

// Poppler asks this within a page's layout; the hooks ride along in the closure.
bool askCancelled(const QVariant& closure)
{
    const auto* hooks = static_cast<const Hooks*>(closure.value<const void*>());
    return hooks->cancelled && hooks->cancelled();
}

// Poppler's complaints about a damaged file would go to the log unasked; the error kind says
// what the reader needs to know.
void quiet(const QString&, const QVariant&) {}

// Whether a book without text shows anything at all on its first pages, drawn coarsely: a
// scanned book does, one of blank pages does not.
bool anyInk(const Poppler::Document& document, const Hooks& hooks)
{
    constexpr int looked = 10;
    constexpr double dpi = 12;
    // A page built to be slow to draw stops drawing when the reading is given up.
    const QVariant closure = QVariant::fromValue(static_cast<const void*>(&hooks));
    for (int p = 0; p < std::min(looked, document.numPages()); ++p) {
        if (hooks.cancelled && hooks.cancelled())
            return false;
        const std::unique_ptr<Poppler::Page> page = document.page(p);
        if (!page)
            continue;
        const QImage image = page->renderToImage(dpi, dpi, -1, -1, -1, -1, Poppler::Page::Rotate0,
                                                 nullptr, nullptr, askCancelled, closure)
                                 .convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qGray(row[x]) < 250)
                    return true;
        }
    }
    return false;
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
    Poppler::setDebugErrorFunction(quiet, QVariant());
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::load(path);
    if (!document) {
        out.error = Error::Damaged;
        return out;
    }
    if (document->isLocked()) {
        out.error = Error::Locked;
        return out;
    }
    const int count = document->numPages();
    if (count <= 0) {
        out.error = Error::Empty;
        return out;
    }

    const QVariant closure = QVariant::fromValue(static_cast<const void*>(&hooks));
    bool anyText = false;
    out.pages.reserve(count);
    for (int p = 0; p < count; ++p) {
        if (hooks.cancelled && hooks.cancelled()) {
            out = {Error::Cancelled, {}};
            return out;
        }
        QList<PdfText::Word> words;
        if (const std::unique_ptr<Poppler::Page> page = document->page(p)) {
            const auto boxes = page->textList(Poppler::Page::Rotate0, askCancelled, closure);
            words.reserve(qsizetype(boxes.size()));
            for (const auto& box : boxes)
                words.append({box->text(), box->boundingBox(), box->hasSpaceAfter(),
                              box->nextWord() == nullptr});
        }
        anyText = anyText || !words.isEmpty();
        out.pages.append(PdfText::lines(words));
        if (hooks.progress)
            hooks.progress(p + 1, count);
    }
    if (hooks.cancelled && hooks.cancelled()) {
        out = {Error::Cancelled, {}};
        return out;
    }
    if (!anyText) {
        const bool ink = anyInk(*document, hooks);
        const bool given = hooks.cancelled && hooks.cancelled();
        out = {given ? Error::Cancelled : ink ? Error::OnlyPictures : Error::Empty, {}};
        return out;
    }
    return out;
}

Result read(const QString& path, const Hooks& hooks)
{
    Pages pages = readPages(path, hooks);
    Result result;
    result.error = pages.error;
    result.pages = int(pages.pages.size());
    if (pages.error == Error::None &&
        PdfText::recoverLetters(pages.pages) == PdfText::Letters::Hidden)
        result.error = Error::HiddenLetters;
    if (result.error == Error::None)
        result.text = PdfText::bookText(pages.pages);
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
