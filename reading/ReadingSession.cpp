// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ReadingSession.h"

#include "reading/ChunkRule.h"

#include <algorithm>
#include <cmath>

namespace {
// Whether the text shown so far ends inside a word (words lie between white space), so that
// the next chunk goes on with it.
bool endsInWord(const QString& shown, ReadingSession::ShownParts parts, bool before)
{
    const qsizetype own = shown.size() - (parts.blankAdded ? 1 : 0);
    return own > 0 ? !shown.at(own - 1).isSpace() : before;
}
} // namespace

ReadingSession::ReadingSession(QObject* parent, std::unique_ptr<DisplayRule> rule)
    : QObject(parent), m_rule(rule ? std::move(rule) : std::make_unique<ChunkRule>()), m_timer(this)
{
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setInterval(10);
    // Chunks are shown on the millisecond: the precise timer keeps the schedule without drift.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ReadingSession::nextChunk);
}

ReadingSession::~ReadingSession() = default;

void ReadingSession::open(TextSource&& text, const QString& path, qint64 sizeInBytes,
                          QString beginning, bool stoppedRun, BookText::Contents contents)
{
    m_contents = std::move(contents);
    if (stoppedRun)
        m_interrupted = true;
    m_file = std::move(text);
    m_path = path;
    m_beginning = std::move(beginning);
    m_clipboard = false;
    m_ready = true;
    m_length = m_file.length();
    m_sizeBytes = sizeInBytes;
    m_rule->restart();
    clearHistory();
    Q_EMIT textChanged();
}

void ReadingSession::openClipboard(const QString& text, TextSource&& file)
{
    m_carry.clear();
    m_carryInWord = false;
    m_charsBase = m_charsRead;
    m_clipboardText = text;
    m_clipboardFile = std::move(file);
    m_length = m_clipboardFile.length();
    m_sizeBytes = m_clipboardFile.sizeInBytes();
    m_clipboard = true;
    m_ready = true;
    m_rule->restart();
    clearHistory();
    Q_EMIT textChanged();
}

void ReadingSession::reread(TextSource&& text, BookText::Contents contents)
{
    m_contents = std::move(contents);
    // Where reading stands as a place is kept: what was given out, less what is carried over
    // and not shown yet. In the new reading that is the same share of the text.
    const qint64 before = m_length;
    const double given = std::nearbyint(m_percent * static_cast<double>(before) / 100);
    const qint64 shown =
        std::clamp<qint64>(static_cast<qint64>(given) - m_carry.toUcs4().size(), 0, before);
    m_file = std::move(text);
    m_length = m_file.length();
    const qint64 skip =
        before > 0 ? std::llround(static_cast<double>(shown) * static_cast<double>(m_length) /
                                  static_cast<double>(before))
                   : 0;
    if (skip > 0)
        m_file.skip(skip);
    m_percent =
        m_length > 0 ? 100.0 * static_cast<double>(skip) / static_cast<double>(m_length) : 0;
    m_percentBase = m_percent;
    m_chunks = 0;
    m_carry.clear();
    m_carryInWord = false;
    m_rule->restart();
    clearHistory();
    countCharsRead();
    Q_EMIT textChanged();
}

void ReadingSession::drop()
{
    m_charsBase = m_charsRead;
    m_ready = false;
    m_carry.clear();
    m_carryInWord = false;
    m_clipboardText.clear();
    m_file.close();
    m_contents.clear();
    m_rule->restart();
    clearHistory();
    Q_EMIT textChanged();
}

void ReadingSession::setSymbols(int n)
{
    setParameters(n, interval());
}

void ReadingSession::setInterval(int ms)
{
    setParameters(symbols(), ms);
}

void ReadingSession::setParameters(int n, int ms)
{
    const bool restart = symbols() != n;
    const bool changed = restart || interval() != ms;
    (m_random ? m_randomSymbols : m_fixedSymbols) = n;
    (m_random ? m_randomInterval : m_fixedInterval) = ms;
    // The share read so far stands; the chunks after count at the new amount.
    if (restart) {
        m_percentBase = m_percent;
        m_chunks = 0;
        m_counted = 0;
    }
    m_timer.setInterval(interval());
    if (changed)
        Q_EMIT parametersChanged();
}

void ReadingSession::setMode(bool random)
{
    m_random = random;
    m_timer.setInterval(interval());
}

void ReadingSession::setValues(bool random, int n, int ms)
{
    (random ? m_randomSymbols : m_fixedSymbols) = n;
    (random ? m_randomInterval : m_fixedInterval) = ms;
    if (random == m_random)
        m_timer.setInterval(interval());
}

bool ReadingSession::start()
{
    if (!m_ready)
        return false;
    m_holds = 0;
    goOn();
    return true;
}

