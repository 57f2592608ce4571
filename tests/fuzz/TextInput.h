// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as a text: the decoder fed them in any pieces and asked for any number of
// characters at a time, and the streaming source reading them from a file N at a time, then
// again after a rewind, its chapter headings found in those pieces. The
// first bytes of the input choose the encoding, the pieces and N; the rest is the text.
namespace TextInput {

// Empty when the program behaved; else what went wrong.
QString run(QByteArrayView input);

} // namespace TextInput
