// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QLocalSocket;

// The program talking to itself: one program per user. A second start hands the file it was
// given to the program that runs, over a local socket private to the user in the user's
// runtime folder, and ends; what arrives is only a path.
class LocalInstance : public QObject {
    Q_OBJECT
public:
    enum class HandOver {
        Taken,       // a running program has the file: this start ends
        NoneRunning, // nothing listens: this start is the program
        NoAnswer,    // a program listens but does not take the file in time
    };

    // The socket in the user's runtime folder ($XDG_RUNTIME_DIR, else Qt's private fallback).
    static QString socketPath();
    // The longest path taken, in UTF-8 bytes; a longer message is not read.
    static constexpr qint32 maxPathBytes = 64 * 1024;

    // At `socket`; by default at socketPath(), looked up only when first needed.
    explicit LocalInstance(QString socket = {}, QObject* parent = nullptr);
    ~LocalInstance() override;

    // Hands the absolute `path` (empty: only show the window) to the running program. From here
    // to listen() a lock keeps a second start that comes meanwhile waiting, so that only one
    // of them listens. Needs a QCoreApplication.
    HandOver handOver(const QString& path, int timeoutMs = 5000);
    // Listens from now on, taking the place of a socket that nothing answered (a program that
    // crashed), and lets the next start in.
    bool listen();

Q_SIGNALS:
    // A second start handed this path (empty: it asked only for the window).
    void handed(const QString& path);

private:
    void take(QLocalSocket* socket);

    const QString& socket();

    QString m_socket;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
