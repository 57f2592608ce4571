// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileRecords.h"
#include "profile/ProfileSettings.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class Platform;
class ReadingSession;
struct MainControls;
struct AppState;

// The user's profile: 33 records of 40 bytes in the data folder, named after the user. It is
// read once at login and written at exit by three writers, each of which puts its records into
// the file's content and replaces the whole file at once, so that a crash never leaves half of
// a profile.
class ProfileFile {
public:
    ProfileFile(const MainControls& controls, AppState& state, ReadingSession& session,
                Platform& platformRef);

    // Puts back every stored value in the file's order. False when there is no usable profile:
    // the user is then new and the file is gone, but values put back before the fault stay.
    // A file that is there but cannot be read may well be whole: the user is told, it is kept
    // and no writer touches it for the rest of the run.
    bool ReadProfile();
    // The settings records 7 to 22, then 1 to 6, then the update settings, in one replace.
    void DataRecordWrite();
    // The last file and how much of it was read; neither is written when the name does not fit.
    void RecordReadInformation();
    // The update settings alone, in one replace.
    void RecordUpdateInformation();
    // Removes the current user's file.
    void DeleteProfile();

    // Whether a file name is that of a copy the save makes beside the profile before it
    // replaces it, `<name>.dat.XXXXXX`.
    static bool isSaveCopyName(const QString& fileName, const QString& profileName);

    // A name can be a file name here unless it holds a separator, a NUL, a control character
    // or a line or paragraph separator, as a pasted line break leaves; no file is ever touched
    // for any other name.
    static bool isUsableName(const QString& name);

    static constexpr int usedRecords = int(ProfileRecords::all.size());
    // Bytes past the records that a writer carries over; any further ones are dropped.
    static constexpr int keptTail = 64 * 1024;

    // The profile of the current user, or nothing when the name cannot be a file name.
    std::optional<QString> path() const;
    // Takes the compared settings as they stand right after the login.
    void keepLoadedSettings();
    // Whether the compared settings differ from those the login left, which asks about saving.
    bool settingsChanged() const;
    const ProfileSettings& loadedSettings() const { return m_loadedSettings; }

    // Tests stop a writer here, after the new content is written and before it replaces the
    // file, as a crash would. Returning false abandons the write.
    static inline std::function<bool()> beforeReplace;

private:
    using Content = std::optional<QByteArray>;
    // The file's content as it stands (empty when there is no file), nothing if it cannot be
    // read or is not a regular file; for a regular file that cannot be read, `fault` tells why.
    Content load(QString* fault = nullptr) const;
    bool store(const QByteArray& content) const;
    // Copies of earlier saves that a killed run left beside this user's profile.
    void removeStaleCopies(const QString& profile) const;
    void putUpdateSettings(QByteArray& content) const;
    bool apply(const QByteArray& content);
    // The compared settings as the window and the state hold them now.
    ProfileSettings currentSettings() const;

    const MainControls& ui; // the controls whose colours and faces are kept
    AppState& st;
    ReadingSession& session;
    Platform& platform;
    ProfileSettings m_loadedSettings;
};
