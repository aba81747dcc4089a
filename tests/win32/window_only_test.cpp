// What only the Windows window's tests can say: the layout again after a change of the screen's
// resolution, the font's size at the screen's resolution, the window's style bits and frame, a
// command line that changes nothing, and the program's exit status.

#include "scenario.h"
#include "win32windowdriver.h"

#include <gtest/gtest.h>

using namespace WindowCases;

namespace {

int ScreenDpi()
{
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi;
}

} // namespace

// Moved to a screen of another resolution, the window takes the font of that resolution and
// lays itself out again by its text height.
TEST(Window, ALaterResolutionLaysTheWindowOutAgain)
{
    const auto W = StartWindow();
    const int Before = TextHeightOf(*W);
    const int Dpi = ScreenDpi() == 96 ? 192 : 96;
    const auto Both = static_cast<WPARAM>(MAKELONG(Dpi, Dpi));
    SendMessageW(WindowOf(*W), WM_DPICHANGED, Both, 0);
    EXPECT_NE(TextHeightOf(*W), Before);
    EXPECT_NEAR(TextHeightOf(*W), MulDiv(DesignTextHeight, Dpi, 96), 1) << Dpi << " dpi";
    ExpectTheLayoutOfItsTextHeight(*W);
}

// The font's size follows the screen's resolution; its text height may round a pixel apart.
TEST(Window, TheTextHeightGrowsWithTheScreensResolution)
{
    const auto W = StartWindow();
    const int Dpi = ScreenDpi();
    EXPECT_NEAR(TextHeightOf(*W), MulDiv(DesignTextHeight, Dpi, 96), 1) << Dpi << " dpi";
}

// Started with words after its name, the window starts as without them.
TEST(Window, TakesNothingFromTheCommandLine)
{
    const auto W = StartWindow(L"12 18 3 /x --help");
    ExpectTheStartState(*W);
}

TEST(Window, ClosingItEndsTheProgram)
{
    const auto W = StartWindow();
    EXPECT_EQ(CloseProgram(*W), 0U);
}

TEST(Window, IsFixedSizeWithMinimiseAndCloseOnly)
{
    const auto W = StartWindow();
    const auto Style = GetWindowLongW(WindowOf(*W), GWL_STYLE);
    EXPECT_EQ(Style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX),
              WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
    EXPECT_EQ(Style & (WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    RECT Outer{};
    GetWindowRect(WindowOf(*W), &Outer);
    for (const POINT Edge : {POINT{Outer.left, (Outer.top + Outer.bottom) / 2},
                             POINT{Outer.right - 1, Outer.bottom - 1},
                             POINT{(Outer.left + Outer.right) / 2, Outer.bottom - 1}}) {
        const auto Hit = SendMessageW(WindowOf(*W), WM_NCHITTEST, 0, MAKELPARAM(Edge.x, Edge.y));
        EXPECT_TRUE(Hit < HTSIZEFIRST || Hit > HTSIZELAST) << Hit;
    }
}
