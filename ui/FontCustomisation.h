#pragma once

#include <QString>

#include <vector>

class Form1;
class QWidget;

// Typefaces chosen from the font list, and the two groups that follow a leading control: the
// hints follow Frame1, the indications follow Label3.
class FontCustomisation {
public:
    explicit FontCustomisation(Form1& form);

    // The picker's face for what the chosen item names.
    void List1Click();

    // The hints take Frame1's typeface.
    void FontOfHelp();
    // The indications take Label3's typeface.
    void FontOfIndications();

    // Gives the control the typeface, keeping its size and style.
    static void setFace(QWidget* w, const QString& face);

private:
    // What the list's item names, in the order the face is given.
    std::vector<QWidget*> objectsOf(int item) const;

    Form1& f;
};
