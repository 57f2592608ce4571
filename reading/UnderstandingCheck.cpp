// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/UnderstandingCheck.h"

#include "reading/IntervalStep.h"
#include "reading/WordText.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>
#include <utility>

namespace UnderstandingCheck {
namespace {

// A sentence of this many words is one a reader takes in at a glance and tells from others.
constexpr int shortestStood = 8;
constexpr int longestStood = 20;
// A longer sentence with a blank is more read than remembered.
constexpr int longestMissing = 30;
constexpr int shortestMissing = 5;
// The choices for a missing word: about its length.
constexpr int letterSlack = 2;
// isFunctionWord counts a core of fewer letters as a function word whether its list has it or not,
// so such a word is never blanked or offered as a choice.
constexpr int shortestContentWord = 4;
const QString blank = QStringLiteral("_____");

// A surrogate pair counts once and a lone surrogate counts as one: a letter followed by an emoji
// outside the basic plane is three QChars but two characters. Sentence offsets are built from this
// count, while the blank counts below are in QChars, as slicing needs.
qint64 codePoints(QStringView text)
{
    qint64 n = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++n;
    return n;
}

qsizetype trailingBlanks(QStringView raw)
{
    qsizetype n = 0;
    while (n < raw.size() && raw.at(raw.size() - 1 - n).isSpace())
        ++n;
    return n;
}

qsizetype leadingBlanks(QStringView raw)
{
    qsizetype n = 0;
    while (n < raw.size() && raw.at(n).isSpace())
        ++n;
    return n;
}

// The standard engine is the same everywhere; the distributions are not, so the draws are ours.
class Draw {
public:
    explicit Draw(quint32 seed) : m_engine(seed) {}
    // A range of one or none gives 0 without using up a number of the engine. Otherwise the
    // remainder is taken: 10 drawn for a range of 3 gives 1.
    qsizetype below(qsizetype n) { return n <= 1 ? 0 : qsizetype(m_engine() % quint32(n)); }
    template <class T> void shuffle(QList<T>& list)
    {
        // Fisher-Yates from the end: each place is swapped with one not after it, itself included,
        // so the order depends on the seed alone.
        for (qsizetype i = list.size() - 1; i > 0; --i)
            list.swapItemsAt(i, below(i + 1));
    }

private:
    std::mt19937 m_engine;
};

// The first word with letters: a dash may stand before it.
qsizetype firstWord(const QStringList& words)
{
    for (qsizetype i = 0; i < words.size(); ++i)
        if (WordText::letterCount(words.at(i)) > 0)
            return i;
    return 0;
}

// Ranges are half open. With 100 to 200 shown, a sentence at 90 to 120 is neither whole nor
// unshown, so it is neither asked about nor offered as a wrong choice, while one starting at 200
// counts as unshown.
bool shownWhole(const Sentence& s, qint64 start, qint64 end)
{
    return s.start >= start && s.end <= end;
}

bool unshown(const Sentence& s, qint64 start, qint64 end)
{
    return s.end <= start || s.start >= end;
}

bool isContentWord(const QString& core)
{
    if (core.isEmpty() || isFunctionWord(core))
        return false;
    // Digits are not in the set, so a core such as "1990-х" can be neither the blank nor a choice.
    return std::all_of(core.begin(), core.end(), [](QChar c) {
        return c.isLetter() || c == u'-' || c == u'\'' || c == QChar(0x2019);
    });
}

// What a question may show of a sentence: the sentence itself or, of a long one, a clause.
struct Piece {
    QString text;
    QStringList words;
    // Points into the list of sentences that questions() holds, which must outlive the piece and
    // not be changed meanwhile.
    const Sentence* sentence = nullptr;
    bool clause = false;
};

bool endsClause(const QString& word)
{
    static const QString marks = QStringLiteral(",;:");
    // A closing bracket or quote is looked behind, so a comma just inside it still ends the
    // clause. A lone bracket leaves nothing, hence the test for empty below.
    const QString c = word.endsWith(u')') || word.endsWith(u'»') ? word.chopped(1) : word;
    return !c.isEmpty() && marks.contains(c.back());
}

// The sentence when it is short enough, or its clauses of the length a question takes.
QList<Piece> pieces(const Sentence& s, int shortest, int longest)
{
    // Judged on the whole sentence: one that is not prose gives no clauses either, even if some of
    // them would pass alone.
    if (!isProse(s.words))
        return {};
    if (s.words.size() <= longest)
        return s.words.size() >= shortest ? QList<Piece>{{s.text, s.words, &s}} : QList<Piece>{};
    // Cuts fall after a clause mark and before a word without letters, so a dash opens the next
    // clause. With limits of 8 and 20, a sentence of 25 words with a comma after the tenth gives
    // clauses of 10 and 15 words, and both are kept.
    QList<Piece> result;
    QStringList clause;
    for (qsizetype i = 0; i < s.words.size(); ++i) {
        clause.append(s.words.at(i));
        const bool last = i + 1 == s.words.size();
        const bool dash = !last && WordText::letterCount(s.words.at(i + 1)) == 0;
        if (last || endsClause(s.words.at(i)) || dash) {
            if (clause.size() >= shortest && clause.size() <= longest) {
                QString text = clause.join(u' ');
                // The mark that parts it from the next belongs to neither.
                if (!last && endsClause(text) && !text.endsWith(u')') && !text.endsWith(u'»'))
                    text.chop(1);
                result.append({text, clause, &s, true});
            }
            // Cleared whether the clause was kept or not: one that is too short is dropped, not
            // joined to the next.
            clause.clear();
        }
    }
    return result;
}

// The script most of a text's letters are written in: a sentence in another language than the
// others gives itself away.
QChar::Script scriptOf(const QString& text)
{
    QHash<int, int> letters;
    for (QChar c : text)
        if (c.isLetter())
            ++letters[c.script()];
    // Stays unknown when the text has no letters at all; the loop takes the first script it meets
    // and then any with a higher count.
    int most = QChar::Script_Unknown;
    for (auto it = letters.cbegin(); it != letters.cend(); ++it)
        if (most == QChar::Script_Unknown || it.value() > letters.value(most))
            most = it.key();
    return QChar::Script(most);
}

// A word of prose: letters (a hyphen or an apostrophe inside), or a number, in punctuation and
// quotes; a dash standing alone too.
bool isPlainWord(const QString& word)
{
    const QString core = wordCore(word);
    if (core.isEmpty())
        return std::all_of(word.begin(), word.end(), [](QChar c) {
            return c.category() == QChar::Punctuation_Dash || c == u'…';
        });
    // What stands around the core is punctuation and quotes, never a command's signs.
    static const QString signs = QStringLiteral("$#@/\\_=<>{}[]|~^*`+&%");
    for (QChar c : word)
        if (signs.contains(c))
            return false;
    // A core without letters is held to digits, points, commas and hyphens, so "3,5" passes; one
    // with letters follows the stricter rules further down.
    const bool letters =
        std::any_of(core.begin(), core.end(), [](QChar c) { return c.isLetter(); });
    // With letters present, a change between digit and non-digit needs a hyphen on one side. In
    // "5-й" both changes touch the hyphen; in "mp3" the digit follows the letter directly, and the
    // word is refused.
    for (qsizetype i = 0; i < core.size(); ++i) {
        const QChar c = core.at(i);
        if (!letters) {
            if (!c.isDigit() && c != u'.' && c != u',' && c != u'-')
                return false;
            continue;
        }
        if (!c.isLetter() && !c.isDigit() && c != u'-' && c != u'\'' && c != QChar(0x2019))
            return false;
        // "1990-х" and "5-й" are words; "0ubuntu1" and "mp3" are names.
        if (i > 0 && c.isDigit() != core.at(i - 1).isDigit() && core.at(i - 1) != u'-' && c != u'-')
            return false;
    }
    return true;
}

// Both words must be non-empty, as the first character is read unchecked; the callers pass cores
// that passed isContentWord.
bool sameKind(const QString& a, const QString& b)
{
    // Capitals with capitals, and the same script, so that no choice gives itself away.
    return a.at(0).isUpper() == b.at(0).isUpper() && a.at(0).script() == b.at(0).script();
}

std::optional<Question> stood(const Piece& asked, const QList<Piece>& others, Draw& draw)
{
    // The nearest in length of the others, drawn among those as near.
    QList<const Piece*> pool;
    for (const Piece& p : others)
        pool.append(&p);
    // The stable sort below keeps this order among pieces of equal distance, and that is what
    // makes the choice between them a draw.
    draw.shuffle(pool);
    const qsizetype length = asked.words.size();
    // The same language, clauses with clauses, sentences with sentences, capitals with
    // capitals: a clause begins and ends unlike a sentence, and a line in capitals stands out.
    const bool shouting = asked.text == asked.text.toUpper();
    // Scripts are worked out once for each piece, since the sort asks for the distance many times.
    const QChar::Script script = scriptOf(asked.text);
    QHash<const Piece*, QChar::Script> scripts;
    for (const Piece* p : pool)
        scripts.insert(p, scriptOf(p->text));
    // The tuple compares from left to right and false sorts before true, so a difference in script
    // outweighs any difference in length. For a sentence of 12 words, one of 18 in the same script
    // comes before one of 12 in another.
    auto distance = [&](const Piece* p) {
        return std::tuple(scripts.value(p) != script, p->clause != asked.clause,
                          (p->text == p->text.toUpper()) != shouting,
                          std::abs(p->words.size() - length));
    };
    std::stable_sort(pool.begin(), pool.end(),
                     [&](const Piece* a, const Piece* b) { return distance(a) < distance(b); });
    Question q;
    q.kind = Question::Kind::Stood;
    // The key is the whole sentence's even when a clause is asked, so that questions() knows the
    // sentence again whichever piece of it comes next.
    q.key = sentenceKey(asked.sentence->text);
    q.choices.append(asked.text);
    // Compared by key, so a text differing only in case or spacing is not offered as a second
    // choice. The asked text is in from the start, which also keeps out a repeat of it elsewhere.
    QSet<QString> keys{sentenceKey(asked.text)};
    for (const Piece* s : pool) {
        if (q.choices.size() == 4)
            break;
        if (keys.contains(sentenceKey(s->text)))
            continue;
        keys.insert(sentenceKey(s->text));
        q.choices.append(s->text);
    }
    // Three distinct wrong choices are required; the caller then moves on to another piece.
    if (q.choices.size() < 4)
        return std::nullopt;
    draw.shuffle(q.choices);
    // Looked up after the shuffle; the choices differ from each other, so the index found is the
    // right one's.
    q.right = int(q.choices.indexOf(asked.text));
    return q;
}

std::optional<Question> missingWord(const Piece& asked, const QStringList& textWords, Draw& draw)
{
    // Counted over the whole sentence, even for a clause, and without regard to case. The same
    // table later keeps the sentence's own words out of the choices.
    QHash<QString, int> inSentence;
    for (const QString& w : asked.sentence->words)
        ++inSentence[wordCore(w).toLower()];
    QList<qsizetype> candidates;
    const qsizetype first = asked.clause ? -1 : firstWord(asked.words);
    for (qsizetype i = 0; i < asked.words.size(); ++i) {
        const QString c = wordCore(asked.words.at(i));
        // The first word's capital tells it from the choices; a word the sentence has twice
        // tells itself.
        if (i != first && isContentWord(c) && inSentence.value(c.toLower()) == 1)
            candidates.append(i);
    }
    draw.shuffle(candidates);
    // Candidates are tried in drawn order until one finds three wrong choices. For a right word of
    // 7 letters the pool holds words of 5 to 9.
    for (qsizetype at : candidates) {
        const QString word = asked.words.at(at);
        const QString right = wordCore(word);
        const int letters = WordText::letterCount(right);
        QList<QString> pool;
        for (const QString& w : textWords)
            if (std::abs(WordText::letterCount(w) - letters) <= letterSlack && sameKind(w, right) &&
                !inSentence.contains(w.toLower()))
                pool.append(w);
        draw.shuffle(pool);
        // Words ending as the right one does first: in Russian the ending is the word's form.
        std::stable_sort(pool.begin(), pool.end(), [&](const QString& a, const QString& b) {
            // Greater-than on two truth values puts the words with the same last letter in front;
            // the others keep their shuffled order behind them and fill up when those run short.
            return (a.back() == right.back()) > (b.back() == right.back());
        });
        Question q;
        q.kind = Question::Kind::MissingWord;
        q.key = sentenceKey(asked.sentence->text);
        q.choices.append(right);
        // The text's words are told apart by case, so two spellings of one word can both be in the
        // pool; the lowered form lets just one through.
        QSet<QString> seen{right.toLower()};
        for (const QString& w : pool) {
            if (q.choices.size() == 4)
                break;
            if (seen.contains(w.toLower()))
                continue;
            seen.insert(w.toLower());
            q.choices.append(w);
        }
        if (q.choices.size() < 4)
            continue;
        QStringList shown = asked.words;
        QString blanked = word;
        // Just the core is replaced, so the punctuation and quotes around the word stay. The core
        // is cut from this very word, so it is always found.
        blanked.replace(blanked.indexOf(right), right.size(), blank);
        shown[at] = blanked;
        q.sentence = shown.join(u' ');
        draw.shuffle(q.choices);
        q.right = int(q.choices.indexOf(right));
        return q;
    }
    return std::nullopt;
}

} // namespace

QList<Sentence> sentences(const QString& text, bool linesEndParagraphs)
{
    QList<Sentence> result;
    Sentence current;
    // Characters of the text before the current word's raw form; both ends of a sentence are
    // counted from here.
    qint64 at = 0;
    for (const WordText::Word& w : WordText::split(text, linesEndParagraphs)) {
        const qsizetype lead = leadingBlanks(w.raw);
        // Measured behind the leading blanks, so that a raw form of nothing but blanks is not
        // counted twice.
        const qsizetype trail = trailingBlanks(QStringView(w.raw).mid(lead));
        if (current.words.isEmpty())
            current.start = at + codePoints(QStringView(w.raw).first(lead));
        current.words.append(w.text);
        // Overwritten by each word, so the last one sets it. With 10 characters before it, a raw
        // form of one blank, "Hello." and one blank starts at 11 and ends at 17, the end being the
        // first position after the full stop.
        current.end = at + codePoints(QStringView(w.raw).first(w.raw.size() - trail));
        at += w.chars;
        if (w.sentenceEnd || w.paragraphEnd) {
            current.text = current.words.join(u' ');
            result.append(std::move(current));
            // The next word starts a new sentence because the list of words is empty again; a
            // moved-from value alone would not promise that.
            current = {};
        }
    }
    // A text that stops without an end mark still gives its last words as a sentence.
    if (!current.words.isEmpty()) {
        current.text = current.words.join(u' ');
        result.append(std::move(current));
    }
    return result;
}

QString sentenceKey(const QString& sentence)
{
    // Spacing and case are levelled before hashing, and the first 16 hex digits are kept. Keys
    // passed to questions() as already asked match only if they were made this same way.
    const QByteArray normal = sentence.simplified().toLower().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(normal, QCryptographicHash::Sha256).toHex().left(16));
}

