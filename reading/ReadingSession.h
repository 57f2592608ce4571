// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "books/BookText.h"
#include "reading/DisplayRule.h"
#include "sources/TextSource.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>

// One reading run, as a stopwatch is one: the open text, the amount of symbols and the time of
// demonstration of each mode, whether the run goes and what holds it, how far it has come, and
// the chunk timer. How the text is shown is its display rule's. It knows no widget; the
// window's views call it and follow its signals.
class ReadingSession : public QObject {
    Q_OBJECT
public:
    // Why the run does not go. The reader's stop and a change made on the window end the run;
    // the others hold it, and it goes on by itself once none of them holds it any more.
    enum class Pause { User, Window, Drag, Minimise, Dialog, Picker };
    Q_ENUM(Pause)

    // Without a rule, the chunk of N symbols.
    explicit ReadingSession(QObject* parent = nullptr, std::unique_ptr<DisplayRule> rule = {});
    ~ReadingSession() override;

    // The text: a chosen file (its size in bytes as the caption shows it, and the beginning of
    // its text when it was read whole, as a book's is) or the clipboard's. A run stopped to
    // read it counts as interrupted, though the stops after found it at rest. Its contents'
    // offsets are in characters of the text.
    void open(TextSource&& text, const QString& path, qint64 sizeInBytes, QString beginning = {},
              bool stoppedRun = false, BookText::Contents contents = {});
    void openClipboard(const QString& text, TextSource&& file);
    // The same file read again, in another encoding: the run goes on from the same share of
    // it, the chunks shown before no longer to be stepped back to.
    void reread(TextSource&& text, BookText::Contents contents = {});
    // The text is given up; what was read of it stays counted in the characters read.
    void drop();
    bool hasText() const { return m_ready; }
    bool ended() const { return m_ended; }
    bool isClipboard() const { return m_clipboard; }
    // The chosen file's path, and the beginning of a text read whole (null for a text file).
    const QString& path() const { return m_path; }
    const QString& beginning() const { return m_beginning; }
    const QString& clipboardText() const { return m_clipboardText; }
    // The chosen file's contents, offsets in characters; none for the clipboard's text.
    const BookText::Contents& contents() const;
    qint64 length() const { return m_length; }
    qint64 sizeInBytes() const { return m_sizeBytes; }
    // What the next chunk is read from.
    TextSource& source() { return m_clipboard ? m_clipboardFile : m_file; }
    TextSource& textFile() { return m_file; }
    const TextSource& textFile() const { return m_file; }
    TextSource& clipboardFile() { return m_clipboardFile; }

    // The amount of symbols and the time of demonstration of the mode in use.
    bool isRandom() const { return m_random; }
    int symbols() const { return m_random ? m_randomSymbols : m_fixedSymbols; }
    int interval() const { return m_random ? m_randomInterval : m_fixedInterval; }
    int symbols(bool random) const { return random ? m_randomSymbols : m_fixedSymbols; }
    int interval(bool random) const { return random ? m_randomInterval : m_fixedInterval; }
    // A change while the run goes takes effect from the next chunk.
    void setSymbols(int n);
    void setInterval(int ms);
    // Both at once, as the two bars give them: neither is read back before the other is set.
    void setParameters(int symbols, int ms);
    void setMode(bool random);
    // Sets a mode's values without touching the run, as a profile loads them.
    void setValues(bool random, int symbols, int interval);

    // The run.
    bool start();
    void pause(Pause reason);
    void resume(Pause reason);
    bool isRunning() const { return m_timer.isActive(); }
    bool isHeld() const { return !isRunning() && m_holds != 0; }
    bool isHeldBy(Pause reason) const { return m_holds & bit(reason); }
    // The last stop stopped a run that went (and was not one begun at rest since). A minimise
    // is none: the window comes back as it was left.
    bool interrupted() const { return m_interrupted; }
    // How long the chunk shown stands: the chunk timer's interval, or the time the rule gave
    // the piece when its pieces stand times of their own.
    int chunkInterval() const { return m_rule->steady() ? m_timer.interval() : m_standing; }

    // Another way of showing the text takes over from the piece shown: what the rule before
    // read ahead, and the carry, is shown by the new one first.
    void setRule(std::unique_ptr<DisplayRule> rule);
    const DisplayRule& rule() const { return *m_rule; }

    // One chunk back or forward at once; the chunk then stands its full time.
    void stepBack();
    void stepForward();
    // Back to the first piece of the sentence shown, or of the one before when it stands
    // first; as far as the pieces shown lately reach.
    void stepToSentenceStart();
    // The sentence around the piece shown, for a pause: its pieces as the field shows them,
    // one blank between, and where the piece shown stands in it. Empty before the first piece.
    struct Sentence {
        QString text;
        qsizetype markFrom = 0;
        qsizetype markLength = 0;
    };
    Sentence sentenceAround();

