#pragma once

#include "profile/ProfileRecords.h"

#include <QString>

class Form1;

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

    static ProfileSettings capture(const Form1& f);

    bool operator==(const ProfileSettings&) const = default;
};

static_assert(ProfileRecords::settingsGroup.count() == 22);
