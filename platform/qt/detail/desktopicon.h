#pragma once

// The program's icon at the sizes desktops show window icons at.

#include <QIcon>

class QPixmap;

// Picture and its enlargements and reductions to the desktop sizes from 16 up to UpToSide (at most
// 256) pixels square, each made when it is asked for and not kept. Whole multiples are enlarged
// pixel by pixel, so that a small picture of few colours stays sharp; other sizes are smoothed.
// Picture itself is kept as it is.
QIcon InDesktopSizes(const QPixmap& Picture, int UpToSide);