    // How far the run has come.
    double percentRead() const { return m_percent; }
    // Characters read of every text of this program run, as the statistics count them.
    double charsRead() const { return m_charsRead; }
    qint64 chunkCount() const { return m_chunks; }
    double percentBase() const { return m_percentBase; }
    double charsBase() const { return m_charsBase; }
    const QString& carry() const { return m_carry; }
    // What of the chunk shown last is not the text's own: a word the chunk before broke goes on
    // at its start, and a broken word ends in a blank the rule added.
    // A chunk shown again (a step back, or forward over the chunks stepped back over) was counted
    // the first time it stood: no position of the text is read twice in its counts.
    struct ShownParts {
        bool continuesWord = false;
        bool blankAdded = false;
        bool shownBefore = false;
    };
    ShownParts shownParts() const { return m_shownParts; }
    // The piece shown begins a sentence (or the text, or what was read since it was opened).
    bool shownStartsSentence() const
    {
        return !m_history.empty() && m_history[m_history.size() - 1 - m_replay].startsSentence;
    }
    // The amount read counted up to now, for the total view.
    void countCharsRead();
    // A place taken up: the share already read, its characters skipped.
    void continueFrom(qint64 charsToSkip, double percent);
    // The reading goes on from this character of the text (an entry of its contents): the share
    // read is what lies before it, the characters read of the run stay as they were.
    void moveTo(qint64 chars);
    // The text's share read starts from zero again.
    void resetProgress();
    // Sets the share read and the characters read as a profile or a place left them.
    void setProgress(double percent, double chars);

    // Reads and shows the next chunk, as the timer does; the end of the text when there is none.
    void nextChunk();

Q_SIGNALS:
    // The run went or stopped; held counts as stopped.
    void runStateChanged(bool running);
    // A hold is over and the run went on; reason is the last that held it.
    void resumed(ReadingSession::Pause reason);
    // A chunk to show: the carry of the one before and this one's own characters.
    void chunkShown(const QString& shown);
    // The text opened or dropped.
    void textChanged();
    // The amount of symbols or the time of demonstration of the mode in use changed.
    void parametersChanged();
    // The last chunk has stood its time: the run stopped and the text is done.
    void textEnded();

private:
    static unsigned bit(Pause reason) { return 1U << static_cast<unsigned>(reason); }
    static bool ends(Pause reason) { return reason == Pause::User || reason == Pause::Window; }
    void stopTimer();
    void goOn();
    struct Shown {
        QString text;
        QString carry;
        double percent = 0;
        ShownParts parts;
        double weight = 1;
        bool startsSentence = false;
        bool endsSentence = false;
    };
    void show(const Shown& chunk);
    // The time the rule gives the chunk shown, from the next tick on.
    void standFor(double weight);
    // Shows a piece of the history at once and lets it stand its full time.
    void stepTo(std::size_t replay);
    void clearHistory();

    std::unique_ptr<DisplayRule> m_rule;

    TextSource m_file;
    TextSource m_clipboardFile;
    QString m_clipboardText;
    QString m_path;
    QString m_beginning;
    BookText::Contents m_contents;
    bool m_clipboard = false;
    bool m_ready = false;
    bool m_ended = false;
    qint64 m_length = 0;
    qint64 m_sizeBytes = 0;

    bool m_random = false;
    int m_fixedSymbols = 0;
    int m_fixedInterval = 0;
    int m_randomSymbols = 0;
    int m_randomInterval = 0;

    QTimer m_timer;
    // The schedule of pieces of times of their own, kept on the clock so that a late tick
    // does not put off the ones after it.
    QElapsedTimer m_clock;
    qint64 m_due = 0;      // when the piece shown was due, on m_clock
    int m_standing = 0;    // the time the piece shown stands
    double m_residual = 0; // what rounding to milliseconds left over, given to the next piece
    unsigned m_holds = 0;
    bool m_interrupted = false;

    qint64 m_chunks = 0;
    qint64 m_counted = 0; // what the chunks since the base count, for the share read
    double m_percent = 0;
    double m_percentBase = 0;
    double m_charsBase = 0;
    double m_charsRead = 0;
    QString m_carry;
    bool m_carryInWord = false; // the text shown so far ends inside a word
    ShownParts m_shownParts;
    // The chunks shown lately, for a step back; a step forward shows them again before reading on.
    std::deque<Shown> m_history;
    std::size_t m_replay = 0; // chunks of the history stepped back over
    static constexpr std::size_t historyLength = 256;
};
