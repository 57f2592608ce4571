// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How closely one word at a time keeps its schedule: the reading session with the word rule
// over a real text, at 300, 600 and 1000 words a minute, beside a bare precise QTimer ticking
// every T. Run by hand:
//   bench_words [words [text]]
// words per run, default 300; the text, default the GPL's text Debian ships.

#include "reading/ReadingSession.h"
#include "reading/WordRule.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

// At these speeds T comes to 200, 100 and 60 ms.
constexpr int speeds[] = {300, 600, 1000};

// Milliseconds on the steady clock, so setting the system time cannot bend a run; only the
// difference of two readings means anything.
double nowMs()
{
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// Nearest rank: of 301 values, p = 0.99 gives ceil(297.99) = 298, so the value at index 297. The
// vector is taken by value because it is sorted here, while the caller's stays in the order of the
// words. The clamp keeps p = 0 at the first value.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

// One row of the table, filled alike by words() and bare(). ok is false until a run completes, so
// an early return shows as a failed row.
struct Run {
    QString what;
    int wpm = 0;
    int interval = 0;
    int words = 0;
    bool ok = false;
    double total = 0;    // ms from the first word to the end of the last
    double schedule = 0; // ms the words' own times add up to
    std::vector<double> lateness;
};

// Lets the session run in a local event loop, stamping each word as it is shown with the interval
// it is given, then compares the stamps with the sum of those intervals.
Run words(const QString& path, int wpm, int count)
{
    Run run;
    run.what = QStringLiteral("words");
    run.wpm = wpm;
    run.interval = static_cast<int>(std::lround(60000.0 / wpm));
    ReadingSession session(nullptr, std::make_unique<WordRule>());
    TextSource text;
    if (!text.open(path))
        return run;
    session.open(std::move(text), path, QFile(path).size());
    session.setValues(false, 10, run.interval);
    QEventLoop loop;
    std::vector<double> shown;
    std::vector<int> standing;
    QObject::connect(&session, &ReadingSession::chunkShown, &loop, [&] {
        shown.push_back(nowMs());
        // Kept for each word, since the rule may give words different times and the schedule must
        // add up the ones really used.
        standing.push_back(session.chunkInterval());
        // One word more than count is awaited: its appearance marks the end of the last word
        // measured.
        if (static_cast<int>(shown.size()) > count)
            loop.quit();
    });
    QObject::connect(&session, &ReadingSession::textEnded, &loop, &QEventLoop::quit);
    const double start = nowMs();
    session.start();
    // A limit in case the session stalls: three times the plain schedule and 10 s, so 190 s for
    // 300 words at T = 200.
    QTimer::singleShot(3 * count * run.interval + 10000, &loop, &QEventLoop::quit);
    loop.exec();
    session.pause(ReadingSession::Pause::User);
    // The word after the last ends its time; a text too short is measured to its end.
    const size_t n = shown.size() - (static_cast<int>(shown.size()) > count ? 1 : 0);
    if (n < 2)
        return run;
    // The first word is due one T after the start. Each later one is due after the standing times
    // before it, not after the previous stamp, so delays that build up show as growing lateness.
    double due = start + run.interval;
    for (size_t k = 0; k < shown.size(); ++k) {
        run.lateness.push_back(shown[k] - due);
        due += standing[k];
    }
    run.words = static_cast<int>(n);
    run.total = shown[n] - shown[0];
    for (size_t k = 0; k < n; ++k)
        run.schedule += standing[k];
    run.ok = shown.size() > n;
    return run;
}

// The yardstick for words(): the same T and count with no session work, so what both rows share
// comes from the timer and event loop.
Run bare(int wpm, int count)
{
    Run run;
    run.what = QStringLiteral("bare QTimer");
    run.wpm = wpm;
    run.interval = static_cast<int>(std::lround(60000.0 / wpm));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(run.interval);
    QEventLoop loop;
    std::vector<double> ticks;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        ticks.push_back(nowMs());
        // count + 1 ticks enclose count intervals, which is why the total from first to last tick
        // is set against count * T.
        if (static_cast<int>(ticks.size()) > count)
            loop.quit();
    });
    const double start = nowMs();
    timer.start();
    loop.exec();
    timer.stop();
    // Tick k is due at start + (k + 1) * T: with T = 200 the third is due at 600 ms, however late
    // the second was.
    for (size_t k = 0; k < ticks.size(); ++k)
        run.lateness.push_back(ticks[k] - (start + static_cast<double>(k + 1) * run.interval));
    run.words = count;
    run.total = ticks.back() - ticks.front();
    run.schedule = static_cast<double>(count) * run.interval;
    run.ok = true;
    return run;
}
} // namespace

int main(int argc, char** argv)
{
    char* end = nullptr;
    const long count = argc > 1 ? std::strtol(argv[1], &end, 10) : 300;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                  : QStringLiteral("/usr/share/common-licenses/GPL-3");
    // end is set only when an argument was parsed, so argc is tested before it is read. The upper
    // bound also keeps the time limit in words() within an int: 3 * 1000000 * 200 is 600 million.
    if ((argc > 1 && *end != '\0') || count < 2 || count > 1000000 || !QFile::exists(path)) {
        std::fprintf(stderr, "usage: %s [words >= 2, default 300 [text]]\n", argv[0]);
        return 2;
    }
    QCoreApplication app(argc, argv);
    std::vector<Run> runs;
    for (int wpm : speeds) {
        std::fprintf(stderr, "running: %d words a minute ...\n", wpm);
        runs.push_back(words(path, wpm, static_cast<int>(count)));
        runs.push_back(bare(wpm, static_cast<int>(count)));
    }
    std::printf("\nOne word at a time over %s, %ld words per run\n"
                "(total: from the first word shown to the end of the last; schedule: what the\n"
                "words' own times add up to; lateness of each word against the start, T, and the\n"
                "times of the words before it)\n\n",
                qPrintable(path), count);
    std::printf("| Run         | Words a minute | T, ms | Words | Total / (words x T) | "
                "Total / schedule | Late median, ms | Late p99, ms | Late max, ms |\n");
    std::printf("|-------------|---------------:|------:|------:|--------------------:|"
                "-----------------:|----------------:|-------------:|-------------:|\n");
    bool allOk = true;
    for (const Run& r : runs) {
        if (!r.ok) {
            std::printf("| %-11s | %14d | failed |\n", qPrintable(r.what), r.wpm);
            allOk = false;
            continue;
        }
        // The first ratio exceeds 1 when words stand longer than T on average; the second compares
        // with their own times, so it shows the timing error alone. For the bare timer the two are
        // equal.
        std::printf("| %-11s | %14d | %5d | %5d | %19.4f | %16.4f | %+15.3f | %+12.3f | "
                    "%+12.3f |\n",
                    qPrintable(r.what), r.wpm, r.interval, r.words,
                    r.total / (static_cast<double>(r.words) * r.interval), r.total / r.schedule,
                    percentile(r.lateness, 0.5), percentile(r.lateness, 0.99),
                    *std::max_element(r.lateness.begin(), r.lateness.end()));
    }
    return allOk ? 0 : 1;
}
