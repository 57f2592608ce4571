#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Velorn developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and idle memory of Velorn beside a bare Qt 6 window that shows a maximised main
window: each started RUNS times on the display given (or offscreen), the time from the start of
the process to its first frame and its resident memory 1.5 s later, medians of the runs. Also
lists what Velorn maps at rest that the bare window does not, and fails when a book format's
library or the charts are among them.

usage: startup.py BUILD_DIR [--runs N] [--smoke]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

# Libraries that only a reader plugin or the charts may bring in.
FORMAT_LIBRARIES = ("poppler", "gumbo", "quazip", "md4c", "Qt6Charts", "libmobi", "djvulibre",
                    "velorn_reader", "velorn_charts")


def run_once(command, home):
    report = os.path.join(home, "report")
    if os.path.exists(report):
        os.remove(report)
    # A runtime folder of its own: a Velorn the user runs would take the start over.
    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=home, VELORN_STARTUP_REPORT=report,
               LANG="C.UTF-8", VELORN_UPDATE_URL="", VELORN_SPONSOR_URL="", VELORN_CONNECTION_TEST_URL="")
    env.setdefault("QT_QPA_PLATFORM", "xcb" if os.environ.get("DISPLAY") else "offscreen")
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    subprocess.run(command, env=env, timeout=60, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    fields = {"library": []}
    with open(report) as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition(" ")
            if key == "library":
                fields["library"].append(value)
            else:
                fields[key] = value
    seconds = (int(fields["frame_ns"]) - start) / 1e9
    rss_mb = int(fields["rss"].split()[0]) / 1024
    return seconds, rss_mb, set(fields["library"])


def measure(command, runs):
    with tempfile.TemporaryDirectory() as home:
        run_once(command, home)  # the page cache warmed, the first-run files made
        results = [run_once(command, home) for _ in range(runs)]
    return (statistics.median(r[0] for r in results), statistics.median(r[1] for r in results),
            results[-1][2])


def main():
    args = sys.argv[1:]
    if not args:
        print(__doc__, file=sys.stderr)
        return 2
    build = args[0]
    runs = 1 if "--smoke" in args else 10
    if "--runs" in args:
        runs = int(args[args.index("--runs") + 1])
    bare = os.path.join(build, "bench", "bench_bare_window")
    bare_s, bare_mb, bare_libs = measure([bare], runs)
    text_s, text_mb, _ = measure([bare, "--text"], runs)
    velorn_s, velorn_mb, velorn_libs = measure([os.path.join(build, "app", "velorn")], runs)
    print(f"runs: {runs}, platform: {os.environ.get('QT_QPA_PLATFORM') or ('xcb' if os.environ.get('DISPLAY') else 'offscreen')}")
    print(f"bare Qt window: first frame {bare_s * 1000:.0f} ms, {bare_mb:.1f} MB, "
          f"{len(bare_libs)} libraries")
    print(f"with a line:    first frame {text_s * 1000:.0f} ms, {text_mb:.1f} MB")
    print(f"velorn:         first frame {velorn_s * 1000:.0f} ms, {velorn_mb:.1f} MB, "
          f"{len(velorn_libs)} libraries")
    print(f"ratio: start-up {velorn_s / bare_s:.2f}x, memory {velorn_mb / bare_mb:.2f}x "
          f"(to the window with a line: {velorn_s / text_s:.2f}x, {velorn_mb / text_mb:.2f}x)")
    extra = sorted(os.path.basename(lib) for lib in velorn_libs - bare_libs)
    print("mapped by velorn only: " + " ".join(extra))
    loaded = [lib for lib in extra if any(name in lib for name in FORMAT_LIBRARIES)]
    if loaded:
        print("FAILED: at rest velorn maps " + " ".join(loaded), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
