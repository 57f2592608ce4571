// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "online/VersionRecord.h"

#include <cmath>
#include <variant>

namespace VersionRecord {

std::optional<ProfileRecord::Value> read(const QByteArray& file)
{
    // first() must not ask for more bytes than there are, so a short file is passed whole and a
    // longer one is cut to one record.
    return ProfileRecord::readTagged(
        QByteArrayView(file).first(std::min<qsizetype>(file.size(), ProfileRecord::size)));
}

double releaseOf(const ProfileRecord::Value& value)
{
    const double number = std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_arithmetic_v<T>)
                return static_cast<double>(v);
            else
                return 0;
        },
        value);
    // An infinite or NaN value becomes 0 and so never passes for a newer release.
    return std::isfinite(number) ? number : 0;
}

bool isNewer(const ProfileRecord::Value& value)
{
    // Digits as yyyymmdd sort like dates: 20050313 is newer, 20050312 itself is not.
    return releaseOf(value) > builtInRelease;
}

} // namespace VersionRecord
