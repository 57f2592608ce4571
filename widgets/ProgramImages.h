#pragma once

#include <QCursor>
#include <QIcon>

// The program's own pictures: its mouse pointer and its window icon.
class ProgramImages {
public:
    // A 32 x 32 arrow in black and white, its hot spot the top-left pixel.
    static QCursor pointer();
    // The window icon of every window, in the sizes drawn for it.
    static QIcon windowIcon();
};
