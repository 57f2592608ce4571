// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// One SQLite file through Qt SQL: checked when opened, its schema brought to the newest version
// by an ordered list of migrations (the version in PRAGMA user_version), in WAL mode so that a
// kill at any moment leaves the last committed transaction. A file that cannot be used is left
// exactly as it is: it is never deleted, emptied or replaced.
class DatabaseFile {
public:
    enum class Fault {
        None,
        CannotOpen, // missing folder, no rights, a read-only file or folder
        Damaged,    // not a database, or its integrity check fails
        Locked,     // another program holds its write lock
        Newer,      // written by a newer program: its schema is unknown here
    };

    DatabaseFile();
    ~DatabaseFile();
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;

    // Opens, checks and migrates the file, creating it when missing. Closed again on a fault.
    Fault open(const QString& path);
    void close();
    bool isOpen() const { return m_open; }
    // The system's words for the last fault.
    QString faultDetail() const { return m_detail; }
    // The fault the last failed statement or transaction stands for.
    Fault lastFault() const { return m_lastFault; }

    // The open connection; not valid when closed. Do not keep it past close().
    QSqlDatabase connection() const;
    // Runs work in one write transaction: committed when it returns true, rolled back when it
    // returns false or the commit fails. False when closed or on any failure.
    bool transaction(const std::function<bool(QSqlDatabase&)>& work);

    // The schema version this program writes: the number of migrations.
    static int schemaVersion();
    // How long a statement waits for another program's lock before it fails.
    static inline int busyTimeoutMs = 2000;

private:
    Fault fail(Fault fault, const QString& detail);
    Fault classify(int sqliteCode) const;

    QString m_name; // of the Qt connection, unique per file object
    bool m_open = false;
    Fault m_lastFault = Fault::None;
    QString m_detail;
};
