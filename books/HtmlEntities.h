// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>

// The character of an HTML named reference (without '&' and ';'); 0 when it is not one.
char32_t htmlEntity(QByteArrayView name);
