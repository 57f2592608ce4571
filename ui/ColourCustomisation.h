#pragma once

class Form1;

// The colour groups that follow a leading control: the panels take the window's background,
// the value labels Label3's colour, the hints Frame1's caption colour.
class ColourCustomisation {
public:
    explicit ColourCustomisation(Form1& form);

    // The panels take the window's background.
    void FrameColor();
    // The value labels take Label3's colour.
    void IndicationsColor();
    // The hints take Frame1's caption colour.
    void ColorOfHelp();

private:
    Form1& f;
};
