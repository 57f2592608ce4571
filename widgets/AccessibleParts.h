// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace AccessibleParts {

// A control's own scroll bars and drop-down list are heard by the control's name.
void nameAfter(QWidget* control);

} // namespace AccessibleParts
