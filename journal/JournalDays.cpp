// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/JournalDays.h"

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace JournalDays {

// Sums journal entries into days and turns the days into totals and chart data. sumByDay() drops
// the runs that do not count and groups the rest by start date; merged() joins two such lists,
// perDay() fills the gaps of a period with empty days, and totals() and chartData() read the
// result. Averages are taken from summed words and time, not from averages of averages, so sums
// can be added in any grouping. The functions share no state, but several rely on lists of days in
// rising order, as sumByDay() and merged() return them from a map sorted by date.
std::optional<double> DaySum::meanWordsPerMinute() const
{
    if (tenths <= 0)
        return std::nullopt;
    // There are 600 tenths in a minute: 300 words in 1200 tenths are 300 * 600 / 1200 = 150 words
    // a minute.
    return static_cast<double>(words) * 600.0 / static_cast<double>(tenths);
}

std::optional<double> DaySum::understood() const
{
    if (questions <= 0)
        return std::nullopt;
    return static_cast<double>(right) / static_cast<double>(questions);
}

// Both limits matter: a run of 49 tenths is left out, and so is a longer one in which no word was
// shown.
bool counts(const JournalEntry& e)
{
    return e.tenths >= countedRunMinimumTenths && e.words > 0;
}

bool isOf(const JournalEntry& e, Kind kind)
{
    switch (kind) {
    case Kind::All: return true;
    case Kind::Chunks: return e.mode != JournalEntry::Mode::Words;
    case Kind::Words: return e.mode == JournalEntry::Mode::Words;
    }
    // Reached only for a value outside the enum, which is then treated like All.
    return true;
}

namespace {
// Leaves the date to the caller. A run of 60 tenths adds to the day's time and words but is too
// short to set its best speed.
void add(DaySum& day, const JournalEntry& e)
{
    if (!counts(e))
        return;
    day.tenths += e.tenths;
    day.words += e.words;
    day.chars += e.chars;
    day.runs += 1;
    // The two counts are read only when the entry has a share understood, so a run without a check
    // adds no questions.
    if (e.understood()) {
        day.questions += *e.questions;
        day.right += *e.right;
    }
    const std::optional<double> speed = e.wordsPerMinute();
    if (speed && e.tenths >= bestRunMinimumTenths)
        day.bestWordsPerMinute = std::max(day.bestWordsPerMinute.value_or(0.0), *speed);
}

void addDay(DaySum& to, const DaySum& day)
{
    to.tenths += day.tenths;
    to.words += day.words;
    to.chars += day.chars;
    to.runs += day.runs;
    to.questions += day.questions;
    to.right += day.right;
    // With no best on either side the field stays empty, so "no run long enough" is not shown as a
    // speed of 0.
    if (day.bestWordsPerMinute)
        to.bestWordsPerMinute =
            std::max(to.bestWordsPerMinute.value_or(0.0), *day.bestWordsPerMinute);
}
} // namespace

QList<DaySum> sumByDay(const JournalEntries& entries, Kind kind)
{
    QMap<QDate, DaySum> byDay;
    for (const JournalEntry& e : entries) {
        // Tested before the map is touched, because operator[] creates the day: a day with only
        // uncounted runs would otherwise appear as an empty one.
        if (!counts(e) || !isOf(e, kind))
            continue;
        DaySum& day = byDay[e.startedAt.date()];
        day.date = e.startedAt.date();
        add(day, e);
    }
    return byDay.values();
}

QList<DaySum> merged(const QList<DaySum>& a, const QList<DaySum>& b)
{
    // A shortcut that returns `a` untouched, so `a` must already hold each date once and in order.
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
    // An invalid or reversed period gives an empty list.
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
    // One day was laid out for each date, so the distance from `first` is the index: a sum dated
    // three days after it goes to days[3]. Stopping after `last` keeps that index in range.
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
    // The sums give all but the two values of understanding. Those need the runs, since a day's
    // sum no longer knows which words belong to a checked run.
    Totals t = totals(sumByDay(entries), today);
    addUnderstanding(t, entries);
    return t;
}

void addUnderstanding(Totals& totals, const JournalEntries& entries)
{
    qint64 questions = 0;
    qint64 right = 0;
    double understoodWords = 0;
    qint64 tenths = 0;
    for (const JournalEntry& e : entries) {
        const std::optional<double> share = e.understood();
        if (!share || !counts(e))
            continue;
        questions += *e.questions;
        right += *e.right;
        // Each run's words are weighted by its own share. With 200 words at 3 of 4 right and 300
        // words at 1 of 4, 150 + 75 = 225 words were understood; over 1200 tenths in all that
        // makes 112.5 a minute.
        understoodWords += static_cast<double>(e.words) * *share;
        tenths += e.tenths;
    }
    // Without a check both values keep what they had. Past this point at least one counted run was
    // added, so the time is above zero.
    if (questions == 0)
        return;
    totals.understood = static_cast<double>(right) / static_cast<double>(questions);
    totals.effectiveWordsPerMinute = understoodWords * 600.0 / static_cast<double>(tenths);
}

Totals totals(const QList<DaySum>& sums, QDate today)
{
    Totals t;
    QSet<QDate> trained;
    for (const DaySum& day : sums) {
        if (!day.trained())
            continue;
        trained.insert(day.date);
        // Each element counts as a day, so `sums` must not list a date twice.
        t.days += 1;
        t.tenths += day.tenths;
        t.words += day.words;
        if (day.bestWordsPerMinute)
            t.bestWordsPerMinute =
                std::max(t.bestWordsPerMinute.value_or(0.0), *day.bestWordsPerMinute);
    }
    t.minutes = static_cast<double>(t.tenths) / 600.0;
    // A day still without training does not break the streak. Trained Monday to Wednesday, the
    // streak on Thursday is 3; on Friday, with Thursday missed, it is 0.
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
    // A year at either end goes with its separator: dd.MM.yy becomes dd.MM and yyyy-MM-dd becomes
    // MM-dd. In the middle, as in dd/yyyy/MM, the two separators left are halved to one.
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
// Takes its own copy to sort. The list must not be empty; for an even number the two middle values
// are averaged, so 100, 200, 400 and 900 give 300.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

Axis axis(double highest)
{
    // Leaves the room above the highest value: 200 / 0.95 is about 210.5, the least the axis has
    // to reach.
    const double reach = highest / (1 - axisRoom);
    if (!(reach > 1)) // none, or within the unit axis; NaN too
        return {};
    // Tenths as divided by ten, not times 0.1, so that a step of 0.2 is the double nearest it.
    auto power = static_cast<int>(std::floor(std::log10(reach / axisMostSteps)));
    for (;; ++power) {
        const double scale = std::pow(10.0, std::abs(power));
        const auto times = [&](double m) { return power >= 0 ? m * scale : m / scale; };
        // For a reach of 210.5 the steps 10 and 20 would need 22 and 11 ticks; 50 needs 5, so the
        // axis ends at 250.
        for (const double m : {1.0, 2.0, 5.0}) {
            // A hair below a whole number of steps is that number: 700 / 100 in floating point.
            const double steps = std::ceil(reach / times(m) - 1e-9);
            if (steps <= axisMostSteps)
                return {times(steps * m), times(m)};
        }
    }
}

qsizetype labelStep(qsizetype days)
{
    if (days <= everyDayNamed)
        return 1;
    // Division rounded up, the number of names that a step leaves. 32 days still fit with every
    // second day named; 33 go on to weeks.
    const auto fits = [days](qsizetype step) { return (days + step - 1) / step <= mostDayNames; };
    if (fits(2))
        return 2;
    qsizetype step = 7;
    // Doubling keeps the step at whole weeks, so the names fall on the same weekday: 7 serves up
    // to 112 days, then 14 up to 224.
    while (!fits(step))
        step *= 2;
    return step;
}

ChartData chartData(const QList<DaySum>& days, const QLocale& locale, const QList<DaySum>& before,
                    double targetSpeed, double dailyMinutes)
{
    ChartData c;
    c.labelStep = labelStep(days.size());
    QList<double> means;
    for (const DaySum& day : days)
        if (const std::optional<double> mean = day.meanWordsPerMinute())
            means << *mean;
    // The median is hardly moved by one wild day, as a mean would be. For day means of 200, 210
    // and 900 it is 210, the limit is 630, and 900 lies beyond it. Without a mean the limit is 0.
    const double limit = means.isEmpty() ? 0 : outlierFactor * median(means);
    const auto within = [limit](double v) { return v <= limit; };
    for (const DaySum& day : days) {
        if (const std::optional<double> mean = day.meanWordsPerMinute(); mean && within(*mean))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *mean);
        if (day.bestWordsPerMinute && within(*day.bestWordsPerMinute))
            c.maxWordsPerMinute = std::max(c.maxWordsPerMinute, *day.bestWordsPerMinute);
        c.maxMinutes = std::max(c.maxMinutes, day.minutes());
    }
    // The goals are put in after the outliers were left out, so they can raise the axis but not
    // the limit, which is what decides whether a value is drawn at the top.
    c.speedAxis = axis(std::max(c.maxWordsPerMinute, targetSpeed));
    c.minutesAxis = axis(std::max(c.maxMinutes, dailyMinutes));
    const double top = c.speedAxis.top;
    QList<QPointF> segment;
    QList<QPointF> understood;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const DaySum& day = days[i];
        const double x = static_cast<double>(i);
        c.labels << dayLabel(day.date, locale);
        c.minutes << day.minutes();
        std::optional<double> beyond;
        // Besides answering, this records the highest outlying value of the day in `beyond`, so it
        // must be called for the mean before `beyond` is read below.
        const auto outside = [&](double v) {
            if (within(v))
                return false;
            beyond = std::max(beyond.value_or(v), v);
            return true;
        };
        if (const std::optional<double> mean = day.meanWordsPerMinute()) {
            segment << QPointF(x, outside(*mean) ? top : *mean);
        } else if (!segment.isEmpty()) {
            // The first day without training closes the line; further empty days find the segment
            // empty and add nothing.
            c.meanSegments << segment;
            segment.clear();
        }
        // The mark of a best beyond the axis is the one that says so.
        if (day.bestWordsPerMinute && !outside(*day.bestWordsPerMinute))
            c.best << QPointF(x, *day.bestWordsPerMinute);
        if (beyond)
            c.beyond << QPointF(x, *beyond);
        // Broken separately from the speed line: a day with training but no check ends this one
        // only.
        if (const std::optional<double> share = day.understood()) {
            understood << QPointF(x, *share * 100);
        } else if (!understood.isEmpty()) {
            c.understoodSegments << understood;
            understood.clear();
        }
    }
    // A line that runs to the last day has met no gap to close it, so it is added here.
    if (!segment.isEmpty())
        c.meanSegments << segment;
    if (!understood.isEmpty())
        c.understoodSegments << understood;

    QList<DaySum> lately; // the last days with training, up to seven
    // Six earlier days at most, leaving a place for the first trained day of the chart. The lower
    // bound of 0 serves a shorter `before`.
    for (qsizetype i = std::max<qsizetype>(0, before.size() - (trendDays - 1)); i < before.size();
         ++i)
        if (before[i].trained())
            lately << before[i];
    for (qsizetype i = 0; i < days.size(); ++i) {
        if (!days[i].trained())
            continue;
        lately << days[i];
        // One day is added at a time, so taking off one is enough to keep the window at trendDays.
        if (lately.size() > trendDays)
            lately.removeFirst();
        DaySum sum;
        for (const DaySum& d : lately) {
            sum.tenths += d.tenths;
            sum.words += d.words;
        }
        // The list holds only trained days, so the time is above zero and the mean exists. It is
        // weighted by time: 600 words in 1200 tenths and 100 in 600 give about 233, not the 200
        // between the two speeds.
        const double v = *sum.meanWordsPerMinute();
        c.trend << QPointF(static_cast<double>(i), within(v) ? v : top);
    }
    return c;
}
} // namespace JournalDays
