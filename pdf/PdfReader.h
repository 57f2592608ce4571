// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "pdf/PdfBook.h"

#include <QtPlugin>

// What the plugin that reads PDF books through Poppler gives the program.
class PdfReader {
public:
    virtual ~PdfReader() = default;
    virtual PdfBook::Result read(const QString& path, const PdfBook::Hooks& hooks) const = 0;
};

#define VelornPdfReader_iid "org.example.velorn.PdfReader/1"
Q_DECLARE_INTERFACE(PdfReader, VelornPdfReader_iid)
