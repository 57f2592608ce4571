// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VersionInput.h"

#include "online/VersionRecord.h"

#include <cmath>

namespace VersionInput {

namespace {
// Equal values, a NaN equal to itself.
bool same(const ProfileRecord::Value& a, const ProfileRecord::Value& b)
{
    return a == b || ProfileRecord::tagged(a) == ProfileRecord::tagged(b);
}
} // namespace

QString run(QByteArrayView bytes)
{
    const QByteArray file = bytes.toByteArray();
    const auto value = VersionRecord::read(file);
    // Only the first record counts: whatever follows it never changes the answer.
    const auto head = VersionRecord::read(file.first(std::min<qsizetype>(file.size(), 40)));
    if (value.has_value() != head.has_value() || (value && !same(*value, *head)))
        return QStringLiteral("bytes past the first record changed its value");
    if (!value)
        return {};
    const double release = VersionRecord::releaseOf(*value);
    if (!std::isfinite(release))
        return QStringLiteral("a release that is no number: %1").arg(release);
    if (VersionRecord::isNewer(*value) != (release > VersionRecord::builtInRelease))
        return QStringLiteral("newer and the release number disagree");
    return {};
}

} // namespace VersionInput
