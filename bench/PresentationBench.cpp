// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How closely the real reading loop keeps its schedule, on the precise timer the window uses
// and on a default coarse timer for comparison. Run by hand:
//   bench_presentation [chunks [T ...]]
// chunks per run, default 300; each T a time of demonstration in ms, default 10 50 100.

#include "MainWindowFixture.h"

#include "widgets/ClickLabel.h"

#include <QApplication>
#include <QEventLoop>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

constexpr int symbols = 45;
constexpr int defaultIntervals[] = {10, 50, 100};

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

qint64 cpuNs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const auto ns = [](const timeval& t) {
        return static_cast<qint64>(t.tv_sec) * 1000000000 + static_cast<qint64>(t.tv_usec) * 1000;
    };
    return ns(u.ru_utime) + ns(u.ru_stime);
}

// Plain ASCII words cut to an exact length, so the text ends on a known tick.
QByteArray makeText(qsizetype length)
{
    static const QByteArray words = "the eye takes in a line at a glance when the mind is ready "
                                    "for it and practice makes the span of attention wider ";
    QByteArray text;
    text.reserve(length + words.size());
    while (text.size() < length)
        text += words;
    text.truncate(length);
    text.back() = ' ';
    return text;
}

// Stamps each timer event of the reading timer as it is dispatched, before the tick's own
// work. The last chunk stands its full time, so one tick more follows it: that one ends the
// text and reopens the panels, which is not reading, so the processor time is read before it.
class TickStamps : public QObject {
public:
    TickStamps(QTimer* timer, size_t expected) : m_timer(timer), m_expected(expected)
    {
        dispatched.reserve(expected + 8);
        timer->installEventFilter(this);
    }

    std::vector<qint64> dispatched;
    qint64 cpuAtLast = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_timer && e->type() == QEvent::Timer &&
            static_cast<QTimerEvent*>(e)->timerId() == m_timer->timerId()) {
            dispatched.push_back(nowNs());
            if (dispatched.size() == m_expected)
                cpuAtLast = cpuNs();
        }
        return false;
    }

private:
    QTimer* m_timer;
    size_t m_expected;
};

// The start command disables this label just before it starts the reading timer.
class DisableStamp : public QObject {
public:
    explicit DisableStamp(QWidget* w) : m_widget(w) { w->installEventFilter(this); }

    qint64 at = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_widget && e->type() == QEvent::EnabledChange && !m_widget->isEnabled() &&
            at == 0)
            at = nowNs();
        return false;
    }

private:
    QWidget* m_widget;
};

struct Run {
    Qt::TimerType type = Qt::PreciseTimer;
    int interval = 0;
    bool ok = false;
    QString failure;
    std::vector<double> lateness; // ms, sorted
    std::vector<double> work;     // ms, sorted, the last tick left out
    double lastTick = 0;          // ms of work in the tick that ends the text
    double ratio = 0;
    double cpuPercent = 0;
    double startGap = 0; // ms from the timer's start to the return of the click
};

