// The window as it starts: every control where the layout of its text height puts it, the
// option cells and captions, the empty fields and list, the frame centred on the desktop, and
// what screen readers read of the controls.

#include "scenario.h"

#include <cstddef>

using namespace WindowCases;

using Layout = TWindowScenario;

TEST_F(Layout, EveryControlStandsWhereItsTextHeightsRowSays)
{
    ExpectTheLayoutOfItsTextHeight(*W);
}

using Start = TWindowScenario;

TEST_F(Start, EmptyWithTheFirstOptionSelectedAndFocusedCentredOnTheDesktop)
{
    ExpectTheStartState(*W);
    EXPECT_EQ(W->Caption(), Caption);
}

using ScreenReaders = TWindowScenario;

TEST_F(ScreenReaders, NameTheControlsByTheirCaptions)
{
    EXPECT_EQ(W->AccessibleName("RG"), GroupCaption);
    for (std::size_t K = 0; K < OptionCaptions.size(); ++K)
        EXPECT_EQ(W->AccessibleName(OptionName(static_cast<int>(K))), OptionCaptions[K]);
    EXPECT_EQ(W->AccessibleName("L1"), "L1");
    EXPECT_EQ(W->AccessibleName("L2"), "L2");
    EXPECT_EQ(W->AccessibleName("Button1"), "Ok");
    EXPECT_EQ(W->AccessibleName("Memo1"), ResultCaption);
}

TEST_F(ScreenReaders, DescribeTheFields)
{
    if (W->Limits().KeepsNoDescriptions)
        GTEST_SKIP() << "this system keeps no descriptions of controls for screen readers";
    EXPECT_EQ(W->AccessibleDescription("L1"), FirstFieldDescription);
    EXPECT_EQ(W->AccessibleDescription("L2"), SecondFieldDescription);
}
