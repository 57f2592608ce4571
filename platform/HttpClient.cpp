// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HttpClient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

// Runs one GET at a time to its end inside a local event loop. Both public calls go through fetch,
// which gathers the body as it arrives and fills an Outcome; get then judges the status and
// completeness, while answers looks only at whether a status came. The network manager is made on
// the first valid request and kept for later ones.
HttpClient::HttpClient() = default;

HttpClient::~HttpClient()
{
    delete m_network;
}

HttpClient::Outcome HttpClient::fetch(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    Outcome out;
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return out;
    if (!m_network)
        m_network = new QNetworkAccessManager;
    QNetworkRequest request(url);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QCoreApplication::applicationName().isEmpty()
                          ? QStringLiteral("Velorn")
                          : QCoreApplication::applicationName());
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = m_network->get(request);

    QEventLoop loop;
    // A server that trickles its bytes would keep an idle time-out alive: the whole exchange
    // has one deadline.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        // Checked before reading, so an oversized chunk is never appended: with a limit of 1000,
        // 900 held and 200 waiting abort, while exactly 1000 pass. A negative limit means none.
        if (maxBytes >= 0 && out.body.size() + reply->bytesAvailable() > maxBytes) {
            out.body.clear();
            reply->abort();
            return;
        }
        out.body += reply->readAll();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    // A reply already finished would not emit finished again, and the loop would never quit.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    // The status outlives an abort, so a body over its limit still counts as answered.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    out.answered = status.isValid();
    out.status = status.toInt();
    // An abort or an HTTP error such as 404 sets an error, leaving the outcome incomplete.
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray rest = reply->readAll();
        if (maxBytes < 0 || out.body.size() + rest.size() <= maxBytes) {
            out.body += rest;
            out.complete = true;
        }
    }
    if (!out.complete)
        out.body.clear();
    reply->deleteLater();
    return out;
}

std::optional<QByteArray> HttpClient::get(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    const Outcome out = fetch(url, timeoutMs, maxBytes);
    if (!out.complete || out.status < 200 || out.status > 299)
        return std::nullopt;
    return out.body;
}

bool HttpClient::answers(const QUrl& url, int timeoutMs)
{
    // Only whether a server is there matters; its page is not kept.
    return fetch(url, timeoutMs, 1 << 20).answered;
}
