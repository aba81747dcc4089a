#pragma once

// The layout the window rules give at any text height, the tabled row where there is one, and
// readable failures for the rectangles and points the window tests compare.

#include "windowcases.h"

#include <ostream>

// Where the rules put the controls of the design row at another text height.
WindowCases::TLayout ByTheRules(int TextHeight);

// The table's row for the text height, else the rules' layout at it.
WindowCases::TLayout LayoutAt(int TextHeight);

void PrintTo(const TRect& Rect, std::ostream* Out);

namespace WindowCases {
void PrintTo(const TPoint& Point, std::ostream* Out);
}
