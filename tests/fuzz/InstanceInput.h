// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as what a second start sends the running program.
namespace InstanceInput {

// Empty when the program behaved; else what went wrong.
QString run(QByteArrayView bytes);

} // namespace InstanceInput
