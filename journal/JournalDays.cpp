// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalDays.h"

#include <QMap>

#include <algorithm>

namespace JournalDays {

std::optional<double> DaySum::meanWordsPerMinute() const
{
    if (tenths <= 0)
        return std::nullopt;
    return static_cast<double>(words) * 600.0 / static_cast<double>(tenths);
}

namespace {
void add(DaySum& day, const JournalEntry& e)
{
    day.tenths += e.tenths;
    day.words += e.words;
    day.chars += e.chars;
    day.runs += 1;
    const std::optional<double> speed = e.wordsPerMinute();
    if (speed && e.tenths >= bestRunMinimumTenths)
        day.bestWordsPerMinute = std::max(day.bestWordsPerMinute.value_or(0.0), *speed);
}
} // namespace

QList<DaySum> perDay(const JournalEntries& entries, QDate first, QDate last)
{
    QList<DaySum> days;
    if (!first.isValid() || !last.isValid() || last < first)
        return days;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        DaySum day;
        day.date = d;
        days.append(day);
    }
    for (const JournalEntry& e : entries) {
        const QDate d = e.startedAt.date();
        if (d < first || d > last)
            continue;
        add(days[first.daysTo(d)], e);
    }
    return days;
}

Totals totals(const JournalEntries& entries, QDate today)
{
    QMap<QDate, DaySum> byDay;
    for (const JournalEntry& e : entries) {
        DaySum& day = byDay[e.startedAt.date()];
        day.date = e.startedAt.date();
        add(day, e);
    }
    Totals t;
    qint64 tenths = 0;
    for (const DaySum& day : byDay) {
        if (!day.trained())
            continue;
        t.days += 1;
        tenths += day.tenths;
        t.words += day.words;
        if (day.bestWordsPerMinute)
            t.bestWordsPerMinute =
                std::max(t.bestWordsPerMinute.value_or(0.0), *day.bestWordsPerMinute);
    }
    t.minutes = static_cast<double>(tenths) / 600.0;
    const auto trainedOn = [&byDay](QDate d) {
        const auto it = byDay.constFind(d);
        return it != byDay.cend() && it->trained();
    };
    QDate d = trainedOn(today) ? today : today.addDays(-1);
    while (trainedOn(d)) {
        t.currentRun += 1;
        d = d.addDays(-1);
    }
    return t;
}

ChartData chartData(const QList<DaySum>& days)
{
    ChartData c;
    QList<QPointF> segment;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DaySum& day = days[i];
        const double x = static_cast<double>(i);
        c.labels << day.date.toString(QStringLiteral("dd.MM"));
        c.minutes << day.minutes();
        c.maxMinutes = std::max(c.maxMinutes, day.minutes());
        if (const std::optional<double> mean = day.meanWordsPerMinute()) {
            segment << QPointF(x, *mean);
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *mean);
        } else if (!segment.isEmpty()) {
            c.meanSegments << segment;
            segment.clear();
        }
        if (day.bestWordsPerMinute) {
            c.best << QPointF(x, *day.bestWordsPerMinute);
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *day.bestWordsPerMinute);
        }
    }
    if (!segment.isEmpty())
        c.meanSegments << segment;
    return c;
}
} // namespace JournalDays
