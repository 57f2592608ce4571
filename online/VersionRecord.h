// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"

#include <QByteArray>

#include <optional>

// The version file of the update server: its first 40-byte record holds one tagged value, the
// release number of the newest version as yyyymmdd.
namespace VersionRecord {

// The release this program is.
inline constexpr qint32 builtInRelease = 20050312;

// The value of the file's first record. An empty or short file reads as zeros (an empty value);
// bytes that are no tagged value give nothing.
std::optional<ProfileRecord::Value> read(const QByteArray& file);

// A value as a release number to compare: numbers by their value, anything else 0.
double releaseOf(const ProfileRecord::Value& value);

// Whether the value names a release newer than this program.
bool isNewer(const ProfileRecord::Value& value);

} // namespace VersionRecord
