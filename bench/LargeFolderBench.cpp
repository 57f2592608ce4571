// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How long the folder and file lists keep the window busy on a folder of very many entries:
// listing it, choosing a file in it, and scrolling the list from end to end.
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
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTest>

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
    row("window: open the folder of subfolders", timed([&] { f.chooser.setFolder(folders); }));
    row("window: back to a small folder", timed([&] { f.chooser.setFolder(root.path()); }));
    return 0;
}
