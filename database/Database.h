// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "database/DatabaseFile.h"

#include <QSqlDatabase>
#include <QString>

#include <functional>

struct AppState;
class Platform;

// The program's one database, `velorn.sqlite` in the data folder, shared by the places of the
// texts and the training journal. It is opened once, at its first use. A file that cannot be
// used gives one error box for the whole run, and the program goes on without it; the file is
// never deleted or replaced.
class Database {
public:
    Database(AppState& state, Platform& platformRef);

    static constexpr const char* fileName = "velorn.sqlite";
    QString path() const;

    // Whether the database can be used; opens it at the first call.
    bool isUsable();
    // The open connection, opened at the first call; not valid when the database cannot be
    // used. Do not keep it past the call that asked for it.
    QSqlDatabase connection();
    // Runs work in one write transaction (see DatabaseFile::transaction). A failure rolls it
    // back, tells the user (once a run) and leaves the database unused for the rest of it.
    bool transaction(const std::function<bool(QSqlDatabase&)>& work);

private:
    void report(DatabaseFile::Fault fault);

    AppState& st;
    Platform& platform;
    DatabaseFile file;
    bool tried = false;
    bool reported = false;
};
