// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfTextInput.h"

#include "pdf/PdfText.h"

#include <algorithm>
#include <cmath>

namespace PdfTextInput {

namespace {

using PdfText::Page;

// Turns bytes into pages of placed lines and runs the PDF text rules over them. The marks for
// running lines are compared with plainCount(), a slow second working of the same rules, and the
// text and letter recovery with a repeat over the pages held in a PdfText::Book. Recovery rewrites
// its pages in place, so it comes after the comparisons that need the Book as it was filled.
constexpr int settingBytes = 2;
// The plain count below goes over all pairs of lines.
constexpr qsizetype checkedLines = 400;

QList<Page> pagesOf(QByteArrayView text, int spacing, quint32 seed)
{
    QList<Page> pages;
    for (const QString& sheet : QString::fromUtf8(text).split(u'\f')) {
        Page page;
        double y = 20;
        for (const QString& line : sheet.split(u'\n')) {
            // The multiplication wraps at 32 bits, which is well defined for an unsigned type, so
            // the same seed gives the same layout. The higher bits are used, and the remainder
            // less 4 gives a jitter from -4 to 4.
            seed = seed * 1103515245u + 12345u;
            const double jitter = double((seed >> 16) % 9) - 4;
            page.append({line, QRectF(40, y + jitter, 10.0 * double(line.size()), 10)});
            // The jitter is left out of the running position, so it does not add up down the page.
            // At a small spacing lines can still change places: at spacing 1 the first may stand
            // at 24 and the second at 17.
            y += spacing;
        }
        pages.append(page);
    }
    return pages;
}

double middle(const PdfText::Line& line)
{
    return line.box.center().y();
}

// The running lines by their definition, page by page against every other page.
QList<QList<bool>> plainCount(const QList<Page>& pages)
{
    const int count = int(pages.size());
    // Pages with even and odd indexes, counted apart: 5 pages give 3 and 2.
    const int ofSide[2] = {(count + 1) / 2, count / 2};
    QList<QStringList> keys;
    for (const Page& page : pages) {
        QStringList ofPage;
        // Lines are matched by this key, not by their raw text.
        for (const PdfText::Line& line : page)
            ofPage << PdfText::withoutNumbers(PdfText::withPlainLetters(line.text));
        keys.append(ofPage);
    }
    QList<QList<bool>> edges;
    for (const Page& page : pages)
        edges.append(PdfText::edgeLines(page));
    // Whether page q has an edge line of this key at this height.
    auto atEdge = [&](int q, const QString& key, double y) {
        for (int o = 0; o < pages.at(q).size(); ++o)
            if (edges.at(q).at(o) && keys.at(q).at(o) == key &&
                std::abs(middle(pages.at(q).at(o)) - y) <= PdfText::samePlace)
                return true;
        return false;
    };
    QList<QList<bool>> running;
    for (int p = 0; p < count; ++p) {
        const Page& page = pages.at(p);
        QList<bool> marks(page.size(), false);
        int top = -1;
        int bottom = -1;
        for (int l = 0; l < page.size(); ++l) {
            const QString& key = keys.at(p).at(l);
            // A line with an empty key is no candidate for top or bottom and gets no mark in this
            // pass.
            if (key.isEmpty())
                continue;
            if (top < 0 || middle(page.at(l)) < middle(page.at(top)))
                top = l;
            if (bottom < 0 || middle(page.at(l)) > middle(page.at(bottom)))
                bottom = l;
            // Three pages are the least any count accepts. The step comes after top and bottom are
            // found, so a bare page number is still marked in a book of one or two pages.
            if (count < 3)
                continue;
            int onPages = 0;
            int onSide = 0;
            for (int q = 0; q < count; ++q) {
                // Page p counts itself, and the break lets a page count once however many of its
                // lines match.
                for (int o = 0; o < pages.at(q).size(); ++o) {
                    if (std::abs(middle(pages.at(q).at(o)) - middle(page.at(l))) <=
                            PdfText::samePlace &&
                        keys.at(q).at(o) == key) {
                        ++onPages;
                        onSide += q % 2 == p % 2;
                        break;
                    }
                }
            }
            // At least three pages and more than half, of all pages or of those on the same side.
            // On 10 pages, a line on indexes 0, 2 and 4 fails the first test, as 6 is not over 10,
            // but passes the second, as 6 is over 5.
            marks[l] = (onPages >= 3 && 2 * onPages > count) ||
                       (onSide >= 3 && 2 * onSide > ofSide[p % 2]);
            const bool letter =
                std::any_of(key.begin(), key.end(), [](QChar c) { return c.isLetter(); });
            if (!marks[l] && edges.at(p).at(l) && letter) {
                // The pages of this run: from p on both sides while the next one within
                // runGap carries the line too.
                int inRun = 1;
                // Each direction starts again from p. The gap is measured from the last page that
                // had the line, not from p, so a run may go on far beyond runGap as long as no
                // single gap is wider.
                for (const int step : {-1, 1}) {
                    int last = p;
                    for (int q = p + step;
                         q >= 0 && q < count && std::abs(q - last) <= PdfText::runGap; q += step)
                        if (atEdge(q, key, middle(page.at(l)))) {
                            last = q;
                            ++inRun;
                        }
                }
                marks[l] = inRun >= 3;
            }
        }
        // Both stay at -1 on a page without keyed lines, and both are the same line when there is
        // only one.
        for (const int l : {top, bottom})
            if (l >= 0 && PdfText::isBarePageNumber(page.at(l).text))
                marks[l] = true;
        running.append(marks);
    }

    // Short chapters' heads: a page's top line where other pages' running tops with a letter
    // stand, ending in the words of a line elsewhere on this page or the two before.
    auto tops = [&](int q) {
        // More than one line can be top, since all within samePlace of the highest count. Blank
        // lines neither set that height nor are marked.
        QList<bool> top(pages.at(q).size(), false);
        double highest = 1e300;
        for (const PdfText::Line& line : pages.at(q))
            if (!line.text.trimmed().isEmpty())
                highest = std::min(highest, middle(line));
        for (int o = 0; o < pages.at(q).size(); ++o)
            top[o] = !pages.at(q).at(o).text.trimmed().isEmpty() &&
                     std::abs(middle(pages.at(q).at(o)) - highest) <= PdfText::samePlace;
        return top;
    };
    // Whatever is not a letter parts words, and case is dropped: "2. The Sea" gives "the" and
    // "sea".
    auto words = [](const QString& text) {
        QString letters;
        for (const QChar c : PdfText::withPlainLetters(text))
            letters += c.isLetter() ? c.toLower() : QChar(u' ');
        return letters.split(u' ', Qt::SkipEmptyParts);
    };
    auto letter = [](const QString& text) {
        return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    };
    QList<QList<bool>> top;
    for (int q = 0; q < count; ++q)
        top.append(tops(q));
    // This pass judges by the marks as the first one left them. A head marked here is no evidence
    // for another, and the order of the pages makes no difference.
    const QList<QList<bool>> before = running;
    for (int p = 0; p < count; ++p) {
        for (int l = 0; l < pages.at(p).size(); ++l) {
            const PdfText::Line& line = pages.at(p).at(l);
            if (before.at(p).at(l) || !top.at(p).at(l) || !letter(line.text))
                continue;
            // Other pages with a running top line at this height, each counted once; three are
            // needed.
            int heads = 0;
            for (int q = 0; q < count; ++q) {
                if (q == p)
                    continue;
                for (int o = 0; o < pages.at(q).size(); ++o)
                    if (before.at(q).at(o) && top.at(q).at(o) && letter(pages.at(q).at(o).text) &&
                        std::abs(middle(pages.at(q).at(o)) - middle(line)) <= PdfText::samePlace) {
                        ++heads;
                        break;
                    }
            }
            if (heads < 3)
                continue;
            const QStringList head = words(line.text);
            for (int q = std::max(0, p - PdfText::runGap); q <= p; ++q)
                for (int o = 0; o < pages.at(q).size(); ++o) {
                    // A title must itself be unmarked and stand at another height, which also
                    // keeps the line from being matched with itself when q is p.
                    if (before.at(q).at(o) ||
                        std::abs(middle(pages.at(q).at(o)) - middle(line)) <= PdfText::samePlace)
                        continue;
                    const QStringList title = words(pages.at(q).at(o).text);
                    // The head may have up to two words before the title: "Part One The Sea"
                    // matches "The Sea", as 4 - 2 = 2 and the rest is equal. With a third word in
                    // front it would not.
                    if (!title.isEmpty() && title.size() <= head.size() &&
                        head.size() - title.size() <= 2 &&
                        head.mid(head.size() - title.size()) == title)
                        running[p][l] = true;
                }
        }
    }
    return running;
}

// Whether every character of `part` but its line breaks comes in `whole`, in order.
bool madeOf(const QString& part, const QString& whole)
{
    // Taking the earliest match leaves the most of `whole` for what follows, so a failure means no
    // other choice would have fitted. The position moves past each match, so one character cannot
    // serve twice.
    qsizetype at = 0;
    for (const QChar c : part) {
        if (c == u'\n')
            continue;
        at = whole.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

QString run(QByteArrayView input)
{
    if (input.size() < settingBytes)
        return {};
    const auto* p = reinterpret_cast<const uchar*>(input.data());
    // Gives a spacing of 1 to 24 points; byte 24 means 1 again.
    const int spacing = 1 + p[0] % 24;
    const QList<Page> pages = pagesOf(input.sliced(settingBytes), spacing, p[1]);

    const QList<QList<bool>> running = PdfText::runningLines(pages);
    // The numbers of pages and lines are compared first, because the loops below index the marks
    // by the pages' own positions.
    if (running.size() != pages.size())
        return QStringLiteral("%1 pages of marks for %2 pages")
            .arg(running.size())
            .arg(pages.size());
    qsizetype lines = 0;
    for (int i = 0; i < pages.size(); ++i) {
        if (running.at(i).size() != pages.at(i).size())
            return QStringLiteral("page %1: marks for %2 of %3 lines")
                .arg(i + 1)
                .arg(running.at(i).size())
                .arg(pages.at(i).size());
        lines += pages.at(i).size();
    }
    // The plain count's cost grows with the square of the lines, so larger inputs skip it but go
    // through all the other checks.
    if (lines <= checkedLines) {
        const QList<QList<bool>> expected = plainCount(pages);
        for (int i = 0; i < pages.size(); ++i)
            for (int l = 0; l < pages.at(i).size(); ++l)
                if (running.at(i).at(l) != expected.at(i).at(l))
                    return QStringLiteral("page %1, line %2 \"%3\": running %4, by count %5")
                        .arg(i + 1)
                        .arg(l + 1)
                        .arg(pages.at(i).at(l).text)
                        .arg(running.at(i).at(l))
                        .arg(expected.at(i).at(l));
    }

    const QString text = PdfText::bookText(pages);
    if (text != PdfText::bookText(pages))
        return QStringLiteral("another text the second time");
    // The pages held compactly, as a PDF's reading holds them, give the same lines and text.
    PdfText::Book book;
    for (const Page& page : pages)
        book.append(page);
    for (int i = 0; i < pages.size(); ++i) {
        const Page kept = book.page(i);
        for (int l = 0; l < pages.at(i).size(); ++l)
            if (l >= kept.size() || kept.at(l).text != pages.at(i).at(l).text ||
                kept.at(l).box.center().y() != pages.at(i).at(l).box.center().y())
                return QStringLiteral("page %1, line %2 kept otherwise").arg(i + 1).arg(l + 1);
    }
    if (PdfText::runningLines(book) != running)
        return QStringLiteral("other running lines over the kept pages");
    if (PdfText::bookText(book, running) != text)
        return QStringLiteral("another text over the kept pages");
    // Soft hyphens and the Latin ligatures U+FB00 to U+FB06 must be gone from the finished text.
    for (const QChar c : text)
        if (c == QChar(0x00AD) || (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06))
            return QStringLiteral("U+%1 left in the text").arg(c.unicode(), 4, 16, QChar(u'0'));
    if (text.startsWith(u'\n') || text.endsWith(u'\n') || text.contains(QStringLiteral("\n\n")))
        return QStringLiteral("an empty line in the text");
    // Letters read anew: only a book of mostly U+00C0..U+00FF, with none of them left after.
    QList<Page> anew = pages;
    // Works on a copy, so that `pages` still holds the lines as they were for the comparisons
    // below.
    const PdfText::Letters letters = PdfText::recoverLetters(anew);
    if (PdfText::recoverLetters(book) != letters)
        return QStringLiteral("other letters over the kept pages");
    for (int i = 0; i < pages.size(); ++i) {
        const Page kept = book.page(i);
        for (int l = 0; l < pages.at(i).size(); ++l)
            if (kept.at(l).text != anew.at(i).at(l).text)
                return QStringLiteral("page %1, line %2 read anew otherwise").arg(i + 1).arg(l + 1);
    }
    // Only these two outcomes may change a line; after any other, each must be as it was.
    const bool recoded =
        letters == PdfText::Letters::Windows1251 || letters == PdfText::Letters::Koi8r;
    for (int i = 0; i < pages.size(); ++i) {
        for (int l = 0; l < pages.at(i).size(); ++l) {
            const QString& was = pages.at(i).at(l).text;
            const QString& now = anew.at(i).at(l).text;
            if (!recoded && now != was)
                return QStringLiteral("page %1, line %2 changed by no code page")
                    .arg(i + 1)
                    .arg(l + 1);
            // Each line must equal recoded() applied to it alone, so one code page holds for the
            // whole book.
            if (recoded && (now != PdfText::recoded(was, letters) ||
                            std::any_of(now.begin(), now.end(), [](QChar c) {
                                return c.unicode() >= 0xC0 && c.unicode() <= 0xFF;
                            })))
                return QStringLiteral("page %1, line %2 recoded wrongly").arg(i + 1).arg(l + 1);
        }
    }

    // Built from the pages before recovery, as the text was, and with plain letters, so that a
    // ligature taken apart in the text is found here too.
    QString all;
    for (const Page& page : pages)
        for (const PdfText::Line& line : page)
            all += PdfText::withPlainLetters(line.text);
    if (!madeOf(text, all))
        return QStringLiteral("the text holds what no page does");
    return {};
}

} // namespace PdfTextInput
