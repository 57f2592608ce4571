// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QString>

// Any bytes as a Kindle book, a DjVu book or a PDF, read from a file as the program reads it
// (their libraries open files, not memory): a book read has text, one refused has none and a
// reason.
namespace BookFileInput {

// Empty when the reader behaved; else what went wrong.
QString runKindle(QByteArrayView input);
QString runDjvu(QByteArrayView input);
QString runPdf(QByteArrayView input);

} // namespace BookFileInput
