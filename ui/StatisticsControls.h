// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class Panel;
class ClickLabel;

// The statistics panel: reading time and amount read.
struct StatisticsControls {
    Panel* Frame5 = nullptr;       // reading time and amount read
    ClickLabel* Label10 = nullptr; // reading time caption; a click switches text / total
    ClickLabel* Label20 = nullptr; // reading time, minutes
    ClickLabel* Label11 = nullptr; // reading time, seconds
    ClickLabel* Label8 = nullptr;  // amount-read caption; a click switches percent / characters
    ClickLabel* Label3 = nullptr;  // amount read; leads the indications' colour and face
};
