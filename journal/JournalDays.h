// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QDate>
#include <QLocale>
#include <QPointF>
#include <QStringList>

#include <cmath>
#include <optional>

// The journal summed up by day: a run counts for the day it started, even past midnight.
namespace JournalDays {
// A run shorter than this (ten seconds) counts for the day's time and mean, not for its best.
inline constexpr qint64 bestRunMinimumTenths = 100;
// A run shorter than this (five seconds), or with no word shown, stays in the journal but counts
// for no day, mean, total or streak: a start and stop at once is no training.
inline constexpr qint64 countedRunMinimumTenths = 50;
bool counts(const JournalEntry& e);

// The reading a chart sums: every run, the chunks of either position, or one word at a time.
enum class Kind { All, Chunks, Words };
bool isOf(const JournalEntry& e, Kind kind);

struct DaySum {
    QDate date;
    qint64 tenths = 0;
    qint64 words = 0;
    qint64 chars = 0;
    int runs = 0;                             // the runs that count
    std::optional<double> bestWordsPerMinute; // the fastest run long enough to count
    // The checks of understanding of the day's runs that count: questions asked, answered right.
    qint64 questions = 0;
    qint64 right = 0;

    bool trained() const { return tenths > 0; }
    double minutes() const { return static_cast<double>(tenths) / 600.0; }
    // Words per minute of the day's reading time: each run's speed weighted by its time.
    std::optional<double> meanWordsPerMinute() const;
    // The share answered right over all the day's questions, not a mean of the runs' shares;
    // none for a day without a check.
    std::optional<double> understood() const;
};

// The days with training, oldest first, each the sum of its runs of the kind that count.
QList<DaySum> sumByDay(const JournalEntries& entries, Kind kind = Kind::All);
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
    // Over the runs that count and were checked: the share answered right, and the words a
    // minute as far as they were understood.
    std::optional<double> understood;
    std::optional<double> effectiveWordsPerMinute;
};
// The two of understanding, from the runs.
void addUnderstanding(Totals& totals, const JournalEntries& entries);
Totals totals(const JournalEntries& entries, QDate today);
Totals totals(const QList<DaySum>& sums, QDate today);

// An amount axis from 0 to `top`, a tick every `step`: a round step, 1, 2 or 5 times a power of
// ten, so the ticks read 0, 50, 100... and not 0, 203, 406...
struct Axis {
    double top = 1;
    double step = 0.2;
    bool operator==(const Axis&) const = default;
};
inline constexpr int axisMostSteps = 8;
// The highest value stays below the top by this share of the axis: a mark on it is seen whole.
inline constexpr double axisRoom = 0.05;
// The axis for values up to `highest`: the smallest round step that reaches above it, with room,
// in axisMostSteps steps at most. At least one unit high: a few seconds still show as a sliver.
Axis axis(double highest);
// The round step after `step`, 1, 2, 5, 10... times a power of ten: ticks thinned where their
// labels have no room, still round.
inline double roundStepAbove(double step)
{
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double m = step / power;
    return (m < 1.5 ? 2 : m < 3.5 ? 5 : 10) * power;
}

// Every how many days a date stands under the axis, counted back from today: every day up to
// everyDayNamed days, then every second day, every week, two weeks, four..., so that at most
// mostDayNames stand there.
inline constexpr qsizetype everyDayNamed = 14;
inline constexpr qsizetype mostDayNames = 16;
qsizetype labelStep(qsizetype days);

// What the charts draw for the days of `days` (the last one being today): the day's mean as
// lines broken where a day has no training (a lone day is a point), the best runs as points,
// the minutes of every day. The x of a day is its index in `days`. The speed axis is set by the
// real days: a value far above them (more than `outlierFactor` times the median of the days'
// means) is drawn at the axis top, a day's mean as a point of its line there; each day with such
// a value is listed once in `beyond`, with the highest of them, instead of a point of its best.
inline constexpr double outlierFactor = 3.0;
struct ChartData {
    QStringList labels;      // the day and month of every day, in the locale's short form
    qsizetype labelStep = 1; // the labels shown: today's and every labelStep-th before it
    QList<QList<QPointF>> meanSegments;
    QList<QPointF> best;
    QList<QPointF> beyond; // x and the true speed of a day beyond the axis
    // The trend: at each day with training, the mean of the last seven days with training up to
    // it (their words over their reading time), those before the first day included.
    QList<QPointF> trend;
    QList<double> minutes;
    // The share understood, in percent, of each day with a check: lines broken where a day has
    // none, a lone day a point. Empty when the period has no check.
    QList<QList<QPointF>> understoodSegments;
    double maxWordsPerMinute = 0; // the largest speed drawn in the axis
    Axis speedAxis;               // above the days' speeds and the target speed
    double maxMinutes = 0;
    Axis minutesAxis; // above the days' minutes and the daily goal
};
// before: the days with training before the first of `days`, oldest first, for the trend.
inline constexpr int trendDays = 7;
// targetSpeed, dailyMinutes: the goals, drawn as lines, which the axes reach above too.
ChartData chartData(const QList<DaySum>& days, const QLocale& locale,
                    const QList<DaySum>& before = {}, double targetSpeed = 0,
                    double dailyMinutes = 0);

// The day and month of `date` in the locale's short form, the year left out: "22.12", "12/22".
QString dayLabel(QDate date, const QLocale& locale);
} // namespace JournalDays
