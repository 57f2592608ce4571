// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ChunkRule.h"
#include "reading/ReadingSession.h"
#include "reading/WordRule.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {
const QString gpl = QStringLiteral("/usr/share/common-licenses/GPL-3");
const QString russian = QStringLiteral(VELORN_TEST_DATA "/words-ru.txt");

// The weight of each word of a text, a piece at a time, as the session is given them.
QList<double> weightsOf(const QString& path, int words, qint64* wordCount = nullptr)
{
    // An unreadable file gives an empty list and leaves wordCount as it was, so the caller sets
    // its counter before the call.
    TextSource source;
    if (!source.open(path))
        return {};
    WordRule rule(words);
    QList<double> weights;
    qint64 count = 0;
    while (!rule.atEnd(source)) {
        // The amount is passed as 0 because the number of words in a piece comes from the rule's
        // constructor.
        const DisplayRule::Piece piece = rule.next(source, 0);
        weights.append(piece.weight);
        // Counts the blanks between the words and adds one: "One two three" has two blanks and
        // counts three. This relies on one blank between words.
        count += ChunkRule::forField(piece.own).trimmed().count(QLatin1Char(' ')) + 1;
    }
    if (wordCount)
        *wordCount = count;
    return weights;
}

// Hands the source over to the session by moving it and sets ms as the time T. The amount of 10
// matters to a session that shows chunks.
void openText(ReadingSession& s, const QString& text, int ms = 200)
{
    TextSource source;
    source.openText(text);
    s.open(std::move(source), QStringLiteral("/books/a.txt"), text.size());
    s.setValues(false, 10, ms);
}

// Takes the text of the latest chunk without the blanks around it. At least one chunk must have
// been shown, since last() needs a signal in the spy.
QString shownText(const QSignalSpy& spy)
{
    return ChunkRule::forField(spy.last().at(0).toString()).trimmed();
}
} // namespace

// Checks the rule that shows a text one to three words at a time, first by itself and then inside
// a running session. By itself it is asked for pieces until the source is at its end, and their
// weights, in units of T, are added up. Inside a session the tests call nextChunk() in place of
// the timer and read what was shown from a signal spy. They also cover stepping back, the sentence
// around a paused word and a change of rule in the middle of a run.
class TestWordRule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aTextStandsItsWordsTimesT_data();
    void aTextStandsItsWordsTimesT();
    void piecesOfTwoOrThreeWordsEndWithTheirSentence();
    void theSessionShowsWordByWordForTheirTimes();
    void stepsByAWordAndToTheSentenceStart();
    void thePauseShowsTheSentenceAround();
    void chunksAndWordsTakeOverFromEachOther();
};

void TestWordRule::aTextStandsItsWordsTimesT_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("words");
    QTest::newRow("English, one word") << gpl << 1;
    QTest::newRow("English, two words") << gpl << 2;
    QTest::newRow("English, three words") << gpl << 3;
    QTest::newRow("Russian, one word") << russian << 1;
    QTest::newRow("Russian, three words") << russian << 3;
}

// Words may stand for longer or shorter than T, but over a text the weights must average 1 per
// word, so that a reader's set speed holds.
void TestWordRule::aTextStandsItsWordsTimesT()
{
    QFETCH(QString, path);
    QFETCH(int, words);
    if (!QFile::exists(path))
        QSKIP("the text is not installed");
    qint64 count = 0;
    const QList<double> weights = weightsOf(path, words, &count);
    // Also catches a text that could not be read, whose count stays 0, before the division by
    // count.
    QVERIFY(count > 1000);
    double total = 0;
    for (double w : weights)
        total += w;
    // For 5000 words the weights must add up to more than 4950 and less than 5050.
    QVERIFY2(std::abs(total / static_cast<double>(count) - 1) < 0.01,
             qPrintable(QString::number(total / static_cast<double>(count))));
    // With two or three words a piece, a thousand weights would no longer stand for about a
    // thousand words.
    if (words != 1)
        return;
    // Any thousand words of it, every hundred words.
    double worst = 0;
    // The windows overlap, starting at 0, 100, 200 and so on. Each has to add up to between 950
    // and 1050, so long words in one place cannot be evened out only by short ones far away.
    for (qsizetype from = 0; from + 1000 <= weights.size(); from += 100) {
        double window = 0;
        for (qsizetype k = from; k < from + 1000; ++k)
            window += weights.at(k);
        worst = std::max(worst, std::abs(window / 1000 - 1));
    }
    QVERIFY2(worst < 0.05, qPrintable(QString::number(worst)));
}

