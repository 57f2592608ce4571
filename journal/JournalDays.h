// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QDate>
#include <QLocale>
#include <QPointF>
#include <QStringList>

#include <optional>

// The journal summed up by day: a run counts for the day it started, even past midnight.
namespace JournalDays {
// A run shorter than this (ten seconds) counts for the day's time and mean, not for its best.
inline constexpr qint64 bestRunMinimumTenths = 100;
// A run shorter than this (five seconds), or with no word shown, stays in the journal but counts
// for no day, mean, total or streak: a start and stop at once is no training.
inline constexpr qint64 countedRunMinimumTenths = 50;
bool counts(const JournalEntry& e);

struct DaySum {
    QDate date;
    qint64 tenths = 0;
    qint64 words = 0;
    qint64 chars = 0;
    int runs = 0;                             // the runs that count
    std::optional<double> bestWordsPerMinute; // the fastest run long enough to count

    bool trained() const { return tenths > 0; }
    double minutes() const { return static_cast<double>(tenths) / 600.0; }
    // Words per minute of the day's reading time: each run's speed weighted by its time.
    std::optional<double> meanWordsPerMinute() const;
};

// The days with training, oldest first, each the sum of its runs that count.
QList<DaySum> sumByDay(const JournalEntries& entries);
// Two such lists as one: the sums of a day found in both are added.
QList<DaySum> merged(const QList<DaySum>& a, const QList<DaySum>& b);

// One sum for every day from first to last, days without training included (all zero).
QList<DaySum> perDay(const JournalEntries& entries, QDate first, QDate last);
QList<DaySum> perDay(const QList<DaySum>& sums, QDate first, QDate last);

struct Totals {
    int days = 0; // days with training
    double minutes = 0;
    qint64 tenths = 0;
    qint64 words = 0;
    std::optional<double> bestWordsPerMinute;
    // Consecutive days with training up to today, or up to yesterday while today has none yet.
    int currentRun = 0;
};
Totals totals(const JournalEntries& entries, QDate today);
Totals totals(const QList<DaySum>& sums, QDate today);

// What the two charts draw for the days of `days` (the last one being today): the day's mean as
// lines broken where a day has no training (a lone day is a point), the best runs as points,
// the minutes of every day. The x of a day is its index in `days`. The speed axis is set by the
// real days: a value far above them (more than `outlierFactor` times the median of the days'
// means) is drawn at the axis top, and listed in `beyond` with its true value.
inline constexpr double outlierFactor = 3.0;
struct ChartData {
    QStringList labels; // the day and month of every day, in the locale's short form
    QList<QList<QPointF>> meanSegments;
    QList<QPointF> best;
    QList<QPointF> beyond; // x and the true speed of what is drawn at the top
    // The trend: at each day with training, the mean of the last seven days with training up to
    // it (their words over their reading time), those before the first day included.
    QList<QPointF> trend;
    QList<double> minutes;
    double maxWordsPerMinute = 0; // the largest speed drawn in the axis
    double speedTop = 1;          // the top of the speed axis
    double maxMinutes = 0;
};
// before: the days with training before the first of `days`, oldest first, for the trend.
inline constexpr int trendDays = 7;
// minimumTop: the axis reaches at least this high (a target speed above the days).
ChartData chartData(const QList<DaySum>& days, const QLocale& locale,
                    const QList<DaySum>& before = {}, double minimumTop = 0);

// The day and month of `date` in the locale's short form, the year left out: "22.12", "12/22".
QString dayLabel(QDate date, const QLocale& locale);
} // namespace JournalDays
