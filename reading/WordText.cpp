// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/WordText.h"

#include "reading/ChunkRule.h"
#include "sources/TextSource.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <utility>

namespace WordText {
namespace {

// A line in a text wrapped by hand is seldom shorter than this unless its paragraph ends.
constexpr int shortLine = 48;
// What is read from the source at once: a few words, so the share read stays close to what
// was shown when the text is read again.
constexpr qint64 readStep = 256;

bool isCloser(QChar c)
{
    switch (c.unicode()) {
    case ')':
    case ']':
    case '}':
    case '"':
    case '\'':
    case '*':
    case 0x00BB: // »
    case 0x201D: // ”
    case 0x2019: // ’
    case 0x201C: // “, the German closing quote
    case 0x203A: // ›
        return true;
    default: return false;
    }
}

// The straight quotes and “ stand in this set and in isCloser()'s, since the mark alone does not
// tell its side. The end of the word decides: core() strips closers from the back, firstStart()
// skips openers from the front.
bool isOpener(QChar c)
{
    switch (c.unicode()) {
    case '(':
    case '[':
    case '{':
    case '"':
    case '\'':
    case 0x00AB: // «
    case 0x201C: // “
    case 0x201E: // „
    case 0x2018: // ‘
    case 0x2039: // ‹
        return true;
    default: return false;
    }
}

bool isDash(QChar c)
{
    return c == u'-' || c == QChar(0x2012) || c == QChar(0x2013) || c == QChar(0x2014) ||
           c == QChar(0x2015) || c == QChar(0x2212);
}

// The word without the quotes and brackets that close it.
QStringView core(QStringView word)
{
    while (!word.isEmpty() && isCloser(word.back()))
        word.chop(1);
    return word;
}

qint64 codePoints(QStringView text)
{
    // The low half of a surrogate pair adds nothing, so a letter and an emoji stored as a pair
    // make 2, not 3. A surrogate without its partner still counts as one.
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++n;
    return n;
}

// Calls f(index, code point) for each letter or digit of the word.
template <class F> void eachLetter(QStringView word, F f)
{
    // The index passed on is in UTF-16 units and points at the high half of a pair, so a caller
    // can use it on the string directly. The walk stops as soon as f returns false.
    for (qsizetype i = 0; i < word.size(); ++i) {
        char32_t u = word.at(i).unicode();
        qsizetype at = i;
        if (word.at(i).isHighSurrogate() && i + 1 < word.size() &&
            word.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(word.at(i), word.at(i + 1));
            ++i;
        }
        if (QChar::isLetterOrNumber(u))
            if (!f(at))
                return;
    }
}

// The short lowercase piece of an abbreviation a blank parts from its other piece: "т." of
// "т. е.", "д." of "т. д."; the second may carry the punctuation after it.
bool isAbbreviationPiece(QStringView text, bool second)
{
    // The first piece must end at its stop: after "т.," the comma has already closed the
    // abbreviation, so nothing is joined to it. The second may have punctuation behind it, as in
    // "т. д.,".
    static const QRegularExpression first(QStringLiteral("^\\p{Ll}{1,2}\\.$"));
    static const QRegularExpression last(QStringLiteral("^\\p{Ll}{1,2}\\.[,;:)\\]»”]*$"));
    return (second ? last : first).match(text.toString()).hasMatch();
}

const QSet<QString>& abbreviations()
{
    // Lower case. Words that end sentences as often as not ("etc.") are left to the next
    // word's case.
    static const QSet<QString> known = {
        // Russian
        QStringLiteral("г."), QStringLiteral("гг."), QStringLiteral("в."), QStringLiteral("вв."),
        QStringLiteral("см."), QStringLiteral("ср."), QStringLiteral("стр."), QStringLiteral("с."),
        QStringLiteral("им."), QStringLiteral("др."), QStringLiteral("пр."), QStringLiteral("тыс."),
        QStringLiteral("млн."), QStringLiteral("млрд."), QStringLiteral("руб."),
        QStringLiteral("коп."), QStringLiteral("ул."), QStringLiteral("пер."), QStringLiteral("д."),
        QStringLiteral("кв."), QStringLiteral("проф."), QStringLiteral("акад."),
        QStringLiteral("напр."), QStringLiteral("рис."), QStringLiteral("табл."),
        QStringLiteral("гл."), QStringLiteral("т."), QStringLiteral("п."), QStringLiteral("е."),
        QStringLiteral("изд."), QStringLiteral("обл."), QStringLiteral("р."), QStringLiteral("ок."),
        QStringLiteral("кн."), QStringLiteral("св."), QStringLiteral("чел."),
        QStringLiteral("мин."), QStringLiteral("сек."), QStringLiteral("ч."),
        QStringLiteral("т.е."), QStringLiteral("т.д."), QStringLiteral("т.п."),
        QStringLiteral("т.к."),
        // English
        QStringLiteral("mr."), QStringLiteral("mrs."), QStringLiteral("ms."), QStringLiteral("dr."),
        QStringLiteral("prof."), QStringLiteral("st."), QStringLiteral("jr."),
        QStringLiteral("sr."), QStringLiteral("vs."), QStringLiteral("e.g."),
        QStringLiteral("i.e."), QStringLiteral("cf."), QStringLiteral("no."),
        QStringLiteral("fig."), QStringLiteral("pp."), QStringLiteral("p."), QStringLiteral("vol."),
        QStringLiteral("ed."), QStringLiteral("inc."), QStringLiteral("ltd."),
        QStringLiteral("co."), QStringLiteral("approx."), QStringLiteral("dept."),
        QStringLiteral("mt."), QStringLiteral("gen."), QStringLiteral("sec."),
        QStringLiteral("ch."), QStringLiteral("eq.")};
    return known;
}

QChar firstStart(QStringView word)
{
    // For "«Дом" this gives "Д", the letter whose case endsSentence() looks at. A word made of
    // openers alone gives its first character, which is not lower case and so does not hold a
    // sentence open.
    for (const QChar c : word)
        if (!isOpener(c))
            return c;
    return word.isEmpty() ? QChar() : word.front();
}

} // namespace

int letterCount(QStringView word)
{
    int n = 0;
    eachLetter(word, [&](qsizetype) {
        ++n;
        return true;
    });
    return n;
}

// The position counts from 1 and moves right by one for about every four letters: a word of 5
// letters gives 2, one of 6 gives 3. A word without letters gives 1 as well.
int focalLetter(int letters)
{
    if (letters <= 1)
        return 1;
    if (letters <= 5)
        return 2;
    if (letters <= 9)
        return 3;
    if (letters <= 13)
        return 4;
    return 5;
}

qsizetype focalIndex(QStringView word)
{
    // In "«слово»" the five letters ask for the second one. The quote is passed over, so "с" is at
    // index 1 and the result is 2. Without any letter the index stays 0, which the caller must
    // check against an empty word.
    const int want = focalLetter(letterCount(word));
    int seen = 0;
    qsizetype found = 0;
    eachLetter(word, [&](qsizetype at) {
        found = at;
        return ++seen < want;
    });
    return found;
}

bool isAbbreviation(QStringView word)
{
    const QStringView c = core(word);
    if (!c.endsWith(u'.'))
        return false;
    if (abbreviations().contains(c.toString().toLower()))
        return true;
    // An initial, or letters each with its stop: "А.", "U.S.", "т. е.", "н. э."
    static const QRegularExpression initial(QStringLiteral("^\\p{Lu}\\.$"));
    // The blank after a stop is optional, so that a pair joined by Reader::take() matches as well
    // as one printed closed up. Two pieces are the least: "он." at a sentence's end has one and is
    // not taken for an abbreviation.
    static const QRegularExpression dotted(QStringLiteral("^(\\p{L}{1,2}\\. ?){2,}$"));
    return initial.match(c.toString()).hasMatch() || dotted.match(c.toString()).hasMatch();
}

// Inside a paragraph the next word decides: "Wait!" before "he" leaves the sentence open, while a
// capital, a digit or the null character that stands for no next word ends it. An abbreviation
// holds it open even before a capital, so "Dr. Smith" is not split. A paragraph's end overrides
// all of this, and it alone can end a sentence on a word made of nothing but closers.
bool endsSentence(QStringView word, QChar nextStart, bool paragraphEnd)
{
    const QStringView c = core(word);
    if (c.isEmpty())
        return paragraphEnd;
    if (paragraphEnd)
        return true;
    const QChar last = c.back();
    if (last == u'?' || last == u'!' || last == QChar(0x2026))
        return !nextStart.isLower();
    if (last != u'.')
        return false;
    if (isAbbreviation(c))
        return false;
    return !nextStart.isLower();
}

// The weight is 1 for the word, up to 0.4 for its length, 0.3 for a digit and a single pause.
// "1941," gives 1 + 0.3 + 0.5 = 1.8, and a bare word of 12 letters gives 1 + 4 * 0.04 = 1.16.
double rawWeight(const Word& word)
{
    const QStringView c = core(word.text);
    const int letters = letterCount(word.text);
    double w = 1.0;
    if (letters > 8)
        w += 0.04 * std::min(letters - 8, 10);
    if (std::any_of(word.text.cbegin(), word.text.cend(), [](QChar ch) { return ch.isDigit(); }))
        w += 0.3;
    double pause = 0;
    if (!c.isEmpty()) {
        // A dash pauses when it stands without letters or is typed as "--". A word that merely
        // ends in a hyphen gets no pause.
        const QChar last = c.back();
        if (last == u',')
            pause = 0.5;
        else if (last == u';' || last == u':')
            pause = 0.7;
        else if (isDash(last) && (letters == 0 || c.endsWith(QStringLiteral("--"))))
            pause = 0.6;
        else if (last == u'?' || last == u'!' || last == QChar(0x2026) ||
                 c.endsWith(QStringLiteral("...")))
            pause = 0.5;
    }
    // The larger pause replaces the smaller one instead of adding to it: a "?" that ends its
    // sentence goes from 0.5 to 1.5, and to 2.5 if the paragraph ends there too.
    if (word.sentenceEnd)
        pause = std::max(pause, 1.5);
    if (word.paragraphEnd)
        pause = std::max(pause, 2.5);
    return w + pause;
}

bool Reader::fill(TextSource& source)
{
    if (source.atEnd())
        return false;
    const QString more = source.read(readStep);
    // The part already taken is dropped here and m_pos goes back to 0, so a position in the buffer
    // kept from before a call to fill() no longer holds.
    m_buffer = m_buffer.mid(m_pos) + more;
    m_pos = 0;
    return !more.isEmpty();
}

// Reads one word with all the blanks behind it, refilling the buffer as needed. raw keeps each
// character as it stood, so that the raws put together give back the text for handOver().
std::optional<Reader::Token> Reader::token(TextSource& source)
{
    Token t;
    // The blanks before the first word are counted with it.
    auto blankAhead = [&]() {
        while (m_pos >= m_buffer.size())
            if (!fill(source))
                return false;
        return ChunkRule::isBlank(m_buffer.at(m_pos));
    };
    auto atEnd = [&]() { return m_pos >= m_buffer.size() && !fill(source); };
    if (!m_started) {
        m_started = true;
        while (!atEnd() && ChunkRule::isBlank(m_buffer.at(m_pos)))
            t.raw += m_buffer.at(m_pos++);
    }
    while (!atEnd() && !ChunkRule::isBlank(m_buffer.at(m_pos))) {
        t.text += m_buffer.at(m_pos++);
        ++m_column;
    }
    if (t.text.isEmpty())
        return std::nullopt;
    t.raw += t.text;
    bool lastCr = false;
    while (blankAhead()) {
        const QChar c = m_buffer.at(m_pos++);
        t.raw += c;
        // A "\r\n" counts as one break, by its "\r", so two of them in a row make 2 and mark an
        // empty line, just as "\n\n" does.
        const bool lineBreak = (c == u'\n' && !lastCr) || c == u'\r' || c == QChar(0x2028) ||
                               c == QChar(0x0085) || c == u'\v';
        if (c == QChar(0x2029) || c == u'\f')
            t.paragraphBreak = true;
        if (lineBreak) {
            // m_column runs on from word to word, so at the first break it holds the length of the
            // whole line, not of this word. Later breaks belong to empty lines and must not
            // overwrite it.
            if (t.lineBreaks == 0)
                t.lineLength = m_column;
            ++t.lineBreaks;
            m_column = 0;
        } else if (c != u'\n') {
            ++m_column;
        }
        lastCr = c == u'\r';
    }
    if (t.lineBreaks >= 2)
        t.paragraphBreak = true;
    t.chars = codePoints(t.raw);
    return t;
}

// Joins "т." and "е." into one word, so that they are shown together and the first stop is not
// weighed by itself. Finding out takes a second token; if it does not fit, it waits in m_pending,
// which the next call uses before reading on.
std::optional<Reader::Token> Reader::take(TextSource& source)
{
    std::optional<Token> t = std::exchange(m_pending, std::nullopt);
    if (!t)
        t = token(source);
    if (!t || t->lineBreaks > 0 || !isAbbreviationPiece(t->text, false))
        return t;
    std::optional<Token> second = token(source);
    if (!second)
        return t;
    if (!isAbbreviationPiece(second->text, true)) {
        m_pending = std::move(second);
        return t;
    }
    t->text += QLatin1Char(' ') + second->text;
    t->raw += second->raw;
    t->chars += second->chars;
    // The blanks behind the pair are those of its second piece, so the breaks and the line length
    // must come from there. The first piece had no break, or it would have been returned above.
    t->lineBreaks = second->lineBreaks;
    t->paragraphBreak = second->paragraphBreak;
    t->lineLength = second->lineLength;
    return t;
}

// Keeps one word in hand behind the one it returns, so the source is read further than what was
// given out; handOver() exists to return that surplus. The last word is the one with nothing
// behind it, and it ends its paragraph.
std::optional<Word> Reader::next(TextSource& source)
{
    // The word after the one given out tells how that one ends.
    while (m_ahead.size() < 2) {
        std::optional<Token> t = take(source);
        if (!t)
            break;
        m_ahead.push_back(std::move(*t));
    }
    if (m_ahead.empty())
        return std::nullopt;
    Token t = std::move(m_ahead.front());
    m_ahead.pop_front();
    Word w;
    w.text = std::move(t.text);
    w.raw = std::move(t.raw);
    w.chars = t.chars;
    const bool last = m_ahead.empty();
    const QChar nextStart = last ? QChar() : firstStart(m_ahead.front().text);
    // Asked twice on purpose: whether a single line break ends the paragraph depends on whether
    // the sentence ends by its punctuation, and the paragraph's end then ends the sentence in any
    // case. A 60-character line that breaks after "the" goes on below, while one of 30 characters
    // ends both.
    const bool sentence = endsSentence(w.text, nextStart, false);
    // A book's line is a paragraph of its own; a plain text's long line may go on below.
    w.paragraphEnd =
        last || t.paragraphBreak ||
        (t.lineBreaks > 0 && (sentence || t.lineLength < shortLine || source.linesEndParagraphs()));
    w.sentenceEnd = endsSentence(w.text, nextStart, w.paragraphEnd);
    return w;
}

bool Reader::atEnd(const TextSource& source) const
{
    // Text taken from the source may still wait in any of three places, so the source being at its
    // end is not enough.
    return m_ahead.empty() && !m_pending && m_pos >= m_buffer.size() && source.atEnd();
}

void Reader::clear()
{
    m_buffer.clear();
    m_pos = 0;
    m_column = 0;
    // With this reset, blanks at the start of the next text are again counted with its first word.
    m_started = false;
    m_ahead.clear();
    m_pending.reset();
}

QString Reader::handOver()
{
    // The order is that of reading: words in hand, then the pending piece, then the unread buffer.
    // Any other order would shuffle the text for whoever takes it over.
    QString rest;
    for (const Token& t : m_ahead)
        rest += t.raw;
    if (m_pending)
        rest += m_pending->raw;
    rest += m_buffer.mid(m_pos);
    clear();
    return rest;
}

void Reader::takeOver(const QString& text)
{
    // The text goes in front of the unread buffer but behind words waiting in m_ahead or
    // m_pending, so it continues the text properly when those are empty, as after clear().
    m_buffer = text + m_buffer.mid(m_pos);
    m_pos = 0;
}

QList<Word> split(const QString& text, bool linesEndParagraphs)
{
    // Runs the same Reader over a source of its own, so words and sentence ends fall where they do
    // in a run with the same linesEndParagraphs. Text without a word gives an empty list.
    TextSource source;
    source.openText(text, linesEndParagraphs);
    Reader reader;
    QList<Word> words;
    while (std::optional<Word> w = reader.next(source))
        words.append(std::move(*w));
    return words;
}

} // namespace WordText
