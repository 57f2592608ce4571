// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalDays.h"
#include "journal/JournalStore.h"

#include <QWidget>
#include <QtPlugin>

#include <functional>
#include <optional>

// The progress window's charts, words a minute over the days, the share understood of the days
// with a check (shown only when the period has one) and minutes a day, drawn by the plugin that
// holds Qt Charts: a program whose progress window never opens maps neither.
class ChartPanel : public QWidget {
public:
    using QWidget::QWidget;
    // What a day's point or bar answers when clicked or hovered: its index in the period, and
    // the speed it stands for (none: the day's mean).
    struct Answers {
        std::function<void(int day)> clicked;
        std::function<void(int day, std::optional<double> speed)> hovered;
        std::function<void(int day)> bestHovered; // the day's best run
    };
    struct Names {
        QString speedTitle, understoodTitle, minutesTitle;
        QString date, wordsPerMinute, minutes;     // the axes
        QString mean, best, trend, target, beyond; // the speed chart's legend
        QString goal;                              // the minutes chart's: the daily goal
    };
    // Everything drawn anew; `days`, the days of the period.
    virtual void draw(const JournalDays::ChartData& data, qsizetype days,
                      const JournalGoals& goals) = 0;
    // The titles, axes and legend in the language chosen now.
    virtual void name(const Names& names) = 0;
    // The charts themselves (QChartView), for the window's tests.
    virtual QWidget* speedChart() const = 0;
    virtual QWidget* minutesChart() const = 0;
    virtual QWidget* understoodChart() const = 0;
};

// What the charts' plugin gives the program.
class ProgressCharts {
public:
    virtual ~ProgressCharts() = default;
    virtual ChartPanel* make(QWidget* parent, const QFont& font,
                             ChartPanel::Answers answers) const = 0;
};

#define VelornProgressCharts_iid "org.example.velorn.ProgressCharts/2"
Q_DECLARE_INTERFACE(ProgressCharts, VelornProgressCharts_iid)
