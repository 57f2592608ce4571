// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfText.h"

#include "books/DotLeader.h"
#include "sources/CodePage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>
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

bool hasLetter(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

// Lines a PDF made by Sphinx puts where a listing or a table goes on over a page break.
bool isContinuationMarker(const QString& text)
{
    // Asked of every line: most have no "(cont" to simplify.
    if (!text.contains(u"(cont"))
        return false;
    const QString s = text.simplified();
    return s == u"(continued from previous page)" || s == u"(continues on next page)";
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'-' || c == u'\u2010';
}

// A chapter's running head: on this page and on others of the same run at the same height,
// at their edges. `places` holds one key's edge places ordered by page.
struct EdgePlace {
    double y;
    int page;
    int line;
};

bool inRun(const std::vector<EdgePlace>& places, size_t at)
{
    const EdgePlace& here = places[at];
    std::vector<int> pages; // in order, as the places are
    for (const EdgePlace& place : places)
        if (std::abs(place.y - here.y) <= samePlace &&
            (pages.empty() || pages.back() != place.page))
            pages.push_back(place.page);
    const auto it = std::find(pages.begin(), pages.end(), here.page);
    auto first = it;
    while (first != pages.begin() && *first - *(first - 1) <= runGap)
        --first;
    auto last = it;
    while (last + 1 != pages.end() && *(last + 1) - *last <= runGap)
        ++last;
    return last - first + 1 >= fewestRepeats;
}

// The words of a text in lower case, its numbers and signs left out: "Chapter 14: OS
// facilities 86" gives chapter, os, facilities.
QStringList lowerWords(const QString& text)
{
    QStringList words;
    QString word;
    for (const QChar c : withPlainLetters(text)) {
        if (c.isLetter()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

// What may stand before a chapter's title in its running head: "Chapter", "Appendix D",
// "Глава".
constexpr qsizetype wordsBeforeTitle = 2;

bool repeatsTitle(const QStringList& head, const QStringList& title)
{
    return !title.isEmpty() && title.size() <= head.size() &&
           head.size() - title.size() <= wordsBeforeTitle &&
           std::equal(title.begin(), title.end(), head.end() - title.size());
}

// The lines at a page's top: within samePlace of its highest line with some text.
QList<bool> topLines(const Page& page)
{
    QList<bool> top(page.size(), false);
    double highest = 0;
    bool any = false;
    for (const Line& line : page) {
        if (line.text.trimmed().isEmpty())
            continue;
        highest = any ? std::min(highest, middle(line)) : middle(line);
        any = true;
    }
    for (int l = 0; l < page.size(); ++l)
        top[l] = !page.at(l).text.trimmed().isEmpty() &&
                 std::abs(middle(page.at(l)) - highest) <= samePlace;
    return top;
}

// The pages of a list of lines as a Book gives them.
struct ListPages {
    const QList<Page>& list;
    int size() const { return int(list.size()); }
    Page page(int p) const { return list.at(p); }
    qsizetype characters() const
    {
        qsizetype n = 0;
        for (const Page& page : list)
            for (const Line& line : page)
                n += line.text.size() + 1;
        return n;
    }
};

// The pages from runGap before one to it, decoded once each as the rules go through the book.
template <typename Pages> class PageWindow {
public:
    explicit PageWindow(const Pages& pages) : pages_(pages) {}
    // Pages must be asked for in order.
    const Page& at(int p)
    {
        while (first_ + int(held_.size()) <= p) {
            held_.push_back(pages_.page(first_ + int(held_.size())));
            if (int(held_.size()) > runGap + 1) {
                held_.erase(held_.begin());
                ++first_;
            }
        }
        return held_.at(size_t(p - first_));
    }

private:
    const Pages& pages_;
    std::vector<Page> held_;
    int first_ = 0;
};

// The head of a chapter of a page or two, too short for a run: a line at its page's top where
// the book's running heads stand on other pages, repeating the title of a heading elsewhere on
// its page or the pages just before it ("Chapter 14: OS facilities" after "14 OS facilities").
template <typename Pages>
void markShortChapterHeads(const Pages& pages, QList<QList<bool>>& running)
{
    const int count = pages.size();
    QList<QList<bool>> tops(count);
    struct HeadPlace {
        double y;
        int page;
    };
    std::vector<HeadPlace> places;
    for (int p = 0; p < count; ++p) {
        const Page page = pages.page(p);
        tops[p] = topLines(page);
        for (int l = 0; l < page.size(); ++l)
            if (running.at(p).at(l) && tops.at(p).at(l) && hasLetter(page.at(l).text))
                places.push_back({middle(page.at(l)), p});
    }
    if (places.size() < size_t(fewestRepeats))
        return;
    std::sort(places.begin(), places.end(),
              [](const HeadPlace& a, const HeadPlace& b) { return a.y < b.y; });
    auto atHeadPlace = [&](double y, int page) {
        auto it = std::lower_bound(places.begin(), places.end(), y - samePlace,
                                   [](const HeadPlace& place, double v) { return place.y < v; });
        std::vector<int> others;
        for (; it != places.end() && it->y <= y + samePlace; ++it)
            if (it->page != page)
                others.push_back(it->page);
        std::sort(others.begin(), others.end());
        return std::unique(others.begin(), others.end()) - others.begin() >= fewestRepeats;
    };
    // Titles are lines no other rule leaves out, whatever this one finds.
    const QList<QList<bool>> before = running;
    PageWindow<Pages> window(pages);
    for (int p = 0; p < count; ++p) {
        const Page& page = window.at(p);
        for (int l = 0; l < page.size(); ++l) {
            if (before.at(p).at(l) || !tops.at(p).at(l) || !hasLetter(page.at(l).text) ||
                !atHeadPlace(middle(page.at(l)), p))
                continue;
            const QStringList head = lowerWords(page.at(l).text);
            const double y = middle(page.at(l));
            bool titled = false;
            // Not a line at the head's own place: another page's copy of the same head.
            for (int q = std::max(0, p - runGap); q <= p && !titled; ++q) {
                const Page& other = window.at(q);
                for (int m = 0; m < other.size() && !titled; ++m)
                    titled = !before.at(q).at(m) && std::abs(middle(other.at(m)) - y) > samePlace &&
                             repeatsTitle(head, lowerWords(other.at(m).text));
            }
            running[p][l] = titled;
        }
    }
}

} // namespace

QList<bool> edgeLines(const Page& page)
{
    QList<bool> edge(page.size(), false);
    double top = 0;
    double bottom = 0;
    bool any = false;
    for (const Line& line : page) {
        if (line.text.trimmed().isEmpty())
            continue;
        top = any ? std::min(top, middle(line)) : middle(line);
        bottom = any ? std::max(bottom, middle(line)) : middle(line);
        any = true;
    }
    for (int l = 0; l < page.size(); ++l) {
        const double y = middle(page.at(l));
        edge[l] = !page.at(l).text.trimmed().isEmpty() &&
                  (std::abs(y - top) <= samePlace || std::abs(y - bottom) <= samePlace);
    }
    return edge;
}

Page lines(const QList<Word>& words)
{
    // Sized exactly, not grown: a long book keeps all its pages' lines until its running heads
    // are known, and grown strings and lists would hold half as much again unused.
    Page page;
    page.reserve(
        std::count_if(words.begin(), words.end(), [](const Word& w) { return w.endsLine; }) + 1);
    qsizetype from = 0;
    while (from < words.size()) {
        qsizetype to = from;
        qsizetype size = 0;
        for (;; ++to) {
            const Word& word = words.at(to);
            size += word.text.size() + (word.spaceAfter && !word.endsLine ? 1 : 0);
            if (word.endsLine || to + 1 == words.size())
                break;
        }
        Line line;
        line.text.reserve(size);
        for (qsizetype i = from; i <= to; ++i) {
            const Word& word = words.at(i);
            line.text += word.text;
            line.box = i == from ? word.box : line.box.united(word.box);
            if (word.spaceAfter && !word.endsLine)
                line.text += u' ';
        }
        page.append(std::move(line));
        from = to + 1;
    }
    page.squeeze();
    return page;
}

QString withPlainLetters(const QString& text)
{
    static const char16_t* const letters[] = {u"ff", u"fi", u"fl", u"ffi", u"ffl", u"st", u"st"};
    // Most lines have neither: they stay shared with the page rather than copied.
    if (std::none_of(text.begin(), text.end(), [](QChar c) {
            return (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) || c == QChar(softHyphen);
        }))
        return text;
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
    // Written in place: asked of every line of a book.
    QString out(text.size(), Qt::Uninitialized);
    QChar* const begin = out.data();
    QChar* to = begin;
    for (const QChar c : text) {
        if (!c.isDigit())
            *to++ = c;
        else if (to == begin || to[-1] != u'#')
            *to++ = u'#';
    }
    out.truncate(to - begin);
    return std::move(out).simplified();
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

namespace {

// A hash of withoutNumbers(withPlainLetters(text)), made without it; none when it is empty.
std::optional<size_t> keyHash(const QString& text)
{
    static const char16_t* const letters[] = {u"ff", u"fi", u"fl", u"ffi", u"ffl", u"st", u"st"};
    size_t hash = 14695981039346656037ULL; // FNV-1a
    bool any = false;
    bool blank = false;
    QChar last;
    auto feed = [&](QChar c) {
        if (c.isDigit()) {
            if (last == u'#')
                return;
            c = u'#';
        }
        last = c;
        if (c.isSpace()) {
            blank = any;
            return;
        }
        if (blank)
            hash = (hash ^ u' ') * 1099511628211ULL;
        blank = false;
        hash = (hash ^ c.unicode()) * 1099511628211ULL;
        any = true;
    };
    for (const QChar c : text) {
        if (c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) {
            for (const char16_t* l = letters[c.unicode() - 0xFB00]; *l; ++l)
                feed(QChar(*l));
        } else if (c != QChar(softHyphen)) {
            feed(c);
        }
    }
    if (!any)
        return std::nullopt;
    return hash;
}

template <typename Pages> QList<QList<bool>> runningLinesOf(const Pages& pages)
{
    const int count = pages.size();
    QList<QList<bool>> running(count);
    struct LinePlace {
        double y;
        int page;
        int line;
    };
    // Most lines are of one page only: the texts are first told apart by their hashes alone, and
    // only those that three lines or more share are kept as texts.
    std::vector<size_t> lineHashes; // of every line with a text, then sorted
    QHash<QString, std::vector<EdgePlace>> atEdges;
    for (int p = 0; p < count; ++p) {
        const Page page = pages.page(p);
        running[p].fill(false, page.size());
        const QList<bool> edge = edgeLines(page);
        int top = -1;
        int bottom = -1;
        for (int l = 0; l < page.size(); ++l) {
            const std::optional<size_t> hash = keyHash(page.at(l).text);
            if (!hash)
                continue;
            lineHashes.push_back(*hash);
            if (edge.at(l)) {
                const QString key = withoutNumbers(withPlainLetters(page.at(l).text));
                if (hasLetter(key))
                    atEdges[key].push_back({middle(page.at(l)), p, l});
            }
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

    std::sort(lineHashes.begin(), lineHashes.end());
    auto repeated = [&](size_t hash) {
        const auto range = std::equal_range(lineHashes.begin(), lineHashes.end(), hash);
        return range.second - range.first >= fewestRepeats;
    };
    QHash<QString, std::vector<LinePlace>> byText;
    for (int p = 0; p < count; ++p) {
        const Page page = pages.page(p);
        for (int l = 0; l < page.size(); ++l) {
            // A line's key is made only when it may repeat.
            const std::optional<size_t> hash = keyHash(page.at(l).text);
            if (hash && repeated(*hash))
                byText[withoutNumbers(withPlainLetters(page.at(l).text))].push_back(
                    {middle(page.at(l)), p, l});
        }
    }
    lineHashes = {};

    const int ofSide[2] = {(count + 1) / 2, count / 2};
    std::vector<int> inWindow(size_t(count), 0);
    for (auto it = byText.begin(); it != byText.end(); ++it) {
        std::vector<LinePlace>& places = it.value();
        if (places.size() < size_t(fewestRepeats))
            continue;
        std::sort(places.begin(), places.end(),
                  [](const LinePlace& a, const LinePlace& b) { return a.y < b.y; });
        // For each place, the pages with this text within samePlace of it: a window sliding
        // over the places in order of height.
        int pagesIn = 0;
        int sideIn[2] = {0, 0};
        size_t lo = 0;
        size_t hi = 0;
        auto add = [&](const LinePlace& place, int by) {
            int& n = inWindow[size_t(place.page)];
            const bool was = n > 0;
            n += by;
            if (was != (n > 0)) {
                pagesIn += by;
                sideIn[place.page % 2] += by;
            }
        };
        for (const LinePlace& place : places) {
            while (hi < places.size() && places[hi].y <= place.y + samePlace)
                add(places[hi++], 1);
            while (places[lo].y < place.y - samePlace)
                add(places[lo++], -1);
            const int side = place.page % 2;
            const bool onMost = pagesIn >= fewestRepeats && 2 * pagesIn > count;
            const bool onMostOfSide =
                sideIn[side] >= fewestRepeats && 2 * sideIn[side] > ofSide[side];
            if (onMost || onMostOfSide)
                running[place.page][place.line] = true;
        }
        while (lo < hi)
            add(places[lo++], -1);
    }
    for (const std::vector<EdgePlace>& places : std::as_const(atEdges)) {
        if (places.size() < size_t(fewestRepeats))
            continue;
        for (size_t i = 0; i < places.size(); ++i)
            if (!running[places[i].page][places[i].line] && inRun(places, i))
                running[places[i].page][places[i].line] = true;
    }
    markShortChapterHeads(pages, running);
    return running;
}

} // namespace

QList<QList<bool>> runningLines(const QList<Page>& pages)
{
    return runningLinesOf(ListPages{pages});
}

QList<QList<bool>> runningLines(const Book& book)
{
    return runningLinesOf(book);
}

namespace {

// The word a line ends in, its hyphen at the end left out ("--gen-" gives "--gen").
QStringView lastWord(QStringView line)
{
    qsizetype from = line.size() - 1;
    while (from > 0 && isWordChar(line.at(from - 1)))
        --from;
    return line.sliced(from, line.size() - 1 - from);
}

QStringView firstWord(QStringView line)
{
    qsizetype to = 0;
    while (to < line.size() && isWordChar(line.at(to)))
        ++to;
    return line.first(to);
}

bool allCapitals(QStringView word)
{
    int letters = 0;
    for (const QChar c : word) {
        if (c.isLetter() && !c.isUpper())
            return false;
        letters += c.isLetter();
    }
    return letters >= 2;
}

bool isDashChar(QChar c)
{
    return c == u'-' || c == u'\u2010';
}

// How often each of `forms` (in lower case) stands as a word within a line of the running
// text. Only the forms asked for are counted, in one buffer: a book has a million words. Where
// a line goes on a word broken at the end of the one before (`broken`), its first word is that
// word's second half, no word of its own.
template <typename Lines>
void countWords(const Lines& lines, const QList<bool>& broken, QHash<QString, int>& forms)
{
    QString word;
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const QStringView line = lines.at(l);
        qsizetype at = 0;
        if (broken.at(l))
            while (at < line.size() && isWordChar(line.at(at)))
                ++at;
        while (at < line.size()) {
            while (at < line.size() && !isWordChar(line.at(at)))
                ++at;
            const qsizetype from = at;
            while (at < line.size() && isWordChar(line.at(at)))
                ++at;
            // A word cut at the line's end is not a word of the book.
            if (at == from || (at == line.size() && isDashChar(line.at(at - 1))))
                continue;
            word.resize(at - from);
            for (qsizetype i = from; i < at; ++i)
                word[i - from] = line.at(i).toLower();
            const auto it = forms.find(word);
            if (it != forms.end())
                ++*it;
        }
    }
}

enum class Join { No, DropHyphen, KeepHyphen };

constexpr qsizetype shortestHalf = 4;

// Whether a line ends in a hyphen that may break a word going on in the next line.
bool mayBreak(QStringView text, QStringView next)
{
    return text.size() >= 2 && isDashChar(text.back()) &&
           text.at(text.size() - 2).isLetterOrNumber() && next.front().isLetterOrNumber();
}

Join hyphenJoin(QStringView text, QStringView next, const QHash<QString, int>& counts)
{
    if (!mayBreak(text, next))
        return Join::No;
    const QStringView first = lastWord(text);
    const QStringView second = firstWord(next);
    if (first.startsWith(u"--") || first.contains(u'-') || first.contains(u'\u2010'))
        return Join::KeepHyphen;
    // "32-bit", "CMAC-64", "34.11-2012": no word is broken in two at a digit.
    if (first.back().isDigit() || next.front().isDigit())
        return Join::KeepHyphen;
    const QString head = first.toString().toLower();
    const QString tail = second.toString().toLower();
    if (head == u"из" && (tail == u"за" || tail == u"под"))
        return Join::KeepHyphen;
    const int joined = counts.value(head + tail);
    const int hyphened = counts.value(head + u'-' + tail);
    if (hyphened > joined)
        return Join::KeepHyphen;
    static const QSet<QString> particles{u"то"_qs, u"либо"_qs, u"нибудь"_qs, u"ка"_qs};
    if (particles.contains(tail) && joined == 0)
        return Join::KeepHyphen;
    // A compound the book writes in neither form elsewhere ("функциями-обработчиками"): both
    // halves are words of the book. Short halves are as often a prefix or a preposition
    // ("при-вести") as a word.
    if (joined == 0 && hyphened == 0 && head.size() >= shortestHalf &&
        tail.size() >= shortestHalf && counts.value(head) > 0 && counts.value(tail) > 0)
        return Join::KeepHyphen;
    if (next.front().isLower())
        return Join::DropHyphen;
    return allCapitals(first) && allCapitals(second) ? Join::DropHyphen : Join::KeepHyphen;
}

} // namespace

namespace {

// The kept lines of a book, one after the other in one text, each followed by a line break.
class KeptLines {
public:
    explicit KeptLines(qsizetype characters) { text.reserve(characters); }
    void append(const QString& line)
    {
        starts.push_back(text.size());
        text += line;
        text += u'\n';
    }
    qsizetype size() const { return qsizetype(starts.size()); }
    QStringView at(qsizetype i) const
    {
        const qsizetype end = i + 1 < size() ? starts[size_t(i + 1)] : text.size();
        return QStringView(text).sliced(starts[size_t(i)], end - starts[size_t(i)] - 1);
    }

    QString text;
    std::vector<qsizetype> starts;
};

// The text, and where each place comes in it (`offsets`, one for each place): at the first line of
// its page kept in the text whose top stands at the place's or below it (within samePlace), else
// at the next page's text, else at the text's end.
template <typename Pages>
QString bookTextOf(const Pages& pages, const QList<QList<bool>>& running,
                   const QList<Place>& places = {}, QList<qint64>* offsets = nullptr)
{
    // The lines go into the text as they are, then are joined in place: no second copy.
    KeptLines kept(pages.characters());
    QList<bool> softBreaks;
    // For each place, the line kept it starts at (kept.size() for the end).
    QList<qsizetype> placeLines(places.size(), -1);
    QList<QList<qsizetype>> onPage(pages.size());
    for (qsizetype i = 0; i < places.size(); ++i)
        if (places[i].page >= 0 && places[i].page < pages.size())
            onPage[places[i].page].append(i);
    for (int p = 0; p < pages.size(); ++p) {
        const Page page = pages.page(p);
        for (int l = 0; l < page.size(); ++l) {
            if (running.at(p).at(l))
                continue;
            const QString raw = page.at(l).text.trimmed();
            if (isContinuationMarker(raw))
                continue;
            const QString text = DotLeader::without(withPlainLetters(raw)).trimmed();
            if (text.isEmpty())
                continue;
            softBreaks.append(raw.endsWith(QChar(softHyphen)) && text.back().isLetter());
            // A page kept compactly has no boxes, only each line's height, which stands for its
            // top.
            for (const qsizetype i : std::as_const(onPage[p]))
                if (placeLines[i] < 0 && page.at(l).box.top() >= places[i].top - samePlace)
                    placeLines[i] = kept.size();
            kept.append(text);
        }
        // A place below the page's last line kept starts where the next page's text does.
        for (const qsizetype i : std::as_const(onPage[p]))
            if (placeLines[i] < 0)
                placeLines[i] = kept.size();
    }
    for (qsizetype& line : placeLines)
        if (line < 0)
            line = kept.size();

    QHash<QString, int> counts;
    QList<bool> broken(kept.size(), false);
    for (qsizetype i = 0; i + 1 < kept.size(); ++i) {
        if (mayBreak(kept.at(i), kept.at(i + 1))) {
            const QString head = lastWord(kept.at(i)).toString().toLower();
            const QString tail = firstWord(kept.at(i + 1)).toString().toLower();
            counts.insert(head + tail, 0);
            counts.insert(head + u'-' + tail, 0);
            counts.insert(head, 0);
            counts.insert(tail, 0);
            broken[i + 1] = true;
        }
    }
    countWords(kept, broken, counts);
    // Each line moves back over what was left out before it: a line is read, and the next one
    // still stands where it was, before anything is written over them.
    QString& out = kept.text;
    QChar* const data = out.data();
    qsizetype to = 0;
    QList<qint64> lineStarts(kept.size() + 1, 0);
    for (qsizetype i = 0; i < kept.size(); ++i) {
        lineStarts[i] = to;
        const QStringView line = kept.at(i);
        const qsizetype from = line.data() - data;
        std::copy(data + from, data + from + line.size(), data + to);
        const QStringView text(data + to, line.size());
        to += line.size();
        if (i + 1 == kept.size())
            break;
        switch (hyphenJoin(text, kept.at(i + 1), counts)) {
        case Join::DropHyphen: --to; break;
        case Join::KeepHyphen: break;
        case Join::No:
            if (!softBreaks.at(i))
                data[to++] = u'\n';
            break;
        }
    }
    out.resize(to);
    lineStarts[kept.size()] = to;
    if (offsets) {
        offsets->clear();
        for (const qsizetype line : std::as_const(placeLines))
            offsets->append(lineStarts[line]);
    }
    return std::move(out);
}

} // namespace

QString bookText(const QList<Page>& pages)
{
    const ListPages list{pages};
    return bookTextOf(list, runningLinesOf(list));
}

QString bookText(const Book& book, const QList<QList<bool>>& running)
{
    return bookTextOf(book, running);
}

QString bookText(const QList<Page>& pages, const QList<Place>& places, QList<qint64>& offsets)
{
    const ListPages list{pages};
    return bookTextOf(list, runningLinesOf(list), places, &offsets);
}

QString bookText(const Book& book, const QList<QList<bool>>& running, const QList<Place>& places,
                 QList<qint64>& offsets)
{
    return bookTextOf(book, running, places, &offsets);
}

namespace {

char16_t koi8r(uchar byte)
{
    // KOI8-R's letters; its other upper codes draw boxes, no letter of a book.
    static const char16_t letters[] = u"юабцдефгхийклмнопярстужвьызшэщчъ"
                                      u"ЮАБЦДЕФГХИЙКЛМНОПЯРСТУЖВЬЫЗШЭЩЧЪ";
    if (byte >= 0xC0)
        return letters[byte - 0xC0];
    if (byte == 0xA3)
        return u'ё';
    if (byte == 0xB3)
        return u'Ё';
    return 0xFFFD;
}

// Of all letters, at least this share in words of U+0080..U+00FF alone before a book's letters
// are read anew: a French or German book has a few such words ("à", "où"), a book in fonts
// without a Unicode map a page of them.
constexpr int hiddenShare = 5; // one letter in five

// What makes a text read as Russian, counted word by word so that a whole book is judged
// without a copy of it.
class RussianCount {
public:
    void add(QStringView text)
    {
        for (const QChar c : text) {
            if (!c.isLetter()) {
                endWord();
                continue;
            }
            ++letters;
            const QChar lower = c.toLower();
            if (lower.unicode() >= 0x0430 && lower.unicode() <= 0x045F) {
                ++cyrillic;
                vowelCount += isVowel(lower);
            }
            word += lower;
        }
        endWord();
    }

    bool reads() const
    {
        if (letters == 0 || 10 * cyrillic < 9 * letters)
            return false;
        const double vowelShare = double(vowelCount) / double(cyrillic);
        if (vowelShare < 0.36 || vowelShare > 0.56)
            return false;
        if (5 * oddWords > words)
            return false;
        return words < 8 || 100 * commonWords >= 8 * words;
    }

private:
    static bool isVowel(QChar c)
    {
        static const QString vowels = u"аеёиоуыэюя"_qs;
        return vowels.contains(c);
    }

    // Russian has no word of consonants alone but its prepositions, none that opens with ь, ъ
    // or ы, none with a letter thrice in a row or five consonants running.
    static bool isOdd(const QString& w)
    {
        if (w.front() == u'ь' || w.front() == u'ъ' || w.front() == u'ы')
            return true;
        int consonants = 0;
        bool vowel = false;
        for (qsizetype i = 0; i < w.size(); ++i) {
            if (i >= 2 && w.at(i) == w.at(i - 1) && w.at(i) == w.at(i - 2))
                return true;
            const bool isV = isVowel(w.at(i));
            vowel = vowel || isV;
            consonants = isV ? 0 : consonants + 1;
            if (consonants >= 5)
                return true;
        }
        return !vowel && w != u"в" && w != u"к" && w != u"с";
    }

    void endWord()
    {
        static const QSet<QString> common{
            u"и"_qs,   u"в"_qs,      u"не"_qs,    u"на"_qs,   u"я"_qs,   u"что"_qs,  u"он"_qs,
            u"с"_qs,   u"а"_qs,      u"как"_qs,   u"это"_qs,  u"по"_qs,  u"но"_qs,   u"к"_qs,
            u"у"_qs,   u"из"_qs,     u"за"_qs,    u"то"_qs,   u"от"_qs,  u"о"_qs,    u"же"_qs,
            u"так"_qs, u"все"_qs,    u"вы"_qs,    u"мы"_qs,   u"ты"_qs,  u"для"_qs,  u"бы"_qs,
            u"да"_qs,  u"его"_qs,    u"она"_qs,   u"они"_qs,  u"был"_qs, u"было"_qs, u"ее"_qs,
            u"её"_qs,  u"нет"_qs,    u"вот"_qs,   u"уже"_qs,  u"ли"_qs,  u"если"_qs, u"или"_qs,
            u"еще"_qs, u"ещё"_qs,    u"при"_qs,   u"без"_qs,  u"до"_qs,  u"где"_qs,  u"их"_qs,
            u"мне"_qs, u"только"_qs, u"когда"_qs, u"даже"_qs, u"чем"_qs, u"этот"_qs};
        if (word.isEmpty())
            return;
        ++words;
        commonWords += common.contains(word);
        oddWords += isOdd(word);
        word.clear();
    }

    qsizetype letters = 0;
    qsizetype cyrillic = 0;
    qsizetype vowelCount = 0;
    qsizetype words = 0;
    qsizetype commonWords = 0;
    qsizetype oddWords = 0;
    QString word;
};

bool isHighCode(QChar c)
{
    return c.unicode() >= 0x80 && c.unicode() <= 0xFF;
}

// Calls `each` with every run of U+0080..U+00FF standing as a word of its own: letters of other
// codes on neither side.
template <typename Each> void forHiddenWords(const QString& text, Each each)
{
    qsizetype at = 0;
    while (at < text.size()) {
        if (!isHighCode(text.at(at))) {
            ++at;
            continue;
        }
        const qsizetype from = at;
        while (at < text.size() && isHighCode(text.at(at)))
            ++at;
        const bool alone = (from == 0 || !text.at(from - 1).isLetterOrNumber()) &&
                           (at == text.size() || !text.at(at).isLetterOrNumber());
        if (alone)
            each(QStringView(text).sliced(from, at - from));
    }
}

} // namespace

QString recoded(const QString& text, Letters codePage)
{
    if (codePage != Letters::Windows1251 && codePage != Letters::Koi8r)
        return text;
    if (std::none_of(text.begin(), text.end(), isHighCode))
        return text;
    QString out = text;
    for (QChar& c : out) {
        if (!isHighCode(c))
            continue;
        const auto byte = uchar(c.unicode());
        c = codePage == Letters::Windows1251 ? CodePage::windows1251(byte) : koi8r(byte);
    }
    return out;
}

bool readsAsRussian(const QString& text)
{
    RussianCount count;
    count.add(text);
    return count.reads();
}

namespace {

// What the letters of the pages are: read anew in the code page returned, if any.
template <typename Pages> Letters lettersOf(const Pages& pages)
{
    // Over the whole book: a book whose first pages are in another font or language is judged
    // by all of its words.
    qsizetype letters = 0;
    qsizetype upperLatin1 = 0;
    qsizetype hidden = 0;
    for (int p = 0; p < pages.size(); ++p)
        for (const Line& line : pages.page(p)) {
            for (const QChar c : line.text) {
                const bool high = c.unicode() >= 0xC0 && c.unicode() <= 0xFF;
                letters += c.isLetter() || high;
                upperLatin1 += high;
            }
            forHiddenWords(line.text, [&](QStringView word) { hidden += word.size(); });
        }
    if (hidden == 0 || hiddenShare * hidden < letters)
        return 2 * upperLatin1 > letters ? Letters::Hidden : Letters::AsRead;
    // Only those words are judged: the names, commands and code a book in Russian also holds
    // read as no Russian in any code page.
    QString word;
    for (const Letters codePage : {Letters::Windows1251, Letters::Koi8r}) {
        RussianCount count;
        for (int p = 0; p < pages.size(); ++p)
            for (const Line& line : pages.page(p))
                forHiddenWords(line.text, [&](QStringView hiddenWord) {
                    word = hiddenWord.toString();
                    count.add(recoded(word, codePage));
                });
        if (count.reads())
            return codePage;
    }
    return 2 * upperLatin1 > letters ? Letters::Hidden : Letters::AsRead;
}

bool isRecoded(Letters letters)
{
    return letters == Letters::Windows1251 || letters == Letters::Koi8r;
}

} // namespace

Letters recoverLetters(QList<Page>& pages)
{
    // Most books have no such letter at all: they are told at a glance.
    const bool anyHigh = std::any_of(pages.begin(), pages.end(), [](const Page& page) {
        return std::any_of(page.begin(), page.end(), [](const Line& line) {
            return std::any_of(line.text.begin(), line.text.end(), isHighCode);
        });
    });
    if (!anyHigh)
        return Letters::AsRead;
    const Letters letters = lettersOf(ListPages{pages});
    if (isRecoded(letters))
        for (Page& page : pages)
            for (Line& line : page)
                line.text = recoded(line.text, letters);
    return letters;
}

Letters recoverLetters(Book& book)
{
    if (!book.anyHighCode())
        return Letters::AsRead;
    const Letters letters = lettersOf(book);
    if (isRecoded(letters)) {
        Book anew;
        for (int p = 0; p < book.size(); ++p) {
            Page page = book.page(p);
            for (Line& line : page)
                line.text = recoded(line.text, letters);
            anew.append(page);
        }
        book = std::move(anew);
    }
    return letters;
}

void Book::append(const PageLines& page)
{
    Stored stored{text_.size(), sizes_.size(), qsizetype(page.sizes.size()), Coding::Latin1};
    const QStringView all(page.text);
    if (std::any_of(all.begin(), all.end(), [](QChar c) { return c.unicode() > 0xFF; })) {
        stored.coding = Coding::Utf8;
        // UTF-8 holds no half of a surrogate pair: such a line is kept as it is.
        qsizetype from = 0;
        for (const qsizetype size : page.sizes) {
            if (!all.sliced(from, size).isValidUtf16())
                stored.coding = Coding::Utf16;
            from += size;
        }
    }
    qsizetype from = 0;
    for (size_t l = 0; l < page.sizes.size(); ++l) {
        const QStringView line = all.sliced(from, page.sizes[l]);
        from += line.size();
        const qsizetype before = text_.size();
        // Grown by resize, which reallocates in place, where appending copies the whole buffer.
        switch (stored.coding) {
        case Coding::Latin1:
            text_.resize(before + line.size());
            std::transform(line.begin(), line.end(), text_.data() + before,
                           [](QChar c) { return char(c.unicode()); });
            break;
        case Coding::Utf8: {
            const QByteArray bytes = line.toUtf8();
            text_.resize(before + bytes.size());
            std::copy(bytes.begin(), bytes.end(), text_.data() + before);
            break;
        }
        case Coding::Utf16:
            text_.resize(before + line.size() * qsizetype(sizeof(QChar)));
            std::copy(reinterpret_cast<const char*>(line.data()),
                      reinterpret_cast<const char*>(line.data() + line.size()),
                      text_.data() + before);
            break;
        }
        sizes_.append(quint32(text_.size() - before));
        middles_.append(page.middles[l]);
        characters_ += line.size() + 1;
    }
    pages_.push_back(stored);
}

void Book::append(const Page& page)
{
    PageLines lines;
    for (const Line& line : page) {
        lines.text += line.text;
        lines.sizes.push_back(line.text.size());
        lines.middles.push_back(middle(line));
    }
    append(lines);
}

Page Book::page(int p) const
{
    const Stored& stored = pages_.at(size_t(p));
    Page page;
    page.reserve(stored.lines);
    qsizetype from = stored.from;
    for (qsizetype l = stored.line; l < stored.line + stored.lines; ++l) {
        const QByteArrayView bytes = QByteArrayView(text_).sliced(from, sizes_.at(l));
        from += bytes.size();
        QString text;
        switch (stored.coding) {
        case Coding::Latin1: text = QString::fromLatin1(bytes); break;
        case Coding::Utf8: text = QString::fromUtf8(bytes); break;
        case Coding::Utf16:
            text.resize(bytes.size() / qsizetype(sizeof(QChar)));
            std::copy(bytes.begin(), bytes.end(), reinterpret_cast<char*>(text.data()));
            break;
        }
        // A box of no size: its centre is the line's height, all the rules ask of it.
        page.append({std::move(text), QRectF(0, middles_.at(l), 0, 0)});
    }
    return page;
}

bool Book::anyHighCode() const
{
    // A letter of U+0080..U+00FF is a byte from 0x80 in Latin-1, and begins with 0xC2 or 0xC3
    // in UTF-8.
    for (size_t p = 0; p < pages_.size(); ++p) {
        const Stored& stored = pages_[p];
        const qsizetype to = p + 1 < pages_.size() ? pages_[p + 1].from : text_.size();
        const QByteArrayView bytes = QByteArrayView(text_).sliced(stored.from, to - stored.from);
        bool any = false;
        switch (stored.coding) {
        case Coding::Latin1:
            any = std::any_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) >= 0x80; });
            break;
        case Coding::Utf8:
            any = std::any_of(bytes.begin(), bytes.end(),
                              [](char c) { return uchar(c) == 0xC2 || uchar(c) == 0xC3; });
            break;
        case Coding::Utf16:
            for (const Line& line : page(int(p)))
                any = any || std::any_of(line.text.begin(), line.text.end(), isHighCode);
            break;
        }
        if (any)
            return true;
    }
    return false;
}

} // namespace PdfText
