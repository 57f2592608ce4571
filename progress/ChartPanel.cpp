// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "progress/ChartPanel.h"

#include "platform/Modules.h"

const ProgressCharts* ProgressCharts::get()
{
    return qobject_cast<ProgressCharts*>(Modules::load(QString::fromLatin1(module)));
}
