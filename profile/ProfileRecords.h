// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecord.h"

#include <array>

// Every record of a profile file: its number, what it holds and how its value is written.
// The reader, the writers, the settings and the tests all name records through this table.
namespace ProfileRecords {

enum class Encoding {
    Int16,     // tagged, tag 2
    Int32,     // tagged, tag 3
    Float,     // tagged, tag 4
    Double,    // tagged, tag 5
    Text,      // tagged, tag 8; record 23 holds tag 0 while no file was ever chosen
    Counted,   // counted string
    BareInt16, // a 16-bit integer without a tag
};

struct Record {
    int number; // from 1
    const char* holds;
    Encoding encoding;

    constexpr qsizetype offset() const { return qsizetype(number - 1) * ProfileRecord::size; }
};

// Records written and read together.
struct Group {
    int first;
    int last;

    constexpr qsizetype offset() const { return qsizetype(first - 1) * ProfileRecord::size; }
    constexpr int count() const { return last - first + 1; }
    constexpr qsizetype length() const { return qsizetype(count()) * ProfileRecord::size; }
};

using enum Encoding;

inline constexpr Record text1Back{1, "text field background colour", Int32};
inline constexpr Record text1Text{2, "text colour of the reading field", Int32};
inline constexpr Record formBack{3, "general background colour", Int32};
inline constexpr Record drive1Back{4, "drive list background colour", Int32};
inline constexpr Record dir1Back{5, "folder list background colour", Int32};
inline constexpr Record file1Back{6, "file list background colour", Int32};
// Also what tells a profile from no profile: 0 is none.
inline constexpr Record fixedInterval{7, "fixed interval (ms)", Int16};
inline constexpr Record randomInterval{8, "random interval (ms)", Int16};
inline constexpr Record text1Size{9, "font size of the reading field (points)", Float};
inline constexpr Record fixedSymbols{10, "fixed amount of symbols", BareInt16};
inline constexpr Record hintColour{11, "hint colour, as decimal text", Counted};
inline constexpr Record randomSymbols{12, "random amount of symbols", Int16};
inline constexpr Record hintFont{13, "hint font name", Text};
inline constexpr Record text1Font{14, "font name of the reading field", Text};
inline constexpr Record drive1Font{15, "drive list font name", Text};
inline constexpr Record dir1Font{16, "folder list font name", Text};
inline constexpr Record file1Font{17, "file list font name", Counted};
inline constexpr Record drive1Text{18, "drive list text colour", Int32};
inline constexpr Record dir1Text{19, "folder list text colour", Int32};
inline constexpr Record file1Text{20, "file list text colour, as decimal text", Counted};
inline constexpr Record indicationColour{21, "indication colour", Int32};
inline constexpr Record indicationFont{22, "indication font name", Text};
inline constexpr Record lastFileName{23, "name of the text file last read", Text};
inline constexpr Record savedPercent{24, "percent of that file already read", Double};
// On is 1, anything else off.
inline constexpr std::array<Record, 9> updateChecks{{
    {25, "update check at program start", Int16},
    {26, "update check at program exit", Int16},
    {27, "update check on the first weekday box", Int16},
    {28, "update check on the second weekday box", Int16},
    {29, "update check on the third weekday box", Int16},
    {30, "update check on the fourth weekday box", Int16},
    {31, "update check on the fifth weekday box", Int16},
    {32, "update check on the sixth weekday box", Int16},
    {33, "update check on the seventh weekday box", Int16},
}};

inline constexpr Group settingsGroup{text1Back.number, indicationFont.number};
inline constexpr Group readingInformation{lastFileName.number, savedPercent.number};
inline constexpr Group updateSettings{updateChecks.front().number, updateChecks.back().number};

inline constexpr std::array<Record, 33> all{
    text1Back,        text1Text,       formBack,        drive1Back,      dir1Back,
    file1Back,        fixedInterval,   randomInterval,  text1Size,       fixedSymbols,
    hintColour,       randomSymbols,   hintFont,        text1Font,       drive1Font,
    dir1Font,         file1Font,       drive1Text,      dir1Text,        file1Text,
    indicationColour, indicationFont,  lastFileName,    savedPercent,    updateChecks[0],
    updateChecks[1],  updateChecks[2], updateChecks[3], updateChecks[4], updateChecks[5],
    updateChecks[6],  updateChecks[7], updateChecks[8]};

constexpr bool numberedInOrder()
{
    for (std::size_t k = 0; k < all.size(); ++k) {
        if (all[k].number != int(k + 1))
            return false;
    }
    return true;
}
static_assert(numberedInOrder(), "the table lists the records from 1 without a gap");

} // namespace ProfileRecords
