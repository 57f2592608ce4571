// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pdf/PdfReader.h"

#include <QObject>

// PDF books through Poppler, the largest of the libraries a reader needs.
class PdfPlugin final : public QObject, public PdfReader {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VelornPdfReader_iid FILE "PdfPlugin.json")
    Q_INTERFACES(PdfReader)

public:
    PdfBook::Result read(const QString& path, const PdfBook::Hooks& hooks) const override
    {
        return PdfBook::read(path, hooks);
    }
};

#include "PdfPlugin.moc"
