// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reading/ContentsProgress.h"

#include <QTest>

using Entries = QList<ContentsProgress::Entry>;
// Lets QtTest store the expected lists in a data column, which holds its values by metatype.
Q_DECLARE_METATYPE(Entries)

namespace {

// A part of two chapters and a chapter after it, in a text of 1000 characters.
const BookText::Contents contents{{0, QStringLiteral("Part"), 100},
                                  {1, QStringLiteral("One"), 100},
                                  {1, QStringLiteral("Two"), 400},
                                  {0, QStringLiteral("After"), 600}};

} // namespace

class TestContentsProgress : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachEntryIsReadUpToThePlace_data();
    void eachEntryIsReadUpToThePlace();
};

// Each expected entry gives start, end, fraction read and characters left. An entry ends where the
// next one of the same or a higher level starts, so the part runs from 100 past both chapters to
// 600.
void TestContentsProgress::eachEntryIsReadUpToThePlace_data()
{
    QTest::addColumn<qint64>("place");
    // An index into contents, or -1 when the place comes before them all.
    QTest::addColumn<int>("current");
    QTest::addColumn<Entries>("entries");
    using E = ContentsProgress::Entry;
    // What is left counts from the entry's own start, not from the place: 600 - 100 = 500 for the
    // part.
    QTest::newRow("before the first entry") << qint64(50) << -1
                                            << Entries{E{100, 600, 0, 500}, E{100, 400, 0, 300},
                                                       E{400, 600, 0, 200}, E{600, 1000, 0, 400}};
    QTest::newRow("at an entry's start, the deepest one is read")
        << qint64(100) << 1
        << Entries{E{100, 600, 0, 500}, E{100, 400, 0, 300}, E{400, 600, 0, 200},
                   E{600, 1000, 0, 400}};
    // The part has (500 - 100) / 500 = 0.8 read, the second chapter (500 - 400) / 200 = 0.5.
    QTest::newRow("inside the second chapter: the part holds it")
        << qint64(500) << 2
        << Entries{E{100, 600, 0.8, 100}, E{100, 400, 1, 0}, E{400, 600, 0.5, 100},
                   E{600, 1000, 0, 400}};
    QTest::newRow("at the end") << qint64(1000) << 3
                                << Entries{E{100, 600, 1, 0}, E{100, 400, 1, 0}, E{400, 600, 1, 0},
                                           E{600, 1000, 1, 0}};
}

void TestContentsProgress::eachEntryIsReadUpToThePlace()
{
    QFETCH(qint64, place);
    QFETCH(int, current);
    QFETCH(Entries, entries);
    // The last entry has no successor, so its end is the text length passed here.
    QCOMPARE(ContentsProgress::entries(contents, 1000, place), entries);
    QCOMPARE(ContentsProgress::current(contents, place), current);
}

QTEST_GUILESS_MAIN(TestContentsProgress)
#include "TestContentsProgress.moc"
