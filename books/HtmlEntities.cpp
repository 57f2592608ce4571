// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "books/HtmlEntities.h"

#include <algorithm>

// Finds the name by binary search in the sorted table, so the match is exact and case-sensitive.
std::u32string_view htmlEntity(QByteArrayView name)
{
    const std::string_view key(name.data(), std::size_t(name.size()));
    const HtmlEntityName* end = htmlEntityNames + htmlEntityCount;
    const HtmlEntityName* hit =
        std::lower_bound(htmlEntityNames, end, key,
                         [](const HtmlEntityName& e, std::string_view k) { return e.name < k; });
    if (hit == end || hit->name != key)
        return {};
    // A zero second code point means one character; the view points into the table.
    return {hit->text, hit->text[1] ? 2u : 1u};
}
