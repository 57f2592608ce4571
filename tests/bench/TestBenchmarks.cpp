// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <cmath>

// Runs each benchmark at a tiny size. The figures depend on the machine, so only their form is
// checked: every row there, every figure a finite number, times and shares never below zero.
class TestBenchmarks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void runsWithSaneFigures_data();
    void runsWithSaneFigures();
};

using Groups = QList<int>;
Q_DECLARE_METATYPE(Groups)

void TestBenchmarks::runsWithSaneFigures_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("row");     // a line of figures, each figure a group
    QTest::addColumn<int>("rows");        // how many such lines
    QTest::addColumn<Groups>("positive"); // groups that are never below zero

    // Timer, T, total / ideal, lateness median, p99, max, tick work median / p99, last tick,
    // CPU, start gap; lateness may be early, so below zero.
    QTest::newRow("presentation")
        << BENCH_PRESENTATION << QStringList{"3"}
        << R"(^\| (?:precise|coarse) +\| +(\d+) \| +(\S+) \| +(\S+) \| +(\S+) \| +(\S+) \| +(\S+) )"
           R"(/ (\S+) +\| +(\S+) \| +(\S+) \| +(\S+) \|$)"
        << 6 << Groups{1, 2, 6, 7, 8, 9, 10};
    QTest::newRow("presentation at a given T")
        << BENCH_PRESENTATION << QStringList{"3", "20"}
        << R"(^\| (?:precise|coarse) +\| +(20) \| +(\S+) \| +(\S+) \| +(\S+) \| +(\S+) \| +(\S+) )"
           R"(/ (\S+) +\| +(\S+) \| +(\S+) \| +(\S+) \|$)"
        << 2 << Groups{1, 2, 6, 7, 8, 9, 10};
    // Words a minute, T, words, total / (words x T), total / schedule, lateness median, p99,
    // max; a word and a tick may come early.
    QTest::newRow("words")
        << BENCH_WORDS << QStringList{"4", BENCH_OPEN_FILE_INPUT}
        << R"(^\| (?:words|bare QTimer) +\| +(\d+) \| +(\d+) \| +(\d+) \| +(\S+) \| +(\S+) \| )"
           R"(+(\S+) \| +(\S+) \| +(\S+) \|$)"
        << 6 << Groups{1, 2, 3, 4, 5};
    QTest::newRow("large text, UTF-8")
        << BENCH_LARGE_TEXT << QStringList{"1"}
        << R"(^read\(1200\) x (\d+): median (\S+) us, p99 (\S+) us, max (\S+) us$)" << 1
        << Groups{1, 2, 3, 4};
    QTest::newRow("large text, KOI8-R")
        << BENCH_LARGE_TEXT << QStringList{"1", "--encoding", "koi8-r"}
        << R"(^read\(1200\) x (\d+): median (\S+) us, p99 (\S+) us, max (\S+) us$)" << 1
        << Groups{1, 2, 3, 4};
    for (const char* e : {"utf-16le", "utf-16be"})
        QTest::newRow(QByteArray(QByteArray("large text, ") + e).constData())
            << BENCH_LARGE_TEXT << QStringList{"1", "--encoding", e}
            << R"(^read\(1200\) x (\d+): median (\S+) us, p99 (\S+) us, max (\S+) us$)" << 1
            << Groups{1, 2, 3, 4};
    QTest::newRow("open file") << BENCH_OPEN_FILE << QStringList{BENCH_OPEN_FILE_INPUT}
                               << R"(^open (\S+) s, read (\S+) s, (\d+) characters, \S+$)" << 1
                               << Groups{1, 2, 3};
    QTest::newRow("open file, plain code")
        << BENCH_OPEN_FILE << QStringList{BENCH_OPEN_FILE_INPUT, "--plain"}
        << R"(^open (\S+) s, read (\S+) s, (\d+) characters, \S+$)" << 1 << Groups{1, 2, 3};
    QTest::newRow("panels") << BENCH_PANELS << QStringList{"1"}
                            << R"(^\| [^|]+ \| +(\S+) \| +(\S+) \| +(\S+) % \|$)" << 5
                            << Groups{1, 2, 3};
    // The 3 MB FB2, the 1 MB EPUB, the one read as HTML and the Markdown file: size,
    // characters, ready time; then the large FB2 and the large Markdown file.
    QTest::newRow("books") << BENCH_BOOK << QStringList{"2", "0.2"}
                           << R"(^\| (?:FB2|EPUB|Markdown)[^|]*\| +(\S+) \| +(\d+) \| +(\S+) \|$)"
                           << 4 << Groups{1, 2, 3};
    // The same text as an EPUB, a MOBI and a page: its size as HTML, the file's size,
    // characters, ready time, peak memory, the time against the EPUB's.
    QTest::newRow("same text, three formats")
        << BENCH_BOOK << QStringList{"2", "0.2"}
        << R"(^\| +(\S+) \| (?:EPUB|MOBI|HTML) +\| +(\S+) \| +(\d+) \| +(\S+) \| +(\S+) \| )"
           R"(+(\S+) \|$)"
        << 3 << Groups{1, 2, 3, 4, 6};
    QTest::newRow("large book")
        << BENCH_BOOK << QStringList{"2", "0.2"}
        << R"(^large (?:FB2|Markdown): (\S+) MB in (\S+) ms, (\S+) MB/s; text (\d+) characters )"
           R"(\((\S+) MiB\); memory peak (\S+) MiB above the start, (\S+) MiB beyond the text$)"
        << 2 << Groups{1, 2, 3, 4, 5};
    QTest::newRow("large folder") << BENCH_LARGE_FOLDER << QStringList{"20"}
                                  << R"(^\| [^|]+ \| (\d+) \|$)" << 9 << Groups{1};
    QTest::newRow("large folder, a copy into it")
        << BENCH_LARGE_FOLDER << QStringList{"20"}
        << R"(^copied (\d+) files into the folder shown in (\d+) ms, listed after (\d+) ms: )"
           R"((\d+) reads of the folder$)"
        << 1 << Groups{1, 2, 3, 4};
    // Pages, file size, seconds, pages a second, the rules' share, characters; the first
    // opening, the opening from the cache, the text file's; the reading in a process of its
    // own and its peak memory, then pdftotext's where it is installed.
    QTest::newRow("pdf") << BENCH_PDF << QStringList{"3"}
                         << R"(^\| (\d+) \| (\S+) MB \| (\S+) s \| (\S+) \| (\S+) ms \| (\d+) \| )"
                            R"((\S+) s \| (\S+) ms \| (\S+) ms \| (\S+) s \| (\S+) MB \| )"
                            R"((?:(?:\S+) s \| (?:\S+) MB|– \| –) \|$)"
                         << 1 << Groups{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    // Runs, the opening, the day sums, the entries read, the file written.
    QTest::newRow("journal") << BENCH_JOURNAL << QStringList{"300"}
                             << R"(^\| (\d+) \| (\S+) ms \| (\S+) ms \| (\S+) s \| (\S+) s \|$)"
                             << 1 << Groups{1, 2, 3, 4, 5};
}

