#pragma once

#include <QString>

class Form1;

// The 22 values of the settings records, as they stand in the controls and the reading
// parameters. Taken once after the login and again at exit, to tell whether to ask about
// saving.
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
    QString hintColour; // decimal text, as stored
    int randomSymbols = 0;
    QString hintFont;
    QString text1Font;
    QString drive1Font;
    QString dir1Font;
    QString file1Font;
    qint32 drive1Text = 0;
    qint32 dir1Text = 0;
    QString file1Text; // decimal text, as stored
    qint32 indicationColour = 0;
    QString indicationFont;

    static ProfileSettings capture(const Form1& f);

    // Numbers as numbers, the colours kept as text after conversion, names case-sensitively.
    bool operator==(const ProfileSettings& o) const;
};
