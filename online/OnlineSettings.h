// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// The servers the program talks to. Each is a build setting that the environment variable of
// the same name overrides at run time; empty means none, and then nothing is asked of it.
namespace OnlineSettings {

// How long one request may take, and the most a version file may hold.
inline constexpr int requestTimeoutMs = 5000;
inline constexpr qint64 versionFileLimit = 4096;

// A base address as configured: "https://host[/path]" or "http://…"; a bare host means http.
// Anything else (another scheme, no host, spaces) is no server at all.
QUrl baseUrl(const QString& setting);
// The base address with a path of the server added.
QUrl at(const QUrl& base, const QString& path);

// The setting named `name`: its environment variable when set, else the value built in.
QString setting(const char* name, const char* builtIn);

QUrl updateServer();
QUrl sponsorSite();
QUrl connectionTestPage();

} // namespace OnlineSettings
