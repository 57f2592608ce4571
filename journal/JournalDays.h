// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalEntry.h"

#include <QDate>
#include <QPointF>
#include <QStringList>

#include <optional>

// The journal summed up by day: a run counts for the day it started, even past midnight.
namespace JournalDays {
// A run shorter than this (ten seconds) counts for the day's time and mean, not for its best.
inline constexpr qint64 bestRunMinimumTenths = 100;

struct DaySum {
    QDate date;
    qint64 tenths = 0;
    qint64 words = 0;
    qint64 chars = 0;
    int runs = 0;
    std::optional<double> bestWordsPerMinute; // the fastest run long enough to count

    bool trained() const { return tenths > 0; }
    double minutes() const { return static_cast<double>(tenths) / 600.0; }
    // Words per minute of the day's reading time: each run's speed weighted by its time.
    std::optional<double> meanWordsPerMinute() const;
};

// One sum for every day from first to last, days without training included (all zero).
QList<DaySum> perDay(const JournalEntries& entries, QDate first, QDate last);

struct Totals {
    int days = 0; // days with training
    double minutes = 0;
    qint64 words = 0;
    std::optional<double> bestWordsPerMinute;
    // Consecutive days with training up to today, or up to yesterday while today has none yet.
    int currentRun = 0;
};
Totals totals(const JournalEntries& entries, QDate today);

// What the two charts draw for the days of `days` (the last one being today): the day's mean as
// lines broken where a day has no training (a lone day is a point), the best runs as points,
// the minutes of every day. The x of a day is its index in `days`.
struct ChartData {
    QStringList labels; // "dd.MM" of every day
    QList<QList<QPointF>> meanSegments;
    QList<QPointF> best;
    QList<double> minutes;
    double maxWordsPerMinute = 0;
    double maxMinutes = 0;
};
ChartData chartData(const QList<DaySum>& days);
} // namespace JournalDays
