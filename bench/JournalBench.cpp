// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// bench_journal [RUNS ...]: a journal database of RUNS runs of one user (ten a day, up to
// today) and a tenth as many of another, then what the progress window does when it opens: the
// file opened and checked, the day sums read, the last 60 days and the totals made. Beside it
// the whole journal read as entries, as the export (and the window before) reads it. One row a
// size: runs, the opening in ms, of it the queries of the 60 days' sums and the totals in ms,
// the entries read in s, the file written in s. 100000 and 1000000 runs unless sizes are given.

#include "journal/JournalDays.h"
#include "journal/SqlJournalStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

namespace {
double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

JournalEntries journal(qint64 runs, const QString& user, const QDate& today)
{
    JournalEntries entries;
    entries.reserve(runs);
    const qint64 days = std::max<qint64>(1, runs / 10);
    for (qint64 i = 0; i < runs; ++i) {
        JournalEntry e;
        e.user = user;
        const QDate day = today.addDays(-(days - 1 - i / 10));
        e.startedAt = QDateTime(day, QTime(8, 0).addSecs(static_cast<int>(i % 10) * 600));
        e.tenths = 100 + (i * 37) % 3000;
        e.words = e.tenths / 2 + (i % 7);
        e.chars = e.words * 6;
        e.symbols = 30;
        e.intervalMs = 500;
        e.textName = QStringLiteral("Книга %1.txt").arg(i % 50);
        if (i % 3 == 0) { // a check after every third run, its sums kept with the day's
            e.questions = 5;
            e.right = static_cast<int>(i / 3 % 6);
        }
        entries << e;
    }
    return entries;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QList<qint64> sizes;
    for (const QString& a : app.arguments().mid(1)) {
        bool ok = false;
        const qint64 n = a.toLongLong(&ok);
        if (!ok || n <= 0) {
            std::fprintf(stderr, "usage: bench_journal [RUNS ...]\n");
            return 2;
        }
        sizes << n;
    }
    if (sizes.isEmpty())
        sizes = {100000, 1000000};
    const QDate today = QDate::currentDate();
    std::printf("| runs | opening, ms | day sums, ms | entries read, s | written, s |\n");
    std::printf("|---:|---:|---:|---:|---:|\n");
    for (const qint64 runs : sizes) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velorn.sqlite"));
        QString why;
        QElapsedTimer clock;
        clock.start();
        {
            std::unique_ptr<JournalStore> store = SqlJournalStore::openFile(path, why);
            if (!store || !store->add(journal(runs, QStringLiteral("Anna"), today), why) ||
                !store->add(journal(runs / 10, QStringLiteral("Boris"), today), why)) {
                std::fprintf(stderr, "cannot write the journal: %s\n", qPrintable(why));
                return 1;
            }
        }
        const double written = msSince(clock) / 1000;

        clock.restart();
        std::unique_ptr<JournalStore> store = SqlJournalStore::openFile(path, why);
        QElapsedTimer query;
        query.start();
        const std::optional<QList<JournalDays::DaySum>> sums =
            store ? store->daySums(QStringLiteral("Anna"), today.addDays(-59),
                                   JournalDays::Kind::All, why)
                  : std::nullopt;
        const std::optional<JournalDays::Totals> totals =
            sums ? store->totals(QStringLiteral("Anna"), today, why) : std::nullopt;
        const double summed = msSince(query);
        if (!totals) {
            std::fprintf(stderr, "cannot read the sums: %s\n", qPrintable(why));
            return 1;
        }
        const QList<JournalDays::DaySum> days =
            JournalDays::perDay(*sums, today.addDays(-59), today);
        const JournalDays::ChartData chart =
            JournalDays::chartData(days, QLocale(QLocale::Russian, QLocale::Russia));
        const double opening = msSince(clock);

        clock.restart();
        const std::optional<JournalEntries> entries =
            store->entriesFor(QStringLiteral("Anna"), {}, {}, why);
        const double read = msSince(clock) / 1000;
        if (!entries || entries->size() != runs || totals->days != std::max<qint64>(1, runs / 10) ||
            chart.minutes.size() != 60) {
            std::printf("MISMATCH: %lld entries, %d days\n",
                        static_cast<long long>(entries ? entries->size() : -1), totals->days);
        }
        std::printf("| %lld | %.1f ms | %.1f ms | %.2f s | %.2f s |\n",
                    static_cast<long long>(runs), opening, summed, read, written);
    }
    return 0;
}
