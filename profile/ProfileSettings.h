// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <variant>

struct MainControls;
class ReadingSession;

// Where the settings live: the window's controls and the reading parameters of the session.
struct SettingsOwner {
    const MainControls& ui;
    ReadingSession& session;
};

// The values of the settings records, one member for each record of the settings group under
// the record's name, as they stand in the controls and the reading parameters. Taken once after
// the login and again at exit: any value that differs asks about saving. Colours are held as
// numbers, the two stored as decimal text too; names compare case-sensitively.
struct ProfileSettings {
    qint32 text1Back = 0;
    qint32 text1Text = 0;
    qint32 formBack = 0;
    qint32 drive1Back = 0;
    qint32 dir1Back = 0;
    qint32 file1Back = 0;
    int fixedInterval = 0;
    int randomInterval = 0;
    float text1Size = 0;
    int fixedSymbols = 0;
    qint32 hintColour = 0;
    int randomSymbols = 0;
    QString hintFont;
    QString text1Font;
    QString drive1Font;
    QString dir1Font;
    QString file1Font;
    qint32 drive1Text = 0;
    qint32 dir1Text = 0;
    qint32 file1Text = 0;
    qint32 indicationColour = 0;
    QString indicationFont;

    static ProfileSettings capture(const MainControls& ui, ReadingSession& session);

    bool operator==(const ProfileSettings& other) const;
};

// One setting of the settings group: its record, its member of ProfileSettings, where it is
// read off the window and how it is put back. The record's encoding and the member's type
// together say how the value is written.
struct ProfileSetting {
    template <typename T> struct Field {
        T ProfileSettings::*member;
        T (*get)(const SettingsOwner&);
        // False when the window refuses the value.
        bool (*set)(const SettingsOwner&, const T&);
    };

    ProfileRecords::Record record;
    // Colours and numbers alike are ints (qint32 is int); the encoding tells them apart.
    std::variant<Field<int>, Field<float>, Field<QString>> field;

    void capture(const SettingsOwner& owner, ProfileSettings& into) const;
    // The record's 40 bytes; nothing when the value does not fit.
    std::optional<QByteArray> bytes(const ProfileSettings& s) const;
    // False when the record holds no such value or the window refuses it.
    bool putBack(const SettingsOwner& owner, QByteArrayView record) const;
    bool same(const ProfileSettings& a, const ProfileSettings& b) const;
};

// Every setting, in the order the writer writes them and the login puts them back: records 7
// to 22, then 1 to 6. Capturing, comparing, writing and reading all go through this table.
extern const std::array<ProfileSetting, 22> settingsTable;
// Records 1 to 6, which close the table: the login puts them back after the reading
// information and the update settings.
inline constexpr std::size_t trailingColours = 6;

static_assert(ProfileRecords::settingsGroup.count() == 22);
