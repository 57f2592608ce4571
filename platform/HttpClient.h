// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;

// Blocking HTTP for a desktop program: the call returns when the answer is in, the time is up or
// the body grows past its limit. Meanwhile the event loop keeps windows painted but takes no
// user input, so nothing the user does can slip in between.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The body of a successful (2xx) answer to a GET; nothing for anything else.
    std::optional<QByteArray> get(const QUrl& url, int timeoutMs, qint64 maxBytes);
    // Whether the server answered at all, whatever its status.
    bool answers(const QUrl& url, int timeoutMs);

private:
    struct Outcome {
        bool answered = false;
        int status = 0;
        bool complete = false;
        QByteArray body;
    };
    Outcome fetch(const QUrl& url, int timeoutMs, qint64 maxBytes);

    QNetworkAccessManager* m_network = nullptr;
};
