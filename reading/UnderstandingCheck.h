// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// A short check of what a run showed, made from the text itself: which of four sentences stood
// in it, and which word is missing from one of its sentences. Only sentences the run showed
// whole are asked; the others come from parts of the text it did not show. A seed fixes every
// choice, so that a check can be made again.
namespace UnderstandingCheck {

// Fewer words shown than this make no check: a few sentences say too little.
inline constexpr int minimumWords = 100;
inline constexpr int fewestQuestions = 3;
inline constexpr int mostQuestions = 5;
// A sentence asked stays out of the checks until this many more were made.
inline constexpr int rememberedChecks = 20;

// A sentence of the text, its offsets in characters (code points, as the session counts them)
// from its first letter to the end of its last word, the blanks after it left out.
struct Sentence {
    QString text;
    QStringList words; // as printed, with their punctuation
    qint64 start = 0;
    qint64 end = 0;
};

// The sentences of a text, split by the word mode's rules (a paragraph's end ends one too);
// linesEndParagraphs as for the text's source (TextSource::openText).
QList<Sentence> sentences(const QString& text, bool linesEndParagraphs = false);

// What a sentence is known by in the checks kept: the same however it was spaced or cased.
QString sentenceKey(const QString& sentence);

// Articles, pronouns, prepositions, conjunctions and particles of both languages, and the
// words of few letters: no question blanks one, none is offered in its place.
bool isFunctionWord(QStringView word);
// The letters of a word without the punctuation and quotes around it ("«Дом»," → "Дом").
QString wordCore(QStringView word);
// Whether the words read as prose: a command, a path or an address is remembered as a shape,
// not understood, so a sentence with more than one such word in ten is neither asked nor
// offered.
bool isProse(const QStringList& words);

struct Question {
    enum class Kind { Stood, MissingWord };
    Kind kind = Kind::Stood;
    QString sentence;    // the sentence asked, for the missing word with the word blanked
    QStringList choices; // four, distinct, in the order shown
    int right = 0;       // index of the right one
    QString key;         // sentenceKey of the sentence asked
};

// Three to five questions on what stood between `shownStart` and `shownEnd` (code points of
// `text`), none on a sentence whose key is in `asked`; none at all when fewer than three can be
// made.
QList<Question> questions(const QString& text, qint64 shownStart, qint64 shownEnd,
                          const QSet<QString>& asked, quint32 seed,
                          bool linesEndParagraphs = false);

// Words a minute as far as they were understood.
double effectiveSpeed(double wordsPerMinute, int right, int asked);

// The time of a piece for the next run, from the shares right of the checks so far, the last
// one last: a step faster after two of 80 % or more, a step slower after one under 60 %.
int suggestedInterval(int ms, const QList<double>& shares, int minimum, int maximum);

} // namespace UnderstandingCheck
