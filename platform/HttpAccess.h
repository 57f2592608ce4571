// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QUrl>
#include <QtPlugin>

#include <memory>
#include <optional>

// The network, through the plugin that holds Qt Network: a program that asks no server anything
// never loads it (nor the proxy and Kerberos libraries it brings).
class HttpAccess {
public:
    virtual ~HttpAccess() = default;
    // As HttpClient's.
    virtual std::optional<QByteArray> get(const QUrl& url, int timeoutMs, qint64 maxBytes) = 0;
    virtual bool answers(const QUrl& url, int timeoutMs) = 0;
};

class NetworkModule {
public:
    virtual ~NetworkModule() = default;
    virtual std::unique_ptr<HttpAccess> make() const = 0;
};

#define VelornNetworkModule_iid "org.example.velorn.NetworkModule/1"
Q_DECLARE_INTERFACE(NetworkModule, VelornNetworkModule_iid)
