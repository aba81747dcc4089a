// The Windows window's layout, start, frame and names, read from outside against the case tables
// that the Linux window meets too.

#include "windowsteps.h"

#include <gtest/gtest.h>

using namespace WindowCases;

// At the tabled text heights the rules give the table's rows.
TEST(Window, TheRulesGiveTheTabledRows)
{
    for (const TLayout& Row : Layouts) {
        const TLayout Rules = ByTheRules(Row.TextHeight);
        SCOPED_TRACE(Row.TextHeight);
        EXPECT_EQ((std::array{Rules.RG, Rules.L1, Rules.L2, Rules.Button1, Rules.Memo1}),
                  (std::array{Row.RG, Row.L1, Row.L2, Row.Button1, Row.Memo1}));
        EXPECT_EQ(Rules.Options, Row.Options);
        EXPECT_EQ((std::array{Rules.ClientWidth, Rules.ClientHeight, Rules.FieldCaptionTop}),
                  (std::array{Row.ClientWidth, Row.ClientHeight, Row.FieldCaptionTop}));
        EXPECT_EQ(Rules.Label1, Row.Label1);
    }
}

TEST(Window, EveryControlStandsWhereItsTextHeightsRowSays)
{
    TProgram P;
    ExpectLayoutOfItsTextHeight(P);
}

// Moved to a screen of another resolution, the window takes the font of that resolution and
// lays itself out again by its text height.
TEST(Window, ALaterResolutionLaysTheWindowOutAgain)
{
    TProgram P;
    const int Before = TextHeightOf(P);
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY) == 96 ? 192 : 96;
    ReleaseDC(nullptr, Screen);
    const auto Both = static_cast<WPARAM>(MAKELONG(Dpi, Dpi));
    SendMessageW(P.Window(), WM_DPICHANGED, Both, 0);
    EXPECT_NE(TextHeightOf(P), Before);
    EXPECT_NEAR(TextHeightOf(P), MulDiv(DesignTextHeight, Dpi, 96), 1) << Dpi << " dpi";
    ExpectLayoutOfItsTextHeight(P);
}

TEST(Window, OptionsStandInTheirCellsColumnByColumn)
{
    TProgram P;
    const TLayout Layout = LayoutAt(TextHeightOf(P));
    const TRect Group = P.Place(P.Control("RG"));
    for (std::size_t K = 0; K < OptionCaptions.size(); ++K) {
        HWND Option = P.Control("option " + std::to_string(K));
        const TRect Place = P.Place(Option);
        EXPECT_EQ(
            (TRect{Place.Left - Group.Left, Place.Top - Group.Top, Place.Width, Place.Height}),
            Layout.Options[K])
            << OptionCaptions[K];
        EXPECT_EQ(TextOf(Option), OptionCaptions[K]);
    }
    EXPECT_EQ(TextOf(P.Control("RG")), GroupCaption);
}

// The font's size follows the screen's resolution; its text height may round a pixel apart.
TEST(Window, TheTextHeightGrowsWithTheScreensResolution)
{
    TProgram P;
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    EXPECT_NEAR(TextHeightOf(P), MulDiv(DesignTextHeight, Dpi, 96), 1) << Dpi << " dpi";
}

TEST(Window, StartsCentredEmptyWithTheFirstOptionFocused)
{
    TProgram P;
    ExpectStartState(P);
    EXPECT_EQ(TextOf(P.Window()), Caption);
}

TEST(Window, TakesNothingFromTheCommandLine)
{
    TProgram P(L"12 18 3 /x --help");
    ExpectStartState(P);
}

TEST(Window, ClosingItEndsTheProgram)
{
    TProgram P;
    EXPECT_EQ(P.Close(), 0U);
}

TEST(Window, IsFixedSizeWithMinimiseAndCloseOnly)
{
    TProgram P;
    const auto Style = GetWindowLongW(P.Window(), GWL_STYLE);
    EXPECT_EQ(Style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    RECT Outer{};
    GetWindowRect(P.Window(), &Outer);
    for (const POINT Edge : {POINT{Outer.left, (Outer.top + Outer.bottom) / 2},
                             POINT{Outer.right - 1, Outer.bottom - 1},
                             POINT{(Outer.left + Outer.right) / 2, Outer.bottom - 1}}) {
        const auto Hit = SendMessageW(P.Window(), WM_NCHITTEST, 0, MAKELPARAM(Edge.x, Edge.y));
        EXPECT_TRUE(Hit < HTSIZEFIRST || Hit > HTSIZELAST) << Hit;
    }
}

TEST(Window, ScreenReadersNameTheFieldsAndTheListByTheirCaptions)
{
    TProgram P;
    EXPECT_EQ(Accessible(P.Control("L1"), false), "L1");
    EXPECT_EQ(Accessible(P.Control("L2"), false), "L2");
    EXPECT_EQ(Accessible(P.Control("Memo1"), false), ResultCaption);
    EXPECT_EQ(Accessible(P.Control("Button1"), false), "Ok");
    EXPECT_EQ(Accessible(P.Control("option 3"), false), OptionCaptions[3]);
}

// The descriptions are the system's annotations of the fields' windows, which Wine keeps none of.
TEST(Window, ScreenReadersDescribeTheFields)
{
    if (UnderWine())
        GTEST_SKIP() << "this system keeps no annotations of windows for screen readers";
    TProgram P;
    EXPECT_EQ(Accessible(P.Control("L1"), true), FirstFieldDescription);
    EXPECT_EQ(Accessible(P.Control("L2"), true), SecondFieldDescription);
}
