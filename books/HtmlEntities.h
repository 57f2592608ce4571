// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

#include <cstddef>
#include <string_view>

// The characters of an HTML named reference (without '&' and ';'), one or two code points;
// empty when it is not one.
std::u32string_view htmlEntity(QByteArrayView name);

// The whole table, sorted by name (books/HtmlEntityTable.cpp, written by
// scripts/html-entities.py). legacy: the name is also a reference without its ';'.
struct HtmlEntityName {
    std::string_view name;
    char32_t text[2];
    bool legacy;
};
extern const HtmlEntityName htmlEntityNames[];
extern const std::size_t htmlEntityCount;