void TestBenchmarks::runsWithSaneFigures()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, row);
    QFETCH(int, rows);
    QFETCH(Groups, positive);

    QProcess bench;
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(program, arguments);
    QVERIFY2(bench.waitForFinished(240000), qPrintable(bench.errorString()));
    const QString out = QString::fromUtf8(bench.readAllStandardOutput());
    QVERIFY2(bench.exitStatus() == QProcess::NormalExit && bench.exitCode() == 0, qPrintable(out));
    QVERIFY2(!out.contains("MISMATCH"), qPrintable(out));

    const QRegularExpression figures(row, QRegularExpression::MultilineOption);
    int found = 0;
    for (auto it = figures.globalMatch(out); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        ++found;
        for (int g = 1; g <= figures.captureCount(); ++g) {
            bool ok = false;
            const double v = m.captured(g).toDouble(&ok);
            const QString where = m.captured(0) + QStringLiteral(", figure %1").arg(g);
            QVERIFY2(ok && std::isfinite(v), qPrintable(where));
            if (positive.contains(g))
                QVERIFY2(v >= 0, qPrintable(where));
        }
    }
    QVERIFY2(found == rows, qPrintable(out));
}

QTEST_GUILESS_MAIN(TestBenchmarks)
#include "TestBenchmarks.moc"
