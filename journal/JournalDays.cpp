// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalDays.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace JournalDays {

std::optional<double> DaySum::meanWordsPerMinute() const
{
    if (tenths <= 0)
        return std::nullopt;
    return static_cast<double>(words) * 600.0 / static_cast<double>(tenths);
}

bool counts(const JournalEntry& e)
{
    return e.tenths >= countedRunMinimumTenths && e.words > 0;
}

namespace {
void add(DaySum& day, const JournalEntry& e)
{
    if (!counts(e))
        return;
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
    t.tenths = tenths;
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

QString dayLabel(QDate date, const QLocale& locale)
{
    // The short form without its year and the one separator that goes with it.
    static const QRegularExpression year(QStringLiteral("[^dMy]*y+[^dMy]*"));
    QString format = locale.dateFormat(QLocale::ShortFormat);
    const QRegularExpressionMatch m = year.match(format);
    if (m.hasMatch()) {
        const bool first = m.capturedStart() == 0;
        const bool last = m.capturedEnd() == format.size();
        QString kept = m.captured();
        kept.remove(QLatin1Char('y'));
        // Between day and month the separator stays once.
        format.replace(m.capturedStart(), m.capturedLength(),
                       first || last ? QString() : kept.left(kept.size() / 2));
    }
    return locale.toString(date, format.trimmed());
}

namespace {
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

ChartData chartData(const QList<DaySum>& days, const QLocale& locale)
{
    ChartData c;
    QList<double> means;
    for (const DaySum& day : days)
        if (const std::optional<double> mean = day.meanWordsPerMinute())
            means << *mean;
    const double limit = means.isEmpty() ? 0 : outlierFactor * median(means);
    const auto within = [limit](double v) { return v <= limit; };
    for (const DaySum& day : days) {
        if (const std::optional<double> mean = day.meanWordsPerMinute(); mean && within(*mean))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *mean);
        if (day.bestWordsPerMinute && within(*day.bestWordsPerMinute))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *day.bestWordsPerMinute);
    }
    c.speedTop = std::max(c.maxWordsPerMinute * 1.1, 1.0);
    const auto drawn = [&c, &within](double x, double v) {
        if (within(v))
            return QPointF(x, v);
        c.beyond << QPointF(x, v);
        return QPointF(x, c.speedTop);
    };
    QList<QPointF> segment;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DaySum& day = days[i];
        const double x = static_cast<double>(i);
        c.labels << dayLabel(day.date, locale);
        c.minutes << day.minutes();
        c.maxMinutes = std::max(c.maxMinutes, day.minutes());
        if (const std::optional<double> mean = day.meanWordsPerMinute()) {
            segment << drawn(x, *mean);
        } else if (!segment.isEmpty()) {
            c.meanSegments << segment;
            segment.clear();
        }
        if (day.bestWordsPerMinute)
            c.best << drawn(x, *day.bestWordsPerMinute);
    }
    if (!segment.isEmpty())
        c.meanSegments << segment;
    return c;
}
} // namespace JournalDays