// Strips from both ends whatever is neither letter nor number and leaves the inside alone:
// "(don't!)" gives "don't", and a lone dash gives an empty string.
QString wordCore(QStringView word)
{
    qsizetype first = 0;
    qsizetype last = word.size();
    while (first < last && !word.at(first).isLetterOrNumber())
        ++first;
    while (last > first && !word.at(last - 1).isLetterOrNumber())
        --last;
    return word.mid(first, last - first).toString();
}

bool isProse(const QStringList& words)
{
    const auto odd =
        std::count_if(words.begin(), words.end(), [](const QString& w) { return !isPlainWord(w); });
    // Integer division: below 10 words no odd word is allowed, from 10 to 19 one, and in 25 words
    // two.
    return odd <= words.size() / 10;
}

bool isFunctionWord(QStringView word)
{
    // Built once, on the first call, and shared by later ones. Entries must be in lower case, as
    // the core is lowered before it is looked up.
    static const QSet<QString> words = [] {
        const QString list = QStringLiteral(
            // English
            "the a an and or but nor so yet for of to in on at by with from into onto upon "
            "about above after against along among around before behind below beneath beside "
            "between beyond during except inside near off out outside over since through "
            "throughout till toward towards under underneath until unto up within without "
            "i me my mine we us our ours you your yours he him his she her hers it its they them "
            "their theirs this that these those who whom whose which what where when why how "
            "there here then than is am are was were be been being have has had do does did "
            "will would shall should can could may might must not no yes all any both each "
            "every either neither some such other another more most much many few own same "
            "very too also just only even still ever never again once whether while because "
            "although though unless however therefore thus hence itself himself herself "
            "themselves ourselves yourself myself something anything nothing everything "
            "someone anyone everyone nobody somebody anybody everybody "
            // Russian
            "и а но или да же ли бы не ни в во на с со к ко о об обо от у из за по под над при "
            "про для без до через между перед около после среди вокруг кроме вместо сквозь "
            "ради вдоль возле мимо я ты он она оно мы вы они меня тебя его её ее нас вас их "
            "мне тебе ему ей нам вам им мной тобой ним ней нами вами ними себя себе собой "
            "мой моя моё мое мои твой твоя твоё твое твои свой своя своё свое свои наш наша "
            "наше наши ваш ваша ваше ваши этот эта это эти того тому том тот та те тех тем "
            "теми этого этому этом этой этих этим этими который которая которое которые "
            "которого которой котором которым которых кто что чего чему чем чём кого кому "
            "где когда куда откуда зачем почему потому поэтому как так также тоже чтобы "
            "если хотя пока уже ещё еще только даже вот вон ведь разве неужели лишь именно "
            "весь вся всё все всего всех всем всеми всей самый сам сама само сами был была "
            "было были быть есть будет будут буду будем был можно нельзя надо нужно очень "
            "тогда теперь сейчас здесь там тут туда сюда никто ничто ничего нечего некого "
            "какой какая какое какие такой такая такое такие каждый каждая каждое каждые "
            "один одна одно одни либо нибудь чтоб будто словно точно однако зато причём "
            "причем притом");
        const QStringList split = list.split(u' ', Qt::SkipEmptyParts);
        return QSet<QString>(split.begin(), split.end());
    }();
    const QString core = wordCore(word).toLower();
    return WordText::letterCount(core) < shortestContentWord || words.contains(core);
}

