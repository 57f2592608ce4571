// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf/PdfReader.h"

#include "platform/Modules.h"

#include <QObject>

const PdfReader* PdfReader::get()
{
    return qobject_cast<PdfReader*>(Modules::load(QString::fromLatin1(module)));
}
