// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reading/DisplayRule.h"
#include "reading/WordText.h"

#include <deque>

// The display rule of one word at a time (or two, or three): each piece is the next words of
// the text, never past a sentence's end, and stands for their weights. T is the mean time of a
// word: the weights are scaled by the mean weight of the words shown lately, so that a long run
// of any text stands its words times T, whatever its punctuation.
class WordRule : public DisplayRule {
public:
    explicit WordRule(int words = 1);

    static constexpr int maxWords = 3;
    int words() const { return m_words; }

    Piece next(TextSource& source, int n) override;
    bool atEnd(const TextSource& source) const override;
    bool steady() const override { return false; }
    bool showsWords() const override { return true; }
    QString handOver() override;
    void takeOver(const QString& readAhead) override;
    void restart() override;
    QStringList restOfSentence(TextSource& source) override;

    // The mean raw weight the words are scaled by now.
    double scale() const { return m_mean; }
    // Over how many words the mean is taken: long enough that a paragraph's end or a list
    // does not move it, short enough to follow the text's own style within a page.
    static constexpr double horizon = 100;
    // The longest sentence read ahead for the pause.
    static constexpr int sentenceAhead = 80;

private:
    std::optional<WordText::Word> take(TextSource& source);

    int m_words = 1;
    WordText::Reader m_reader;
    std::deque<WordText::Word> m_ahead; // read for the pause, given out next
    bool m_sentenceEnded = true;        // the last piece given out ended a sentence
    double m_mean = WordText::proseMeanWeight;
};
