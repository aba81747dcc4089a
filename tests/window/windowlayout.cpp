/*
 * Supplies the layout the tests compare the window with: a row of the table where one matches the
 * text height, otherwise the design row scaled by the window's own rules. The printers make
 * mismatched rectangles and points readable in failure messages.
 */
#include "windowlayout.h"

#include <algorithm>
#include <cstddef>

using namespace WindowCases;

namespace {

int Scaled(int Pixels, int TextHeight)
{
    return WindowRules::ScaleByTextHeight(Pixels, TextHeight, DesignTextHeight);
}

// Position and size round separately: at 15 the group ends at 9 + 213 = 222, though its design
// edge 193 would scale to 223.
TRect Scaled(const TRect& Design, int TextHeight)
{
    return {Scaled(Design.Left, TextHeight), Scaled(Design.Top, TextHeight),
            Scaled(Design.Width, TextHeight), Scaled(Design.Height, TextHeight)};
}

} // namespace

TLayout ByTheRules(int TextHeight)
{
    const TLayout& Design = Layouts.front();
    TLayout Layout{
        .TextHeight = TextHeight,
        .ClientWidth = Scaled(Design.ClientWidth, TextHeight),
        .ClientHeight = Scaled(Design.ClientHeight, TextHeight),
        .RG = Scaled(Design.RG, TextHeight),
        .L1 = Scaled(Design.L1, TextHeight),
        .L2 = Scaled(Design.L2, TextHeight),
        .Button1 = Scaled(Design.Button1, TextHeight),
        .Memo1 = Scaled(Design.Memo1, TextHeight),
        .Label1 = {Scaled(Design.Label1.Left, TextHeight), Scaled(Design.Label1.Top, TextHeight)},
        .FieldCaptionTop = 0,
        .Options = {}};
    // The gap of 3 stays unscaled: at 26 this gives 64 - 3 - 26 = 35, not the doubled 32.
    Layout.FieldCaptionTop = Layout.L1.Top - 3 - TextHeight;
    const int Count = static_cast<int>(Layout.Options.size());
    for (int K = 0; K < Count; ++K)
        Layout.Options[static_cast<std::size_t>(K)] =
            WindowRules::OptionCell(K, Count, 2, Layout.RG.Width, Layout.RG.Height, TextHeight);
    return Layout;
}

TLayout LayoutAt(int TextHeight)
{
    const auto Row = std::ranges::find(Layouts, TextHeight, &TLayout::TextHeight);
    return Row != Layouts.end() ? *Row : ByTheRules(TextHeight);
}

void PrintTo(const TRect& Rect, std::ostream* Out)
{
    *Out << "{" << Rect.Left << ", " << Rect.Top << ", " << Rect.Width << ", " << Rect.Height
         << "}";
}

// It belongs in TPoint's namespace, where GoogleTest finds it by argument-dependent lookup.
void WindowCases::PrintTo(const TPoint& Point, std::ostream* Out)
{
    *Out << "{" << Point.Left << ", " << Point.Top << "}";
}