void ReadingSession::goOn()
{
    m_chunks = 0;
    m_counted = 0;
    m_percentBase = m_percent;
    const bool wasRunning = isRunning();
    m_residual = 0;
    m_standing = interval();
    m_clock.start();
    m_due = interval();
    m_timer.start(interval());
    if (!wasRunning)
        Q_EMIT runStateChanged(true);
}

void ReadingSession::stopTimer()
{
    m_timer.stop();
    Q_EMIT runStateChanged(false);
}

void ReadingSession::pause(Pause reason)
{
    const bool running = isRunning();
    if (reason == Pause::Minimise)
        m_interrupted = false;
    if (ends(reason)) {
        m_interrupted = running;
        m_holds = 0;
        if (running)
            stopTimer();
        return;
    }
    if (!running && m_holds == 0)
        return; // nothing goes that could be held
    // A picker opened over a held run leaves the note of the interruption alone.
    if (reason != Pause::Picker && reason != Pause::Minimise && running)
        m_interrupted = true;
    m_holds |= bit(reason);
    if (running)
        stopTimer();
}

void ReadingSession::resume(Pause reason)
{
    if (!(m_holds & bit(reason)))
        return;
    m_holds &= ~bit(reason);
    if (m_holds != 0)
        return;
    if (!m_ready)
        return;
    goOn();
    Q_EMIT resumed(reason);
}

void ReadingSession::countCharsRead()
{
    m_charsRead = std::floor(m_percent / 100 * static_cast<double>(m_length) + m_charsBase);
}

void ReadingSession::continueFrom(qint64 charsToSkip, double percent)
{
    m_rule->restart();
    if (charsToSkip > 0)
        m_file.skip(charsToSkip);
    m_percent += percent;
}

const BookText::Contents& ReadingSession::contents() const
{
    static const BookText::Contents none;
    return m_clipboard ? none : m_contents;
}

void ReadingSession::moveTo(qint64 chars)
{
    const qint64 at = std::clamp<qint64>(chars, 0, m_length);
    TextSource& src = source();
    src.rewind();
    src.skip(at);
    const double before = m_percent;
    m_percent = m_length > 0 ? 100.0 * static_cast<double>(at) / static_cast<double>(m_length) : 0;
    // Skipped over is not read, and what is gone back over counts again when it is read.
    m_charsBase -= (m_percent - before) / 100 * static_cast<double>(m_length);
    m_percentBase = m_percent;
    m_chunks = 0;
    m_counted = 0;
    m_ended = false;
    m_carry.clear();
    m_carryInWord = false;
    m_history.clear();
    m_replay = 0;
}

void ReadingSession::resetProgress()
{
    m_percentBase = 0;
    m_percent = 0;
    m_chunks = 0;
    m_counted = 0;
    m_ended = false;
}

void ReadingSession::setProgress(double percent, double chars)
{
    m_percent = percent;
    m_charsRead = chars;
}

void ReadingSession::show(const Shown& chunk)
{
    m_percent = chunk.percent;
    m_carry = chunk.carry;
    m_carryInWord = endsInWord(chunk.text, chunk.parts, false);
    m_shownParts = chunk.parts;
    m_shownParts.shownBefore = true;
    m_percentBase = m_percent;
    m_chunks = 0;
    m_counted = 0;
    countCharsRead();
    standFor(chunk.weight);
    Q_EMIT chunkShown(chunk.text);
}

void ReadingSession::nextChunk()
{
    if (m_replay > 0) {
        --m_replay;
        show(m_history[m_history.size() - 1 - m_replay]);
        return;
    }
    const int n = symbols();
    TextSource& src = source();
    // The last chunk stood for its full time; now the end takes its place. A source with
    // nothing left to show ends at once.
    if (m_rule->atEnd(src) && m_carry.isEmpty()) {
        pause(Pause::User);
        m_ended = true;
        m_ready = false;
        clearHistory();
        countCharsRead();
        Q_EMIT textEnded();
        m_file.close();
        return;
    }
    m_chunks += 1;
    DisplayRule::Piece piece = m_rule->next(src, n);
    m_counted += piece.counted;
    if (m_length != 0)
        m_percent =
            m_percentBase + 100.0 * static_cast<double>(m_counted) / static_cast<double>(m_length);
    ShownParts parts;
    parts.continuesWord = m_carryInWord;
    parts.blankAdded = piece.blankAdded;
    if (m_rule->atEnd(src))
        m_percent = 100;
    const QString shown = m_carry + piece.own;
    m_carry = std::move(piece.carry);
    m_carryInWord = endsInWord(shown, parts, m_carryInWord);
    m_shownParts = parts;
    m_percent = std::min(m_percent, 100.0);
    const bool startsSentence = m_history.empty() || m_history.back().endsSentence;
    m_history.push_back(
        {shown, m_carry, m_percent, parts, piece.weight, startsSentence, piece.endsSentence});
    if (m_history.size() > historyLength)
        m_history.pop_front();
    countCharsRead();
    standFor(piece.weight);
    Q_EMIT chunkShown(shown);
}

