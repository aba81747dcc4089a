// What several scenarios, and backend tests of the window, expect of it.

#include "scenario.h"

#include <cstddef>

using namespace WindowCases;

namespace {

// TLayout gives Label1 as a point without a size, so a measured rectangle is cut down to the part
// that can be compared.
TPoint CornerOf(const TRect& Rect)
{
    return {Rect.Left, Rect.Top};
}

} // namespace

// The checks are EXPECTs, so one run reports every misplaced control instead of stopping at the
// first.
void ExpectTheLayoutOfItsTextHeight(const TWindowDriver& W)
{
    const int TextHeight = TextHeightOf(W);
    const TLayout Row = LayoutAt(TextHeight);
    SCOPED_TRACE("text height " + std::to_string(TextHeight));
    EXPECT_EQ(W.ClientArea(), (TRect{0, 0, Row.ClientWidth, Row.ClientHeight}));
    EXPECT_EQ(W.Place("RG"), Row.RG);
    EXPECT_EQ(W.Place("L1"), Row.L1);
    EXPECT_EQ(W.Place("L2"), Row.L2);
    EXPECT_EQ(W.Place("Button1"), Row.Button1);
    EXPECT_EQ(W.Place("Memo1"), Row.Memo1);
    EXPECT_EQ(CornerOf(W.Place("Label1")), Row.Label1);
    for (const std::string_view Field : {"L1", "L2"}) {
        const TRect Caption = W.Place(std::string(Field) + " caption");
        EXPECT_EQ(Caption.Top, Row.FieldCaptionTop) << Field;
        EXPECT_EQ(Caption.Left, W.Place(Field).Left) << Field;
    }
    // The options column by column in cells of the group, under its caption.
    const TRect Group = W.Place("RG");
    // The row's cells are relative to the group, so its corner is subtracted first: at text height
    // 13 the third option at {103, 38}, less {8, 24}, gives {95, 14}.
    for (std::size_t K = 0; K < OptionCaptions.size(); ++K) {
        const std::string Option = OptionName(static_cast<int>(K));
        const TRect Place = W.Place(Option);
        EXPECT_EQ(
            (TRect{Place.Left - Group.Left, Place.Top - Group.Top, Place.Width, Place.Height}),
            Row.Options[K])
            << Option;
        EXPECT_EQ(W.Text(Option), OptionCaptions[K]);
    }
    EXPECT_EQ(W.Text("RG"), GroupCaption);
    EXPECT_EQ(W.Text("Label1"), ResultCaption);
}

void ExpectTheStartState(const TWindowDriver& W)
{
    EXPECT_EQ(W.Text("L1"), "");
    EXPECT_EQ(W.Text("L2"), "");
    EXPECT_EQ(W.Text("Memo1"), "");
    EXPECT_EQ(W.SelectedOption(), 0);
    EXPECT_EQ(W.FocusedOption(), 0);
    EXPECT_EQ(W.FocusName(), "RG");
    const TRect Frame = W.Frame();
    const TRect Desktop = W.Desktop();
    // Integer division drops an odd pixel: a desktop 1025 wide and a frame 412 wide leave 613, so
    // the frame starts 306 from the desktop's left edge.
    EXPECT_EQ(Frame.Left - Desktop.Left, (Desktop.Width - Frame.Width) / 2);
    EXPECT_EQ(Frame.Top - Desktop.Top, (Desktop.Height - Frame.Height) / 2);
}
