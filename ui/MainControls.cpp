// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/MainControls.h"

#include "widgets/ClickLabel.h"
#include "widgets/Panel.h"

// Frame1 itself is left out as the source. A list shorter than 14 would compile and end in null
// pointers.
std::array<QWidget*, 14> MainControls::hintGroup() const
{
    return {Frame2, Frame3,  Frame4,  Frame5,  Frame6, Label4, Label8,
            Label5, Label10, Label16, Label17, Label7, Label9, Label14};
}
