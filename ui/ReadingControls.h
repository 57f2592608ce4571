// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class WindowSurface;
class ReadingField;
class ClickLabel;
class PassingNote;
class QLabel;
class QTimer;
class WordField;

// The working surface with the reading field, its two commands and the timers of reading (the
// chunk timer is the session's own).
struct ReadingControls {
    WindowSurface* surface = nullptr; // free window area; a click on it toggles every element
    ReadingField* Text1 = nullptr;    // name entry, then the reading field
    ClickLabel* Label7 = nullptr;     // fixed / accidental placement switch
    ClickLabel* Label9 = nullptr;     // start/stop switch
    PassingNote* speedNote = nullptr; // beside the field: the time a key set, for a moment
    WordField* wordField = nullptr;   // over the field: one word at a time on its focal letter
    QLabel* sentenceLine = nullptr;   // under the field while words stop: the sentence around
    QTimer* Timer2 = nullptr;         // reading time, 99 ms
    QTimer* Timer3 = nullptr;         // total time and banners, 99 ms
    QTimer* Timer4 = nullptr;         // keeps the carets hidden, 10 ms
};
