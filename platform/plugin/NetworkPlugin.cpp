// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HttpAccess.h"
#include "platform/HttpClient.h"

#include <QObject>

namespace {
// Puts Qt Network behind a plugin: the root object's make() hands out an HttpAccess whose requests
// go straight to the HttpClient it holds.
class Http final : public HttpAccess {
public:
    std::optional<QByteArray> get(const QUrl& url, int timeoutMs, qint64 maxBytes) override
    {
        return m_client.get(url, timeoutMs, maxBytes);
    }
    bool answers(const QUrl& url, int timeoutMs) override
    {
        return m_client.answers(url, timeoutMs);
    }

private:
    HttpClient m_client;
};
} // namespace

// HTTP through Qt Network.
class NetworkPlugin final : public QObject, public NetworkModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornNetworkModule_iid)
    Q_INTERFACES(NetworkModule)

public:
    // A new object on each call, owned by the caller; its code is in this plugin, so the plugin
    // must stay loaded for as long as the object lives.
    std::unique_ptr<HttpAccess> make() const override { return std::make_unique<Http>(); }
};

#include "NetworkPlugin.moc"
