// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the folder and file lists keep the window busy on a folder of very many entries:
// listing it, choosing a file in it, scrolling the list from end to end, reading it again after
// a change in it; and how often the lists read the folder shown while a tenth as many files are
// copied into it.
//
//   bench_large_folder [entries]
//
// entries: how many "*.txt" files, and separately how many subfolders, are made (default
// 100000). The folder lives in the system's temporary folder.
#include "MainWindowFixture.h"

#include "widgets/FileList.h"
#include "widgets/FolderList.h"
#include "widgets/Panel.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {
double ms(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

template <typename F> double timed(F run)
{
    QElapsedTimer t;
    t.start();
    run();
    QApplication::processEvents(); // the lists are drawn before the window answers again
    return ms(t);
}
} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int entries = argc > 1 ? std::atoi(argv[1]) : 100000;

    QTemporaryDir root;
    const QString files = root.filePath("files");
    const QString folders = root.filePath("folders");
    QDir().mkpath(files);
    QDir().mkpath(folders);
    for (int i = 1; i <= entries; ++i) {
        QFile(files + QStringLiteral("/text %1.txt").arg(i)).open(QIODevice::WriteOnly);
        QDir().mkdir(folders + QStringLiteral("/folder %1").arg(i));
    }

    MainWindowFixture fx;
    fx.logIn("Bench");
    Form1& f = *fx.form;
    fx.click(f.Frame3); // the file panel open, so the list is drawn
    f.chooser.setFolder(root.path());
    QApplication::processEvents();

    std::printf("%d entries\n\n| operation | ms |\n|---|---|\n", entries);
    const auto row = [](const char* what, double t) { std::printf("| %s | %.0f |\n", what, t); };
    row("file list alone: list the folder of files", timed([&] { FileList().setPath(files); }));
    row("folder list alone: list the folder of files (no subfolder in it)",
        timed([&] { FolderList().setPath(files); }));
    row("folder list alone: list the folder of subfolders",
        timed([&] { FolderList().setPath(folders); }));
    row("window: open the folder of files (folder and file lists)",
        timed([&] { f.chooser.setFolder(files); }));
    row("window: choose the last file", timed([&] {
            QListWidgetItem* last = f.File1->item(f.File1->count() - 1);
            f.File1->scrollToItem(last);
            QTest::mouseClick(f.File1->viewport(), Qt::LeftButton, {},
                              f.File1->visualItemRect(last).center());
        }));
    row("window: scroll the file list to the top and back", timed([&] {
            f.File1->verticalScrollBar()->setValue(0);
            QApplication::processEvents();
            f.File1->verticalScrollBar()->setValue(f.File1->verticalScrollBar()->maximum());
        }));
    // As the folder timer does, the last file highlighted and the list scrolled to it.
    row("window: read the folder of files again after a change in it (both lists)",
        timed([&] { f.chooser.rereadFolder(); }));
    row("window: open the folder of subfolders", timed([&] { f.chooser.setFolder(folders); }));
    row("window: back to a small folder", timed([&] { f.chooser.setFolder(root.path()); }));

    // A copy into the folder shown, the window taking its events between the files.
    f.chooser.setFolder(files);
    QApplication::processEvents();
    QSignalSpy reads(f.File1->model(), &QAbstractItemModel::modelReset);
    const int copied = std::max(1, entries / 10);
    QElapsedTimer copy;
    copy.start();
    for (int i = 1; i <= copied; ++i) {
        QFile(files + QStringLiteral("/copied %1.txt").arg(i)).open(QIODevice::WriteOnly);
        QApplication::processEvents();
    }
    const double written = ms(copy);
    QDeadlineTimer deadline(60000);
    while (f.File1->count() < entries + copied && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("\ncopied %d files into the folder shown in %.0f ms, listed after %.0f ms: "
                "%lld reads of the folder\n",
                copied, written, ms(copy), static_cast<long long>(reads.size()));
    return f.File1->count() == entries + copied ? 0 : 1;
}
