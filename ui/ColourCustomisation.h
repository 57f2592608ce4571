#pragma once

class Form1;

// The colour groups that follow a leading control: the panels take the window's background,
// the value labels Label3's colour, the hints Frame1's caption colour.
class ColourCustomisation {
public:
    explicit ColourCustomisation(Form1& form);

    void FrameColor();
    void IndicationsColor();
    void ColorOfHelp();

private:
    Form1& f;
};
