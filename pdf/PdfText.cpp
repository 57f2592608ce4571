// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfText.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace PdfText {

namespace {

constexpr char16_t softHyphen = 0x00AD;

// A running line repeats on at least this many pages, so a short paper keeps its lines.
constexpr int fewestRepeats = 3;

bool isDash(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2013' || c == u'\u2014';
}

bool isRoman(const QString& s)
{
    static const QRegularExpression numeral(
        QStringLiteral("^(?=.)M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})$"));
    const bool lower = s == s.toLower();
    return (lower || s == s.toUpper()) && s.size() <= 8 && numeral.match(s.toUpper()).hasMatch();
}

double middle(const Line& line)
{
    return line.box.center().y();
}

} // namespace

Page lines(const QList<Word>& words)
{
    Page page;
    Line line;
    bool open = false;
    for (const Word& word : words) {
        line.text += word.text;
        line.box = open ? line.box.united(word.box) : word.box;
        open = true;
        if (word.endsLine) {
            page.append(line);
            line = {};
            open = false;
        } else if (word.spaceAfter) {
            line.text += u' ';
        }
    }
    if (open)
        page.append(line);
    return page;
}

QString withPlainLetters(const QString& text)
{
    static const char16_t* const letters[] = {u"ff", u"fi", u"fl", u"ffi", u"ffl", u"st", u"st"};
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06)
            out += QString::fromUtf16(letters[c.unicode() - 0xFB00]);
        else if (c != QChar(softHyphen))
            out += c;
    }
    return out;
}

QString withoutNumbers(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isDigit())
            out += c;
        else if (!out.endsWith(u'#'))
            out += u'#';
    }
    return out.simplified();
}

bool isBarePageNumber(const QString& text)
{
    QString s = text.trimmed();
    while (!s.isEmpty() && (isDash(s.front()) || s.front().isSpace()))
        s.remove(0, 1);
    while (!s.isEmpty() && (isDash(s.back()) || s.back().isSpace()))
        s.chop(1);
    if (s.isEmpty())
        return false;
    if (s.size() <= 5 && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
        return true;
    return isRoman(s);
}

QList<QList<bool>> runningLines(const QList<Page>& pages)
{
    const int count = int(pages.size());
    QList<QList<bool>> running(count);
    struct Place {
        double y;
        int page;
        int line;
    };
    QHash<QString, std::vector<Place>> byText;
    for (int p = 0; p < count; ++p) {
        const Page& page = pages.at(p);
        running[p].fill(false, page.size());
        int top = -1;
        int bottom = -1;
        for (int l = 0; l < page.size(); ++l) {
            const QString key = withoutNumbers(withPlainLetters(page.at(l).text));
            if (key.isEmpty())
                continue;
            byText[key].push_back({middle(page.at(l)), p, l});
            if (top < 0 || middle(page.at(l)) < middle(page.at(top)))
                top = l;
            if (bottom < 0 || middle(page.at(l)) > middle(page.at(bottom)))
                bottom = l;
        }
        for (const int l : {top, bottom})
            if (l >= 0 && isBarePageNumber(page.at(l).text))
                running[p][l] = true;
    }
    if (count < fewestRepeats)
        return running;

    const int ofSide[2] = {(count + 1) / 2, count / 2};
    std::vector<int> inWindow(size_t(count), 0);
    for (auto it = byText.begin(); it != byText.end(); ++it) {
        std::vector<Place>& places = it.value();
        if (places.size() < size_t(fewestRepeats))
            continue;
        std::sort(places.begin(), places.end(),
                  [](const Place& a, const Place& b) { return a.y < b.y; });
        // For each place, the pages with this text within samePlace of it: a window sliding
        // over the places in order of height.
        int pagesIn = 0;
        int sideIn[2] = {0, 0};
        size_t lo = 0;
        size_t hi = 0;
        auto add = [&](const Place& at, int by) {
            int& n = inWindow[size_t(at.page)];
            const bool was = n > 0;
            n += by;
            if (was != (n > 0)) {
                pagesIn += by;
                sideIn[at.page % 2] += by;
            }
        };
        for (const Place& at : places) {
            while (hi < places.size() && places[hi].y <= at.y + samePlace)
                add(places[hi++], 1);
            while (places[lo].y < at.y - samePlace)
                add(places[lo++], -1);
            const int side = at.page % 2;
            const bool onMost = pagesIn >= fewestRepeats && 2 * pagesIn > count;
            const bool onMostOfSide =
                sideIn[side] >= fewestRepeats && 2 * sideIn[side] > ofSide[side];
            if (onMost || onMostOfSide)
                running[at.page][at.line] = true;
        }
        while (lo < hi)
            add(places[lo++], -1);
    }
    return running;
}

QString bookText(const QList<Page>& pages)
{
    const QList<QList<bool>> running = runningLines(pages);
    struct Kept {
        QString text;
        bool softBreak;
    };
    QList<Kept> kept;
    for (int p = 0; p < pages.size(); ++p) {
        for (int l = 0; l < pages.at(p).size(); ++l) {
            if (running.at(p).at(l))
                continue;
            const QString raw = pages.at(p).at(l).text.trimmed();
            QString text = withPlainLetters(raw).trimmed();
            if (text.isEmpty())
                continue;
            const bool softBreak = raw.endsWith(QChar(softHyphen)) && text.back().isLetter();
            kept.append({std::move(text), softBreak});
        }
    }

    QString out;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const QString& text = kept.at(i).text;
        out += text;
        if (i + 1 == kept.size())
            break;
        const QChar next = kept.at(i + 1).text.front();
        const bool hyphenBreak = text.size() >= 2 &&
                                 (text.back() == u'-' || text.back() == u'\u2010') &&
                                 text.at(text.size() - 2).isLetter() && next.isLower();
        if (hyphenBreak)
            out.chop(1);
        else if (!kept.at(i).softBreak)
            out += u'\n';
    }
    return out;
}

} // namespace PdfText
