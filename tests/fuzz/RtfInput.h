// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as an RTF document: the first byte chooses the size of the pieces it is read in,
// the rest is the document. The text must not depend on the pieces; a document read has text
// in lines that are never empty nor start or end in a blank, one refused has none.
namespace RtfInput {

// Empty when the program behaved; else what went wrong.
QString run(QByteArrayView input);

} // namespace RtfInput
