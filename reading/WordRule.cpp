// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/WordRule.h"

#include "reading/ChunkRule.h"
#include "sources/TextSource.h"

#include <algorithm>

// Gives out the text as pieces of up to m_words words, cutting a piece short where a sentence
// ends. Words reach next() through take(), which empties m_ahead before it asks m_reader, so a
// word that restOfSentence() read early still comes in its place. handOver() joins what is left in
// that same order and leaves both stores empty. The mean weight carries over from piece to piece
// until restart() sets it back.
WordRule::WordRule(int words) : m_words(std::clamp(words, 1, maxWords)) {}

std::optional<WordText::Word> WordRule::take(TextSource& source)
{
    if (!m_ahead.empty()) {
        WordText::Word w = std::move(m_ahead.front());
        m_ahead.pop_front();
        return w;
    }
    return m_reader.next(source);
}

DisplayRule::Piece WordRule::next(TextSource& source, int /*n*/)
{
    Piece piece;
    piece.weight = 0;
    for (int k = 0; k < m_words; ++k) {
        std::optional<WordText::Word> w = take(source);
        if (!w)
            break;
        piece.own += w->raw;
        piece.counted += w->chars;
        // Scaled by the mean before this word, so a word does not shorten itself.
        const double raw = WordText::rawWeight(*w);
        // With a mean of 1.25, a word of raw weight 2.5 adds 2 to the piece and then moves the
        // mean by 1.25 / 100, to 1.2625.
        piece.weight += raw / m_mean;
        m_mean += (raw - m_mean) / horizon;
        if (w->sentenceEnd) {
            piece.endsSentence = true;
            break;
        }
    }
    if (piece.own.isEmpty())
        piece.weight = 1;
    m_sentenceEnded = piece.endsSentence;
    return piece;
}

bool WordRule::atEnd(const TextSource& source) const
{
    return m_ahead.empty() && m_reader.atEnd(source);
}

QString WordRule::handOver()
{
    QString rest;
    for (const WordText::Word& w : m_ahead)
        rest += w.raw;
    m_ahead.clear();
    rest += m_reader.handOver();
    return rest;
}

void WordRule::takeOver(const QString& readAhead)
{
    m_reader.takeOver(readAhead);
}

void WordRule::restart()
{
    m_ahead.clear();
    m_reader.clear();
    m_sentenceEnded = true;
    m_mean = WordText::proseMeanWeight;
}

QStringList WordRule::restOfSentence(TextSource& source)
{
    QStringList rest;
    if (m_sentenceEnded)
        return rest;
    for (const WordText::Word& w : m_ahead) {
        rest.append(w.text);
        if (w.sentenceEnd)
            return rest;
    }
    // Each word read here is queued as well as returned, so next() still shows it. The limit
    // counts the words already queued, and a sentence longer than that comes back cut.
    while (static_cast<int>(m_ahead.size()) < sentenceAhead) {
        std::optional<WordText::Word> w = m_reader.next(source);
        if (!w)
            break;
        rest.append(w->text);
        m_ahead.push_back(std::move(*w));
        if (m_ahead.back().sentenceEnd)
            break;
    }
    return rest;
}
