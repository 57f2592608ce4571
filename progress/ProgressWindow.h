// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/JournalDays.h"
#include "journal/JournalStore.h"
#include "widgets/SecondaryWindow.h"

#include <QLocale>

class Journal;
class ChartPanel;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTableWidget;

// The progress window: the last 60 days, or the period chosen, as a chart of words a minute (the
// day's mean, its best run and the trend of seven days with training), one of the share understood
// in the day's checks (when the period has one) and one of minutes read, the
// totals of the whole journal, and its export as CSV. Made anew at each opening from the journal as
// it stands.
class ProgressWindow : public SecondaryWindow {
    Q_OBJECT
public:
    static constexpr int days = 60; // the period at the opening
    // The periods to choose from, in days; 0 is the whole journal.
    static constexpr int periods[] = {7, 30, 60, 90, 365, 0};

    struct Peers {
        Journal& journal;
    };
    // Dates and numbers are shown in `locale`, the interface language's.
    ProgressWindow(QWidget& ownerRef, Platform& platformRef, Peers peerRefs, QLocale locale);
    ~ProgressWindow() override;

    // Reads the journal, draws it, sizes and centres the window.
    void FormLoad();
    // Sets the texts in the language chosen now.
    void retranslate();
    // Asks where to and writes the journal there as CSV.
    void ExportClick();
    // Another period chosen: the charts drawn anew for it.
    void PeriodClick();
    // The period shown, in days; 0 for the whole journal.
    int period() const;
    // Another kind of reading chosen: the charts drawn anew with its runs alone.
    void KindClick();
    // The reading the charts show; the totals are of every run whatever it is.
    JournalDays::Kind kind() const;
    // A goal changed: kept for the user and drawn.
    void GoalsChange();
    // The run chosen in the day's table taken away, after a question.
    void RemoveClick();
    // The whole journal of the user taken away, after a question naming how many runs go.
    void ClearClick();
    // The texts read, in a table of their own, sortable by any column.
    void TextsClick();
    // A day's point or bar clicked (its index in the period): its runs in the table.
    void DayClick(int day);

    // What the charts show, as the journal gave it at the opening.
    const JournalDays::ChartData& chartData() const { return m_chart; }
    const JournalDays::Totals& totals() const { return m_totals; }
    // What a day's point or bar tells when hovered: its date, the speed given (the mean when
    // none is), the share understood in its checks, its time and runs.
    QString dayTip(int day, std::optional<double> speed = std::nullopt) const;
    // A time of reading: "12 h 35 min", "35 min", "under 1 min".
    static QString duration(qint64 tenths);

    QLabel* Label1 = nullptr;        // the period
    QComboBox* Combo1 = nullptr;     // the period's choice
    QLabel* Label6 = nullptr;        // the kind of reading
    QComboBox* Combo2 = nullptr;     // the kind's choice: all, chunks, one word at a time
    ChartPanel* Charts = nullptr;    // the charts, from their plugin
    QWidget* Chart1 = nullptr;       // words a minute (a QChartView)
    QWidget* Chart2 = nullptr;       // minutes a day (a QChartView)
    QWidget* Chart3 = nullptr;       // the share understood a day, shown with a check in the period
    QLabel* ChartsMissing = nullptr; // in their place when the plugin cannot be loaded
    QSplitter* Splitter1 = nullptr;  // the charts above it, the table below
    QWidget* Lower = nullptr;        // the table's name and the table, while one is asked for
    QLabel* Label3 = nullptr;        // the day of the table
    QTableWidget* Table1 = nullptr;  // the runs of the day clicked
    QTableWidget* Table2 = nullptr;  // the texts read
    QPushButton* Command2 = nullptr; // the texts read
    QPushButton* Command3 = nullptr; // remove the run chosen
    QPushButton* Command4 = nullptr; // clear the journal
    QLabel* Label2 = nullptr;        // the totals
    QLabel* Label4 = nullptr;        // the daily goal's name
    QSpinBox* Spin1 = nullptr;       // the daily goal, minutes
    QLabel* Label5 = nullptr;        // the target speed's name
    QSpinBox* Spin2 = nullptr;       // the target speed, words a minute
    QPushButton* Command1 = nullptr; // export

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Reads the sums of the period and the totals.
    void load();
    void draw();
    // The charts drawn anew from the journal.
    void redraw();
    void showTip(const QString& tip);
    // The table just filled takes the height its rows need, as far as the charts leave it.
    void showTable(QTableWidget* shown);

    const Peers peers;
    const QLocale m_locale;
    QList<JournalDays::DaySum> m_days;
    QDate m_tableDay; // the day whose runs the table shows
    bool m_textsShown = false;
    JournalEntries m_dayRuns; // the rows of the day's table
    JournalGoals m_goals;
    JournalDays::ChartData m_chart;
    JournalDays::Totals m_totals;
    qint64 m_todayTenths = 0; // of every kind, for the daily goal
};
