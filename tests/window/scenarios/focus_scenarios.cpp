// Where the keyboard focus goes and which option is selected as the user presses Tab, Shift+Tab
// and the arrows, and clicks in the option cells.

#include "scenario.h"

using namespace WindowCases;

namespace {

// Presses the key and expects the focus on each control of Order in turn: on "RG", at the
// selected option.
template <class TOrder>
void ExpectFocusRound(TWindowDriver& W, const TOrder& Order, TModifier Modifier)
{
    for (const std::string_view Next : Order) {
        W.Press(TKey::Tab, Modifier);
        EXPECT_TRUE(W.WaitUntil([&] { return W.FocusName() == Next; }))
            << "the focus on " << W.FocusName() << " where " << Next << " was expected";
        if (Next == "RG") {
            EXPECT_EQ(W.FocusedOption(), W.SelectedOption());
        }
    }
}

} // namespace

using Focus = TWindowScenario;

TEST_F(Focus, TabGoesRoundTheControls)
{
    ExpectFocusRound(*W, TabOrder, TModifier::None);
}

TEST_F(Focus, ShiftTabGoesRoundTheControlsBackwards)
{
    ExpectFocusRound(*W, ShiftTabOrder, TModifier::Shift);
}

// The group takes the focus at its selected option, never at another.
TEST_F(Focus, OnlyTheSelectedOptionTakesTheFocus)
{
    ASSERT_NO_FATAL_FAILURE(ClickOption(*W, 2));
    EXPECT_EQ(W->FocusedOption(), 2);
    for (std::size_t Step = 0; Step < TabOrder.size(); ++Step) {
        const std::string Before = W->FocusName();
        W->Press(TKey::Tab);
        ASSERT_TRUE(W->WaitUntil([&] { return W->FocusName() != Before; }));
    }
    EXPECT_EQ(W->FocusedOption(), 2);
    W->Press(TKey::Tab, TModifier::Shift);
    EXPECT_TRUE(W->WaitUntil([&] { return W->FocusName() == "Memo1"; })) << W->FocusName();
}

using Arrows = TWindowRow<TArrowCase>;

TEST_P(Arrows, SelectTheNextOrPreviousOptionRoundTheGroup)
{
    const TArrowCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(ClickOption(*W, Case.Start));
    W->Press(Case.Key);
    EXPECT_TRUE(W->WaitUntil([&] { return W->SelectedOption() == Case.Selected; }))
        << "option " << W->SelectedOption() << " selected";
    EXPECT_EQ(W->FocusedOption(), Case.Selected);
    EXPECT_EQ(W->FocusName(), "RG");
}

INSTANTIATE_TEST_SUITE_P(Table, Arrows, testing::ValuesIn(ArrowCases), RowNameOf<TArrowCase>);

using CellClicks = TWindowRow<TCellClickCase>;

// The point is in design pixels, scaled by the window's text height as the cell is.
TEST_P(CellClicks, AClickAnywhereInTheCellSelectsAndFocusesItsOption)
{
    const TCellClickCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(ClickOption(*W, Case.Option == 0 ? 3 : 0));
    const int TextHeight = TextHeightOf(*W);
    const auto Scaled = [TextHeight](int Pixels) {
        return WindowRules::ScaleByTextHeight(Pixels, TextHeight, DesignTextHeight);
    };
    const std::string Cell = OptionName(Case.Option);
    const TRect Expected = LayoutAt(TextHeight).Options[static_cast<std::size_t>(Case.Option)];
    const TRect Place = W->Place(Cell);
    EXPECT_EQ((TPoint{Place.Width, Place.Height}), (TPoint{Expected.Width, Expected.Height}))
        << "the cell's size at text height " << TextHeight;
    W->Click(Cell, {Scaled(Case.At.Left), Scaled(Case.At.Top)});
    EXPECT_TRUE(W->WaitUntil([&] { return W->SelectedOption() == Case.Option; }))
        << "option " << W->SelectedOption() << " selected";
    EXPECT_EQ(W->FocusedOption(), Case.Option);
}

INSTANTIATE_TEST_SUITE_P(Table, CellClicks, testing::ValuesIn(CellClickCases),
                         RowNameOf<TCellClickCase>);
