// SPDX-FileCopyrightText: 2026 The Velorn developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/ProgramImages.h"

#include <QBitmap>
#include <QPainter>

namespace {
// 'X' black, '.' white, anything else transparent. The tip is the hot spot.
constexpr const char* arrow[] = {
    "X",           "XX",           "X.X",           "X..X",           "X...X",
    "X....X",      "X.....X",      "X......X",      "X.......X",      "X........X",
    "X.........X", "X..........X", "X...........X", "X............X", "X.......XXXXXX",
    "X...X...X",   "X..XX...X",    "X.X  X...X",    "XX   X...X",     "X     X...X",
    "      X...X", "       X...X", "       X...X",  "        XXX",
};
// The widest row of the arrow has 14 characters and there are 24 rows, so the picture fits the
// square with room to spare.
constexpr int side = 32;
} // namespace

QCursor ProgramImages::pointer()
{
    QBitmap black(side, side);
    QBitmap mask(side, side);
    // Both bitmaps must start cleared: a pixel left 0 in both is transparent, which is how
    // everything outside the arrow stays see-through.
    black.fill(Qt::color0);
    mask.fill(Qt::color0);
    {
        // The inner block ends both painters before the cursor is built from the bitmaps.
        QPainter b(&black);
        QPainter m(&mask);
        b.setPen(Qt::color1);
        m.setPen(Qt::color1);
        int y = 0;
        for (const char* row : arrow) {
            for (int x = 0; row[x] != '\0'; ++x) {
                if (row[x] == 'X')
                    b.drawPoint(x, y);
                // A mask bit alone gives white, both bits give black: "X.X" sets 0 and 2 in black
                // but 0 to 2 in the mask, leaving pixel 1 white.
                if (row[x] == 'X' || row[x] == '.')
                    m.drawPoint(x, y);
            }
            ++y;
        }
    }
    return QCursor(black, mask, 0, 0);
}

QIcon ProgramImages::windowIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/velorn-%1.png").arg(size), QSize(size, size));
    return icon;
}