void TestWordRule::piecesOfTwoOrThreeWordsEndWithTheirSentence()
{
    TextSource source;
    source.openText(QStringLiteral("One two three four. Five six, т. е. seven.\n\nEight"));
    WordRule rule(3);
    QStringList pieces;
    while (!rule.atEnd(source))
        pieces.append(ChunkRule::forField(rule.next(source, 0).own).trimmed());
    // "four." stands alone because a piece does not run on into the next sentence. "т. е." counts
    // as one word and its points end nothing, so it still fits as the third word after "Five
    // six,". "Eight" is shown although no mark ends it.
    QCOMPARE(pieces, (QStringList{QStringLiteral("One two three"), QStringLiteral("four."),
                                  QStringLiteral("Five six, т. е."), QStringLiteral("seven."),
                                  QStringLiteral("Eight")}));
}

void TestWordRule::theSessionShowsWordByWordForTheirTimes()
{
    ReadingSession s(nullptr, std::make_unique<WordRule>());
    const QString text = QStringLiteral("Plain words here, then a stop. And a paragraph\n\nends");
    openText(s, text, 200);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    QSignalSpy ended(&s, &ReadingSession::textEnded);
    s.start();
    QCOMPARE(s.chunkInterval(), 200); // the first word comes T after the start
    // The word "a" comes twice and keeps only its later time, so the comparisons below use words
    // that come once.
    QMap<QString, int> times;
    int total = 0;
    qint64 words = 0;
    while (ended.isEmpty()) {
        s.nextChunk();
        // The call after the last word shows nothing and only ends the text, so its interval must
        // not be counted.
        if (!ended.isEmpty())
            break;
        times[shownText(shown)] = s.chunkInterval();
        total += s.chunkInterval();
        ++words;
    }
    QCOMPARE(words, 10);
    QCOMPARE(shown.size(), 10);
    QCOMPARE(s.percentRead(), 100.0);
    // Both words have five letters and no mark after them. A comma, a sentence's end and a
    // paragraph's end then each add more time than the one before.
    QVERIFY(times[QStringLiteral("Plain")] == times[QStringLiteral("words")]);
    QVERIFY(times[QStringLiteral("here,")] > times[QStringLiteral("words")]);
    QVERIFY(times[QStringLiteral("stop.")] > times[QStringLiteral("here,")]);
    QVERIFY(times[QStringLiteral("paragraph")] > times[QStringLiteral("stop.")]);
    // Rounded to milliseconds, what is left over goes to the next word: nothing is lost.
    double weights = 0;
    {
        // Runs a second rule over the same text to get the exact weights, without rounding. Ten
        // times rounded each by itself could be off by up to 5 ms together, while the session may
        // be off by 1 ms.
        TextSource source;
        source.openText(text);
        WordRule rule;
        while (!rule.atEnd(source))
            weights += rule.next(source, 0).weight;
    }
    QVERIFY(std::abs(total - 200 * weights) <= 1);
}

void TestWordRule::stepsByAWordAndToTheSentenceStart()
{
    ReadingSession s(nullptr, std::make_unique<WordRule>());
    openText(s, QStringLiteral("One two three. Four five six. Seven eight"));
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.start();
    for (int k = 0; k < 5; ++k)
        s.nextChunk();
    QCOMPARE(shownText(shown), QStringLiteral("five"));
    s.stepBack();
    QCOMPARE(shownText(shown), QStringLiteral("Four"));
    s.stepForward();
    QCOMPARE(shownText(shown), QStringLiteral("five"));
    s.stepToSentenceStart();
    QCOMPARE(shownText(shown), QStringLiteral("Four"));
    s.stepToSentenceStart(); // at a sentence's start: the one before
    QCOMPARE(shownText(shown), QStringLiteral("One"));
    s.stepToSentenceStart(); // nothing before the first
    QCOMPARE(shownText(shown), QStringLiteral("One"));
    QVERIFY(s.shownParts().shownBefore);
    // The words up to "five" come again from those already shown, while "six." and "Seven" are new
    // from the text. That is why shownBefore is false at the end.
    const QStringList rest = {QStringLiteral("two"),  QStringLiteral("three."),
                              QStringLiteral("Four"), QStringLiteral("five"),
                              QStringLiteral("six."), QStringLiteral("Seven")};
    for (const QString& word : rest) {
        s.nextChunk();
        QCOMPARE(shownText(shown), word);
    }
    QVERIFY(!s.shownParts().shownBefore);
}

