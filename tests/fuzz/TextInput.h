// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as a text: the decoder fed them in any pieces and asked for any number of
// characters at a time, the streaming source reading them from a file N at a time, then again
// after a rewind, its chapter headings found in those pieces, and the text read as words, one at
// a time. The
// first bytes of the input choose the encoding, the pieces and N; the rest is the text.
namespace TextInput {

// Empty when the program behaved; else what went wrong.
QString run(QByteArrayView input);

} // namespace TextInput
