// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainWindowFixture.h"

#include "journal/SqlJournalStore.h"
#include "progress/ProgressWindow.h"

#include <QChart>
#include <QChartView>
#include <QTest>

#include <limits>
#include <memory>

// What the tests of the progress window share: Anna's journal and the window opened over it.
inline QChart* speedChart(const ProgressWindow* w)
{
    return qobject_cast<QChartView*>(w->Chart1)->chart();
}
inline QChart* minutesChart(const ProgressWindow* w)
{
    return qobject_cast<QChartView*>(w->Chart2)->chart();
}

inline JournalEntry entry(const QString& user, const QString& when, qint64 tenths, qint64 words)
{
    JournalEntry e;
    e.user = user;
    e.startedAt = JournalEntry::fromIsoTime(when);
    e.tenths = tenths;
    e.words = words;
    e.chars = words * 6;
    e.symbols = 30;
    e.intervalMs = 600;
    e.textName = QStringLiteral("Книга, том 1.txt");
    return e;
}

// Anna's journal up to today, 22.12.2026: a run long before the 60 days, one lone day, then
// three days in a row, one of its runs going past midnight; and another user's run.
inline const JournalEntries annasJournal{
    entry("Anna", "2026-10-01T08:00:00", 600, 100), entry("Anna", "2026-12-17T08:00:00", 600, 120),
    entry("Anna", "2026-12-20T08:00:00", 600, 200), entry("Anna", "2026-12-21T23:50:00", 1200, 300),
    entry("Anna", "2026-12-22T09:00:00", 300, 150),
};

class ProgressTest : public QObject {
protected:
    Form1& form() { return *fx->form; }

    // Anna logs in, registered, as a second run of the program.
    void logInRegistered(bool english = false)
    {
        fx->logIn("Anna", english);
        fx->platform.answers.enqueue(Platform::AnswerYes);
        fx->closeWindow();
        fx->restart();
        fx->platform.boxes.clear();
        fx->logIn("Anna", english);
        form().st.bannerDue = std::numeric_limits<int>::max();
    }

    // Entries laid into the journal's database as another program would.
    void putJournal(const JournalEntries& entries)
    {
        QString why;
        std::unique_ptr<JournalStore> store =
            SqlJournalStore::openFile(fx->dataDir() + "velorn.sqlite", why);
        QVERIFY2(store && store->add(entries, why), qPrintable(why));
    }

    // The window opened from the menu.
    ProgressWindow* open()
    {
        form().progress->trigger();
        ProgressWindow* w = form().windows.progressWindow();
        if (!w)
            QTest::qFail("the progress window did not open", __FILE__, __LINE__);
        return w;
    }

    // The window on a screen of that size for Anna with that journal, shown and laid out.
    ProgressWindow* openOn(QSize screen, const JournalEntries& journal)
    {
        fx.reset();
        fx = std::make_unique<MainWindowFixture>(screen);
        logInRegistered();
        putJournal(journal);
        ProgressWindow* w = open();
        if (w && !QTest::qWaitForWindowExposed(w))
            QTest::qFail("the progress window is not shown", __FILE__, __LINE__);
        return w;
    }

    std::unique_ptr<MainWindowFixture> fx;
};