void TestWordRule::thePauseShowsTheSentenceAround()
{
    ReadingSession s(nullptr, std::make_unique<WordRule>());
    QVERIFY(s.sentenceAround().text.isEmpty());
    // The two blanks and the tab are there to check that the sentence is given with single blanks,
    // and that the mark still fits it.
    openText(s, QStringLiteral("One two three. Four  five\tsix, т. е. seven. Eight nine"));
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.start();
    for (int k = 0; k < 5; ++k)
        s.nextChunk();
    // The words after it are read ahead to the sentence's end, and still shown in their turn.
    ReadingSession::Sentence sentence = s.sentenceAround();
    QCOMPARE(sentence.text, QStringLiteral("Four five six, т. е. seven."));
    // The mark is an offset and a length within sentence.text, not within the book: "five" is at 5
    // with length 4.
    QCOMPARE(sentence.text.mid(sentence.markFrom, sentence.markLength), QStringLiteral("five"));
    // Taken after the sentence was read ahead, so the check below shows that those words were not
    // yet counted as read.
    const double percent = s.percentRead();
    s.nextChunk();
    QCOMPARE(shownText(shown), QStringLiteral("six,"));
    QVERIFY(s.percentRead() > percent);
    s.stepBack();
    s.stepBack();
    sentence = s.sentenceAround(); // among the words stepped back over
    QCOMPARE(sentence.text.mid(sentence.markFrom, sentence.markLength), QStringLiteral("Four"));
    QCOMPARE(sentence.text, QStringLiteral("Four five six, т. е. seven."));
    // Four steps lead from "Four" to "seven.": "five", "six,", "т. е." as one piece, and "seven.".
    for (int k = 0; k < 4; ++k)
        s.nextChunk();
    QCOMPARE(shownText(shown), QStringLiteral("seven."));
    sentence = s.sentenceAround();
    QCOMPARE(sentence.markFrom + sentence.markLength, sentence.text.size()); // ends it
    s.nextChunk();
    // The last sentence has no closing mark, so the end of the text ends it.
    QCOMPARE(s.sentenceAround().text, QStringLiteral("Eight nine"));
}

void TestWordRule::chunksAndWordsTakeOverFromEachOther()
{
    // Half in chunks, half in words, and chunks again: every word is shown once, in order, and
    // the share read ends at the whole text.
    QString text;
    for (int k = 0; k < 40; ++k)
        text += QStringLiteral("word%1 ").arg(k);
    ReadingSession s;
    openText(s, text);
    QSignalSpy shown(&s, &ReadingSession::chunkShown);
    s.start();
    for (int k = 0; k < 5; ++k)
        s.nextChunk();
    // The session takes ownership of the new rule while the run goes on. Text the old rule had
    // already read but not shown must pass to the new one, or words would be lost here.
    s.setRule(std::make_unique<WordRule>(2));
    for (int k = 0; k < 10; ++k)
        s.nextChunk();
    s.setRule(std::make_unique<ChunkRule>());
    // The spy has to be in place before the text ends, since the loop stops only on that signal.
    QSignalSpy ended(&s, &ReadingSession::textEnded);
    while (ended.isEmpty())
        s.nextChunk();
    QString all;
    for (const QList<QVariant>& args : shown)
        all += args.at(0).toString();
    // Chunks and words may carry their blanks differently, so both sides are reduced to single
    // blanks before they are compared.
    QCOMPARE(all.simplified(), text.simplified());
    QCOMPARE(s.percentRead(), 100.0);
}

QTEST_GUILESS_MAIN(TestWordRule)
#include "TestWordRule.moc"
