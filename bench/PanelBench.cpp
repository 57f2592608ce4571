// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Wall and CPU time of a panel's animation and of laying out the main window. Run by hand:
//   bench_panels [repeat]     (each operation so many times; default 3 slow and 50 fast
//                              animations, 200 layouts)
#include "MainWindowFixture.h"

#include <QApplication>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {
// User plus system time of the whole process, so work done on other threads counts too.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Cost {
    double wall = 0;
    double cpu = 0;
};

// Adds to the cost instead of replacing it, so one Cost gathers every pass of a loop and print
// divides the sum by the number of passes.
template <typename F> void add(Cost& cost, F run)
{
    const auto wall0 = std::chrono::steady_clock::now();
    const double cpu0 = cpuSeconds();
    run();
    cost.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    cost.cpu += cpuSeconds() - cpu0;
}

// Prints means per pass: 0.6 s wall and 0.15 s CPU over 3 passes give 200.000, 50.000 and 25.0 %.
// The share can pass 100 % when several threads run at once.
void print(const char* what, const Cost& c, int repeat)
{
    std::printf("| %-34s | %10.3f | %10.3f | %5.1f %% |\n", what, c.wall * 1e3 / repeat,
                c.cpu * 1e3 / repeat, c.wall > 0 ? 100 * c.cpu / c.wall : 0.0);
}
} // namespace

int main(int argc, char* argv[])
{
    // Must come before QApplication, which picks its platform plugin while being constructed; a
    // value already set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // 0 means no argument was given, so each operation keeps its own default.
    int repeatAll = 0;
    if (argc > 1) {
        char* end = nullptr;
        const long v = std::strtol(argv[1], &end, 10);
        // Refuses text without digits and trailing characters such as "5x"; the upper bound also
        // keeps the cast to int in range.
        if (end == argv[1] || *end != '\0' || v < 1 || v > 100000) {
            std::fprintf(stderr, "usage: %s [repeat >= 1]\n", argv[0]);
            return 2;
        }
        repeatAll = static_cast<int>(v);
    }
    QApplication app(argc, argv);
    MainWindowFixture fx;
    fx.logIn("Bench");
    Form1& f = *fx.form;
    std::printf("| operation | wall ms | CPU ms | CPU share |\n|---|---|---|---|\n");
    for (int delay : {200, 1}) {
        f.st.animationDelay = delay;
        const int repeat = repeatAll > 0 ? repeatAll : delay == 1 ? 50 : 3;
        Cost open;
        Cost close;
        // Opening and closing alternate, so each opening starts from the panel hidden by the pass
        // before, yet their costs stay apart.
        for (int i = 0; i < repeat; ++i) {
            add(open, [&] { f.panels.ShowFrame2(); });
            add(close, [&] { f.panels.hideFrame(1); });
        }
        char name[64];
        std::snprintf(name, sizeof name, "open Frame2, animationDelay %d", delay);
        print(name, open, repeat);
        std::snprintf(name, sizeof name, "close Frame2, animationDelay %d", delay);
        print(name, close, repeat);
    }
    Cost layout;
    const int repeat = repeatAll > 0 ? repeatAll : 200;
    for (int i = 0; i < repeat; ++i)
        add(layout, [&] { f.layout.ResizeInterface(); });
    print("ResizeInterface", layout, repeat);
    return 0;
}