void ReadingSession::standFor(double weight)
{
    if (m_rule->steady()) {
        // The same time restarts no timer: a chunk rule's run keeps its schedule.
        const int ms = interval();
        m_standing = ms;
        if (isRunning() && ms != m_timer.interval())
            m_timer.setInterval(ms);
        return;
    }
    const double exact = interval() * weight + m_residual;
    const int ms = std::max(1, static_cast<int>(std::lround(exact)));
    m_residual = exact - ms;
    m_standing = ms;
    if (!isRunning())
        return;
    // The next piece is due when this one was, and its time on; a tick a whole piece late
    // (the program was held up) starts the schedule anew rather than racing to catch up.
    const qint64 now = m_clock.elapsed();
    if (now - m_due > ms)
        m_due = now;
    m_due += ms;
    m_timer.setInterval(static_cast<int>(std::max<qint64>(0, m_due - now)));
}

void ReadingSession::clearHistory()
{
    m_history.clear();
    m_replay = 0;
}

void ReadingSession::setRule(std::unique_ptr<DisplayRule> rule)
{
    if (!rule)
        return;
    // The carry was counted when it was read: the new rule counts it again as it shows it.
    const qint64 carried = m_carry.toUcs4().size();
    if (m_length > 0 && carried > 0)
        m_percent = std::max(0.0, m_percent - 100.0 * static_cast<double>(carried) /
                                                  static_cast<double>(m_length));
    const QString ahead = m_carry + m_rule->handOver();
    m_carry.clear();
    m_carryInWord = false;
    m_rule = std::move(rule);
    m_rule->takeOver(ahead);
    m_percentBase = m_percent;
    m_chunks = 0;
    m_counted = 0;
    clearHistory();
    m_standing = interval();
    m_timer.setInterval(interval());
}

void ReadingSession::stepTo(std::size_t replay)
{
    m_replay = replay;
    const Shown& chunk = m_history[m_history.size() - 1 - m_replay];
    // The place of the chunk before it: the next tick shows the chunk after this one again.
    show(chunk);
    m_due = m_clock.elapsed() + m_standing;
    m_timer.start(m_rule->steady() ? interval() : m_standing);
}

void ReadingSession::stepBack()
{
    if (!isRunning() || m_history.size() < m_replay + 2)
        return;
    stepTo(m_replay + 1);
}

void ReadingSession::stepForward()
{
    if (!isRunning())
        return;
    nextChunk();
    // The time the rule gave the chunk, counted from now.
    if (isRunning()) {
        m_due = m_clock.elapsed() + m_standing;
        m_timer.start(m_rule->steady() ? m_timer.interval() : m_standing);
    }
}

void ReadingSession::stepToSentenceStart()
{
    if (!isRunning() || m_history.empty())
        return;
    std::size_t at = m_history.size() - 1 - m_replay;
    if (m_history[at].startsSentence && at > 0)
        --at;
    while (at > 0 && !m_history[at].startsSentence)
        --at;
    const std::size_t replay = m_history.size() - 1 - at;
    if (replay != m_replay)
        stepTo(replay);
}

ReadingSession::Sentence ReadingSession::sentenceAround()
{
    Sentence sentence;
    if (m_history.empty())
        return sentence;
    const std::size_t current = m_history.size() - 1 - m_replay;
    std::size_t from = current;
    while (from > 0 && !m_history[from].startsSentence)
        --from;
    auto add = [&](const QString& piece) {
        const QString text = ChunkRule::forField(piece).trimmed();
        if (text.isEmpty())
            return;
        if (!sentence.text.isEmpty())
            sentence.text += QLatin1Char(' ');
        sentence.text += text;
    };
    std::size_t at = from;
    for (; at < m_history.size(); ++at) {
        if (at == current) {
            const qsizetype before = sentence.text.size();
            add(m_history[at].text);
            if (sentence.text.size() > before) {
                sentence.markFrom = before == 0 ? 0 : before + 1;
                sentence.markLength = sentence.text.size() - sentence.markFrom;
            }
        } else {
            add(m_history[at].text);
        }
        if (at >= current && m_history[at].endsSentence)
            return sentence;
    }
    if (m_ready)
        for (const QString& piece : m_rule->restOfSentence(source()))
            add(piece);
    return sentence;
}
