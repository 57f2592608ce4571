// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <memory>

class QLockFile;
class QSocketNotifier;

// The program talking to itself: one program per user. A second start hands the file it was
// given to the program that runs, over a local socket private to the user in the user's
// runtime folder, and ends; what arrives is only a path. A plain Unix socket: Qt's local
// sockets would map Qt Network, and with it Kerberos and the proxy libraries, at every start.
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

    // What a second start's bytes so far make: a path's length in UTF-8 bytes (4 bytes,
    // big-endian), then the path, absolute or empty (only the window asked for). Bytes past it
    // are not looked at.
    struct Message {
        enum class State { Incomplete, Path, Refused } state = State::Incomplete;
        QString path;
        qsizetype size = 0; // the bytes the message took, once read
    };
    static Message readMessage(QByteArrayView bytes);
    static QByteArray message(const QString& path);

    // At `socket`; by default at socketPath(), looked up only when first needed.
    explicit LocalInstance(QString socket = {}, QObject* parent = nullptr);
    ~LocalInstance() override;

    // Hands the absolute `path` (empty: only show the window) to the running program. From here
    // to listen() a lock keeps a second start that comes meanwhile waiting, so that only one
    // of them listens. Needs a QCoreApplication.
    HandOver handOver(const QString& path, int timeoutMs = 5000);
    // Listens from now on, taking the place of a socket that nothing answered (a program that
    // crashed), and lets the next start in. Refused in a folder others may enter.
    bool listen();

Q_SIGNALS:
    // A second start handed this path (empty: it asked only for the window).
    void handed(const QString& path);

private:
    class Connection;
    void accept();

    const QString& socket();

    QString m_socket;
    std::unique_ptr<QLockFile> m_lock;
    int m_listener = -1;
    QSocketNotifier* m_accepts = nullptr;
    // The socket file made, removed at the end only while it is still this one.
    quint64 m_device = 0;
    quint64 m_inode = 0;
};
