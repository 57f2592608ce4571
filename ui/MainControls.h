// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sources/ChooserControls.h"
#include "ui/InterfaceControls.h"
#include "ui/LoginControls.h"
#include "ui/MenuControls.h"
#include "ui/ParameterControls.h"
#include "ui/ReadingControls.h"
#include "ui/StatisticsControls.h"

#include <array>

class QWidget;

// Every control of the main window, by the group that owns it. Only the subsystems that act
// on the whole window (layout, panels, language, appearance, hover) take all of them.
struct MainControls : ChooserControls,
                      ParameterControls,
                      StatisticsControls,
                      InterfaceControls,
                      ReadingControls,
                      LoginControls,
                      MenuControls {
    static constexpr int panelCount = 6;

    std::array<Panel*, panelCount> frames() const
    {
        return {Frame1, Frame2, Frame3, Frame4, Frame5, Frame6};
    }
    // The hints that follow Frame1's colour and face, in the order they take them.
    std::array<QWidget*, 14> hintGroup() const;
};
