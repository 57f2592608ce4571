// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalDays.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace JournalDays {

// Folds reading runs into one sum per day, and those sums into totals and chart points. Runs enter
// through sumByDay(), which drops those that do not count; its lists can then be joined by
// merged(), spread over a calendar period by perDay(), and handed to totals() or chartData(). Sums
// carry time and words rather than speeds, so a mean is worked out last and stays right however
// the sums were joined. Lists of sums are expected oldest first, with one sum to a day.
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
    // A run of 60 tenths adds to the day's time and words but cannot set its best.
    if (speed && e.tenths >= bestRunMinimumTenths)
        day.bestWordsPerMinute = std::max(day.bestWordsPerMinute.value_or(0.0), *speed);
}

// Times and words are added and the best is the larger one; the date is left to the caller. Two
// sums of 100 words, in 600 and in 200 tenths, make 200 words in 800 tenths: 150 words per minute,
// not the 200 that averaging 100 and 300 would give.
void addDay(DaySum& to, const DaySum& day)
{
    to.tenths += day.tenths;
    to.words += day.words;
    to.chars += day.chars;
    to.runs += day.runs;
    if (day.bestWordsPerMinute)
        to.bestWordsPerMinute =
            std::max(to.bestWordsPerMinute.value_or(0.0), *day.bestWordsPerMinute);
}
} // namespace

QList<DaySum> sumByDay(const JournalEntries& entries)
{
    QMap<QDate, DaySum> byDay;
    for (const JournalEntry& e : entries) {
        // Tested before byDay[] is touched, since that inserts the day: a day of nothing but short
        // runs would otherwise appear with zero time.
        if (!counts(e))
            continue;
        DaySum& day = byDay[e.startedAt.date()];
        day.date = e.startedAt.date();
        add(day, e);
    }
    return byDay.values();
}

QList<DaySum> merged(const QList<DaySum>& a, const QList<DaySum>& b)
{
    // A shortcut that hands back `a` as it is; otherwise the map puts the days in order.
    if (b.isEmpty())
        return a;
    QMap<QDate, DaySum> byDay;
    for (const QList<DaySum>* list : {&a, &b})
        for (const DaySum& day : *list) {
            DaySum& to = byDay[day.date];
            to.date = day.date;
            addDay(to, day);
        }
    return byDay.values();
}

QList<DaySum> perDay(const QList<DaySum>& sums, QDate first, QDate last)
{
    QList<DaySum> days;
    if (!first.isValid() || !last.isValid() || last < first)
        return days;
    for (QDate d = first; d <= last; d = d.addDays(1)) {
        DaySum day;
        day.date = d;
        days.append(day);
    }
    // The sums are in order: only those of the period are looked at.
    const auto from = std::lower_bound(sums.cbegin(), sums.cend(), first,
                                       [](const DaySum& s, QDate d) { return s.date < d; });
    // The list has one place per calendar day, so the distance from `first` is the index: with the
    // 1st as `first`, the 4th goes to place 3.
    for (auto it = from; it != sums.cend() && it->date <= last; ++it)
        addDay(days[first.daysTo(it->date)], *it);
    return days;
}

QList<DaySum> perDay(const JournalEntries& entries, QDate first, QDate last)
{
    return perDay(sumByDay(entries), first, last);
}

Totals totals(const JournalEntries& entries, QDate today)
{
    return totals(sumByDay(entries), today);
}

Totals totals(const QList<DaySum>& sums, QDate today)
{
    Totals t;
    QSet<QDate> trained;
    for (const DaySum& day : sums) {
        // Lists from perDay() hold days without training, which must not reach the day count or
        // the streak.
        if (!day.trained())
            continue;
        trained.insert(day.date);
        t.days += 1;
        t.tenths += day.tenths;
        t.words += day.words;
        if (day.bestWordsPerMinute)
            t.bestWordsPerMinute =
                std::max(t.bestWordsPerMinute.value_or(0.0), *day.bestWordsPerMinute);
    }
    t.minutes = static_cast<double>(t.tenths) / 600.0;
    // A streak is not lost before today's training: with the 3rd, 4th and 5th trained, it is 3 on
    // the 6th and 0 on the 7th if the 6th stays empty.
    QDate d = trained.contains(today) ? today : today.addDays(-1);
    while (trained.contains(d)) {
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
        // A year at either end goes with its separator: dd.MM.yyyy gives dd.MM, yyyy-MM-dd gives
        // MM-dd. In the middle, dd/yyyy/MM leaves "//", of which half is kept: dd/MM.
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
// Needs at least one value. It sorts its own copy, so the caller's order stays.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

ChartData chartData(const QList<DaySum>& days, const QLocale& locale, const QList<DaySum>& before,
                    double minimumTop)
{
    ChartData c;
    QList<double> means;
    for (const DaySum& day : days)
        if (const std::optional<double> mean = day.meanWordsPerMinute())
            means << *mean;
    // Means of 100, 120 and 1000 have the median 120, so the limit is 360 and 1000 lies beyond it.
    // A median is hardly moved by the outlier it has to find, as an average would be.
    const double limit = means.isEmpty() ? 0 : outlierFactor * median(means);
    const auto within = [limit](double v) { return v <= limit; };
    for (const DaySum& day : days) {
        if (const std::optional<double> mean = day.meanWordsPerMinute(); mean && within(*mean))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *mean);
        if (day.bestWordsPerMinute && within(*day.bestWordsPerMinute))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *day.bestWordsPerMinute);
    }
    // Must be settled before any point is made, as drawn() puts outliers at this height; hence the
    // separate pass over the days above. A largest speed of 120 gives 132, and the 1.0 keeps the
    // axis from having no height when there are no speeds.
    c.speedTop = std::max({c.maxWordsPerMinute * 1.1, minimumTop, 1.0});
    // Also records the outlier in `beyond`, so it is called once for each point drawn; a day whose
    // mean and best are both outliers is listed twice.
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
    // A line that reaches the last day has met no gap to close it.
    if (!segment.isEmpty())
        c.meanSegments << segment;

    QList<DaySum> lately; // the last days with training, up to seven
    // At most six earlier days are taken, as the day being drawn is the seventh.
    for (qsizetype i = std::max<qsizetype>(0, before.size() - (trendDays - 1)); i < before.size();
         ++i)
        if (before[i].trained())
            lately << before[i];
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (!days[i].trained())
            continue;
        lately << days[i];
        if (lately.size() > trendDays)
            lately.removeFirst();
        DaySum sum;
        for (const DaySum& d : lately) {
            sum.tenths += d.tenths;
            sum.words += d.words;
        }
        // There is a value here: the day just appended has training, so the summed time is above
        // zero.
        const double v = *sum.meanWordsPerMinute();
        // Held at the axis top without going through drawn(), so the trend adds nothing to
        // `beyond`.
        c.trend << QPointF(static_cast<double>(i), within(v) ? v : c.speedTop);
    }
    return c;
}
} // namespace JournalDays