double percentile(const std::vector<double>& sorted, double p)
{
    if (sorted.empty())
        return NAN;
    const auto rank = static_cast<size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

Run measure(Qt::TimerType type, int interval, int chunks)
{
    Run run;
    run.type = type;
    run.interval = interval;
    MainWindowFixture fx;
    Form1& form = *fx.form;
    fx.logIn("Bench", true);
    // A banner would stop the reading in the middle of the run.
    form.st.bannerDue = std::numeric_limits<int>::max();
    fx.writeText("t.txt", makeText(static_cast<qsizetype>(chunks) * symbols));
    fx.chooseText("t.txt");
    form.HScroll1->setValue(interval);
    form.HScroll2->setValue(symbols);
    // The session keeps its chunk timer; the bench finds it by name to try each timer type.
    QTimer* chunkTimer = form.session.findChild<QTimer*>("Timer1");
    chunkTimer->setTimerType(type);
    // Let the window finish its own layout and painting before the clock runs.
    QTest::qWait(200);

    // Each chunk's tick, then the one that ends the text.
    const auto ticks = static_cast<size_t>(chunks) + 1;
    TickStamps stamps(chunkTimer, ticks);
    DisableStamp timerStart(form.Label7);
    std::vector<qint64> finished;
    finished.reserve(ticks + 8);
    QEventLoop loop;
    // Connected after the window's own slot, so this sees the tick's work done.
    QObject::connect(chunkTimer, &QTimer::timeout, &loop, [&] {
        finished.push_back(nowNs());
        if (form.session.ended() || finished.size() > ticks + 4)
            loop.quit();
    });

    fx.click(form.Label9);
    const qint64 start = nowNs();
    const qint64 cpuStart = cpuNs();
    if (!form.session.isRunning() || form.session.chunkInterval() != interval ||
        chunkTimer->timerType() != type || !fx.platform.boxes.isEmpty()) {
        run.failure = "reading did not start as set up";
        return run;
    }
    QTimer::singleShot(static_cast<int>(3LL * static_cast<qint64>(ticks) * interval + 10000), &loop,
                       &QEventLoop::quit);
    loop.exec();

    const auto& d = stamps.dispatched;
    if (!form.session.ended() || d.size() != ticks || finished.size() != d.size()) {
        run.failure = QString("ticks: %1 of %2").arg(d.size()).arg(ticks);
        return run;
    }
    const double nsPerMs = 1e6;
    const double period = interval * nsPerMs;
    for (size_t k = 0; k < d.size(); ++k) {
        const double ideal = static_cast<double>(start) + static_cast<double>(k + 1) * period;
        run.lateness.push_back((static_cast<double>(d[k]) - ideal) / nsPerMs);
        const double work = static_cast<double>(finished[k] - d[k]) / nsPerMs;
        if (k + 1 < d.size())
            run.work.push_back(work);
        else
            run.lastTick = work;
    }
    std::sort(run.lateness.begin(), run.lateness.end());
    std::sort(run.work.begin(), run.work.end());
    run.ratio =
        static_cast<double>(d.back() - d.front()) / (static_cast<double>(d.size() - 1) * period);
    run.cpuPercent = 100.0 * static_cast<double>(stamps.cpuAtLast - cpuStart) /
                     static_cast<double>(d.back() - start);
    run.startGap = timerStart.at != 0 ? static_cast<double>(start - timerStart.at) / nsPerMs : NAN;
    run.ok = true;
    return run;
}

const char* typeName(Qt::TimerType t)
{
    return t == Qt::PreciseTimer ? "precise" : "coarse";
}

void printTable(const std::vector<Run>& runs, int chunks)
{
    std::printf(
        "\nPresentation timing of the reading loop, %d chunks of %d symbols per run\n"
        "(lateness against start + (k+1)*T; start = the return of the start click; each tick\n"
        "stamped as its timer event is dispatched, before the loop's work; CPU from start\n"
        "to the last tick, which ends the text and reopens the panels)\n\n",
        chunks, symbols);
    std::printf("| Timer   | T, ms | Total / ideal | Late median, ms | Late p99, ms | "
                "Late max, ms | Tick work median / p99, ms | Last tick, ms | "
                "CPU, %% of a core | Start gap, ms |\n");
    std::printf("|---------|------:|--------------:|----------------:|-------------:|"
                "-------------:|---------------------------:|--------------:|"
                "-----------------:|--------------:|\n");
    for (const Run& r : runs) {
        if (!r.ok) {
            std::printf("| %-7s | %5d | failed: %s |\n", typeName(r.type), r.interval,
                        qPrintable(r.failure));
            continue;
        }
        std::printf("| %-7s | %5d | %13.5f | %+15.3f | %+12.3f | %+12.3f | %12.3f / %-12.3f | "
                    "%13.3f | %16.2f | %13.3f |\n",
                    typeName(r.type), r.interval, r.ratio, percentile(r.lateness, 0.5),
                    percentile(r.lateness, 0.99), r.lateness.back(), percentile(r.work, 0.5),
                    percentile(r.work, 0.99), r.lastTick, r.cpuPercent, r.startGap);
    }

    std::printf("\nTargets for the precise timer:\n");
    for (const Run& r : runs) {
        if (r.type != Qt::PreciseTimer || !r.ok)
            continue;
        const double p99 = percentile(r.lateness, 0.99);
        std::printf("  T = %3d ms: p99 lateness < 2 ms: %s", r.interval,
                    p99 < 2.0 ? "met" : "MISSED");
        if (r.interval == 100) {
            std::printf("; ratio 1.000 +- 0.002: %s; CPU < 1 %%: %s",
                        std::abs(r.ratio - 1.0) <= 0.002 ? "met" : "MISSED",
                        r.cpuPercent < 1.0 ? "met" : "MISSED");
        }
        std::printf("\n");
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", "/usr/share/fonts/truetype");

    const auto number = [](const char* arg, long least, long most) {
        char* end = nullptr;
        const long v = std::strtol(arg, &end, 10);
        return end == arg || *end != '\0' || v < least || v > most ? -1 : int(v);
    };
    int chunks = argc > 1 ? number(argv[1], 2, 1000000) : 300;
    std::vector<int> intervals(std::begin(defaultIntervals), std::end(defaultIntervals));
    if (argc > 2)
        intervals.clear();
    for (int i = 2; i < argc; ++i)
        intervals.push_back(number(argv[i], 1, 60000));
    if (chunks < 0 || std::find(intervals.begin(), intervals.end(), -1) != intervals.end()) {
        std::fprintf(stderr,
                     "usage: %s [chunks >= 2, default 300 [T in ms, 1 to 60000, default 10 50 "
                     "100 ...]]\n",
                     argv[0]);
        return 2;
    }

    QApplication app(argc, argv);
    std::vector<Run> runs;
    for (Qt::TimerType type : {Qt::PreciseTimer, Qt::CoarseTimer})
        for (int t : intervals) {
            std::fprintf(stderr, "running: %s timer, T = %d ms ...\n", typeName(type), t);
            runs.push_back(measure(type, t, chunks));
        }
    printTable(runs, chunks);
    const bool allOk = std::all_of(runs.begin(), runs.end(), [](const Run& r) { return r.ok; });
    return allOk ? 0 : 1;
}