QList<Question> questions(const QString& text, qint64 shownStart, qint64 shownEnd,
                          const QSet<QString>& asked, quint32 seed, bool linesEndParagraphs)
{
    // All draws of a call come from this one engine in turn, so adding or reordering a draw
    // changes what a given seed produces.
    Draw draw(seed);
    const QList<Sentence> all = sentences(text, linesEndParagraphs);
    QList<Piece> forStood;
    QList<Piece> forMissing;
    QList<Piece> elsewhere;
    QStringList textWords;
    QSet<QString> seenWords;
    for (const Sentence& s : all) {
        // Questions come from sentences shown whole and not asked before, while the wrong choices
        // for a sentence come from unshown ones, so the reader has not seen them in this stretch.
        if (shownWhole(s, shownStart, shownEnd) && !asked.contains(sentenceKey(s.text))) {
            forStood += pieces(s, shortestStood, longestStood);
            forMissing += pieces(s, shortestMissing, longestMissing);
        }
        if (unshown(s, shownStart, shownEnd))
            elsewhere += pieces(s, shortestStood, longestStood);
        // The first word's capital is the sentence's, not its own.
        for (const QString& w : s.words.mid(firstWord(s.words) + 1)) {
            const QString c = wordCore(w);
            // Words are gathered from the whole text, shown or not, each spelling once.
            if (isContentWord(c) && !seenWords.contains(c)) {
                seenWords.insert(c);
                textWords.append(c);
            }
        }
    }
    draw.shuffle(forStood);
    draw.shuffle(forMissing);

    // The draw covers both ends: with limits of 3 and 5 it would add 0, 1 or 2 to 3.
    const qsizetype wanted = fewestQuestions + draw.below(mostQuestions - fewestQuestions + 1);
    QList<Question> result;
    QSet<QString> used;
    auto next = [&](QList<Piece>& from, auto make) -> bool {
        while (!from.isEmpty()) {
            // A piece leaves its list whether or not a question comes of it, so each is tried once
            // at most and the loops end.
            const Piece p = from.takeFirst();
            // A sentence may have pieces in both lists, and several clauses in one; this holds it
            // to a single question. A failed try is not recorded, so the other kind can still use
            // the sentence.
            if (used.contains(sentenceKey(p.sentence->text)))
                continue;
            if (std::optional<Question> q = make(p)) {
                // The key has to be read before the question is moved into the result.
                used.insert(q->key);
                result.append(std::move(*q));
                return true;
            }
        }
        return false;
    };
    auto makeStood = [&](const Piece& p) { return stood(p, elsewhere, draw); };
    auto makeMissing = [&](const Piece& p) { return missingWord(p, textWords, draw); };
    // The kinds take turns; when one runs out, the other goes on.
    bool stoodTurn = true;
    while (result.size() < wanted) {
        // The second half runs when the first finds nothing, so the loop stops only once both
        // lists are used up or enough questions are made.
        const bool made = stoodTurn ? (next(forStood, makeStood) || next(forMissing, makeMissing))
                                    : (next(forMissing, makeMissing) || next(forStood, makeStood));
        if (!made)
            break;
        stoodTurn = !stoodTurn;
    }
    // Too few questions make no check at all: the caller gets an empty list, not a short one.
    if (result.size() < fewestQuestions)
        return {};
    return result;
}

double effectiveSpeed(double wordsPerMinute, int right, int asked)
{
    // The speed is scaled by the share answered right: 300 words a minute with 3 of 4 right gives
    // 225. With nothing asked the result is 0, which also avoids the division by zero.
    return asked > 0 ? wordsPerMinute * right / asked : 0.0;
}

// The last share is the latest. One below 0.6 is enough to slow down, but speeding up takes the
// last two at 0.8 or more: 0.9 then 0.5 slows, 0.8 then 0.9 quickens, and a single 0.9 leaves the
// time as it is.
int suggestedInterval(int ms, const QList<double>& shares, int minimum, int maximum)
{
    constexpr double good = 0.8;
    constexpr double poor = 0.6;
    if (!shares.isEmpty() && shares.back() < poor)
        return IntervalStep::slower(ms, maximum);
    if (shares.size() >= 2 && shares.back() >= good && shares.at(shares.size() - 2) >= good)
        return IntervalStep::faster(ms, minimum);
    return ms;
}

} // namespace UnderstandingCheck
