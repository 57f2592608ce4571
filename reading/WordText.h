// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

class TextSource;

// The text as words, one at a time: what stands between blanks, with its punctuation. A few
// pieces belong together though a blank parts them ("т. е.", "т. д."). Each word knows whether
// it ends a sentence or a paragraph, from the word after it and the blanks between.
namespace WordText {

struct Word {
    QString text;     // the word as printed, the blanks inside a joined one made single spaces
    QString raw;      // the text's own characters: the blanks before the first word, the word and
                      // the blanks after it
    qint64 chars = 0; // code points of raw, what the share read grows by
    bool sentenceEnd = false;
    bool paragraphEnd = false;
};

// The letters and digits of a word, as the eye takes its length: quotes, brackets and
// punctuation around them do not count.
int letterCount(QStringView word);
// Which letter the eye rests on, counted from 1: the 1st of a word of one letter, the 2nd of
// two to five, the 3rd of six to nine, the 4th of ten to thirteen, the 5th beyond.
int focalLetter(int letters);
// The UTF-16 index of the focal letter in the word; 0 for a word without letters.
qsizetype focalIndex(QStringView word);

// An abbreviation whose full stop ends no sentence: "т. е.", "и т. д." (the "т. д." of it), "г.",
// "Mr.", "e.g.", and an initial ("А.", "J.").
bool isAbbreviation(QStringView word);
// Whether the word ends its sentence, given the first letter of the word after it (a null QChar
// at the text's end) and whether a paragraph ends with it.
bool endsSentence(QStringView word, QChar nextStart, bool paragraphEnd);

// How long a word stands against an ordinary one: longer after a comma, semicolon, colon or
// dash, longer still at a sentence's end and more at a paragraph's end, a little for long words
// and numbers. Not yet scaled to the text.
double rawWeight(const Word& word);
// The mean raw weight of ordinary prose (1.13 to 1.24 in English and Russian prose, more in
// texts of short lines and code): what the words are scaled by before the text has told its own.
inline constexpr double proseMeanWeight = 1.20;

// Reads words from a source a piece at a time, one word ahead (to know how the one before
// ends). Its memory is a few words; the source streams.
class Reader {
public:
    // The next word, or none at the end of the source.
    std::optional<Word> next(TextSource& source);
    // Nothing is left, neither read ahead nor in the source.
    bool atEnd(const TextSource& source) const;
    // What was read ahead is given up: the source was replaced or moved.
    void clear();
    // The text read ahead and not given out, for another way of reading; and such a text,
    // read before the source.
    QString handOver();
    void takeOver(const QString& text);

private:
    struct Token {
        QString text;
        QString raw;
        qint64 chars = 0;
        int lineBreaks = 0; // in the blanks after it
        bool paragraphBreak = false;
        int lineLength = 0; // characters of the line it ends, when a line break follows it
    };
    std::optional<Token> token(TextSource& source);
    bool fill(TextSource& source);
    std::optional<Token> take(TextSource& source);

    QString m_buffer;
    qsizetype m_pos = 0;
    int m_column = 0; // characters since the last line break
    bool m_started = false;
    std::deque<Token> m_ahead;
    std::optional<Token> m_pending; // a token read to see whether it joins the one before
};

// The words of a whole text, as the reader gives them from a source of it (see
// TextSource::openText).
QList<Word> split(const QString& text, bool linesEndParagraphs = false);

} // namespace WordText
