#pragma once

#include <QString>

class Form1;
class QWidget;

// Typefaces of the two groups that follow a leading control: the hints follow Frame1,
// the indications follow Label3.
class FontCustomisation {
public:
    explicit FontCustomisation(Form1& form);

    // The hints take Frame1's typeface.
    void FontOfHelp();
    // The indications take Label3's typeface.
    void FontOfIndications();

    // Gives the control the typeface, keeping its size and style.
    static void setFace(QWidget* w, const QString& face);

private:
    Form1& f;
};
