// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScriptedPlatform.h"
#include "app/Form1.h"
#include "app/Subsystems.h"
#include "widgets/DriveList.h"
#include "widgets/FileList.h"
#include "widgets/FolderList.h"

#include <QTemporaryDir>

#include <memory>

class QListWidget;

// A real main window on the scripted desktop, with a folder of texts to choose from. A helper
// that cannot do its step fails the test at the line that called it; answers queued for
// questions that never came fail it at the fixture's end.
class MainWindowFixture {
public:
    // The caller's file and line. Not std::source_location: clang 14 cannot compile Debian's
    // libstdc++ header for it; these builtins give the call site in both compilers.
    struct Where {
        Where(const char* callerFile = __builtin_FILE(), int callerLine = __builtin_LINE())
            : file(callerFile), line(callerLine)
        {
        }
        const char* file;
        int line;
    };

    explicit MainWindowFixture(QSize screen = {1024, 768}, Where where = {});
    ~MainWindowFixture();

    // Chooses a language and logs in under the name, as a user does.
    void logIn(const QString& name = "Anna", bool english = false);
    // Logs in as a user who registered in an earlier run, with no banner due.
    void logInRegistered(const QString& name = "Anna", bool english = false);
    // Writes a text into the texts folder and returns its path.
    QString writeText(const QString& name, const QByteArray& bytes, Where where = {});
    // Shows the texts folder in the file list and clicks the file.
    void chooseText(const QString& name, Where where = {});
    // Writes the text, chooses it and starts reading with the start command.
    void startReading(const QString& name, const QByteArray& bytes, Where where = {});
    void click(QWidget* w);
    // Clicks a row of a list, scrolled into view first, as a user does.
    void clickItem(QListWidget* list, int row);
    // Types any text, letters of every script included, as key presses.
    static void type(QWidget* w, const QString& text);
    // Runs the chunk tick directly, as the timer would.
    void tick(int times = 1);
    // What one reading shows, tick by tick, until the end notice.
    struct Reading {
        qint64 length = 0;
        QStringList fields;
        QList<double> percents;
    };
    // Starts reading the open text with the start command and ticks through to its end.
    Reading readToTheEnd();
    // Closes the main window as the close box does.
    void closeWindow();
    // A new main window on the same desktop and data folder, as the next run of the program.
    void restart();

    QString dataDir() const;
    // The user's profile file: its bytes (empty when there is none) and a way to lay one down
    // before the login.
    QString profilePath(const QString& name) const;
    QByteArray profile(const QString& name) const;
    bool hasProfile(const QString& name) const;
    void putProfile(const QString& name, const QByteArray& bytes, Where where = {});

    ScriptedPlatform platform;
    std::unique_ptr<Form1> form;
    QTemporaryDir texts;

private:
    static void fail(const QString& message, Where where);

    Where m_created;
};
