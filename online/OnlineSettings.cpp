// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/OnlineSettings.h"

#include "BuildSettings.h"

#include <QtGlobal>

namespace OnlineSettings {

QUrl baseUrl(const QString& setting)
{
    const QString text = setting.trimmed();
    if (text.isEmpty())
        return {};
    // A bare "host/path" would parse as a relative address without a host, so it gets a scheme
    // before the strict parse.
    const QString full = text.contains(QStringLiteral("://")) ? text : "http://" + text;
    const QUrl url(full, QUrl::StrictMode);
    // A query or fragment is refused as well, since at() extends only the path of the base.
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https") ||
        url.host().isEmpty() || url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty())
        return {};
    return url;
}

QUrl at(const QUrl& base, const QString& path)
{
    if (base.isEmpty())
        return {};
    QUrl url = base;
    QString prefix = base.path();
    // The added path brings its own leading slash: a base path of "/a/" with "/prog/x" gives
    // "/a/prog/x", not a double slash.
    while (prefix.endsWith('/'))
        prefix.chop(1);
    url.setPath(prefix + path);
    return url;
}

QString setting(const char* name, const char* builtIn)
{
    // A variable that is set but empty still counts as set, so it turns off a built-in server.
    if (qEnvironmentVariableIsSet(name))
        return qEnvironmentVariable(name);
    return QString::fromUtf8(builtIn);
}

QUrl updateServer()
{
    return baseUrl(setting("VELORN_UPDATE_URL", VELORN_UPDATE_URL));
}

QUrl sponsorSite()
{
    return baseUrl(setting("VELORN_SPONSOR_URL", VELORN_SPONSOR_URL));
}

QUrl connectionTestPage()
{
    return baseUrl(setting("VELORN_CONNECTION_TEST_URL", VELORN_CONNECTION_TEST_URL));
}

} // namespace OnlineSettings
