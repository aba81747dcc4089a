// The Windows error box: the system's message box over the window, read from outside.

#include "windowsteps.h"

#include <gtest/gtest.h>

using namespace WindowCases;

// GCC 12 warns falsely of overlapping copies in std::string's inlined operator+ (its bug 105329).
#pragma GCC diagnostic ignored "-Wrestrict"

TEST(ErrorBox, ShowsTheMessageWithAFullStopKeepsTheLinesAndGivesTheFocusBack)
{
    TProgram P;
    for (const TErrorCase& Case : ErrorCases) {
        SCOPED_TRACE(Case.Name);
        HWND Box = OpenBoxFor(P, Case.First, Case.Second);
        ASSERT_NE(Box, nullptr);
        EXPECT_EQ(TextOf(Box), Title());
        EXPECT_TRUE(Shows(Box, Case.Message));
        EXPECT_FALSE(IsWindowEnabled(P.Window()));
        EXPECT_EQ(ListText(P), TextOfLines(Case.LinesBefore, "\r\n"));
        P.Key(VK_RETURN);
        EXPECT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == "Button1"; })) << P.FocusName();
        EXPECT_TRUE(IsWindowEnabled(P.Window()));
        EXPECT_EQ(ListText(P), TextOfLines(Case.LinesBefore, "\r\n"));
    }
}

TEST(ErrorBox, ShowsTheWholeMessageWithinTheScreen)
{
    TProgram P;
    for (const TWholeMessageCase& Case : WholeMessageCases) {
        SCOPED_TRACE(Case.Name);
        if (Case.Field.find('\0') != std::string::npos)
            continue; // a Windows edit's text ends at its first NUL: no user can type one
        HWND Box = OpenBoxFor(P, Case.Field, "1");
        ASSERT_NE(Box, nullptr);
        EXPECT_TRUE(Shows(Box, NotANumberMessage(Case.Field)));
        RECT Outer{};
        GetWindowRect(Box, &Outer);
        if (!UnderWine()) { // Wine's box never breaks a word: it grows past the screen instead
            EXPECT_GE(Outer.left, GetSystemMetrics(SM_XVIRTUALSCREEN));
            EXPECT_LE(Outer.right,
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN));
            EXPECT_GE(Outer.top, GetSystemMetrics(SM_YVIRTUALSCREEN));
            EXPECT_LE(Outer.bottom,
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN));
        }
        P.Key(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
    }
}

// Windows' own box puts itself on the clipboard on Ctrl+C; Wine's copies nothing.
TEST(ErrorBox, CopiesItselfInTheSystemsFormat)
{
    TProgram P;
    const TErrorCase& Case = ErrorCases.front();
    HWND Box = OpenBoxFor(P, Case.First, Case.Second);
    ASSERT_NE(Box, nullptr);
    if (OpenClipboard(nullptr)) {
        EmptyClipboard();
        CloseClipboard();
    }
    P.Key('C', VK_CONTROL);
    P.Key(VK_RETURN);
    ASSERT_TRUE(WaitUntil([&] { return P.ErrorBox() == nullptr; }));
    const std::string Copied = ClipboardText();
    if (Copied.empty())
        GTEST_SKIP() << "this system's message box copies nothing";
    EXPECT_EQ(Copied, WindowRules::MessageBoxClipboardText(Title(), std::string(Case.Message), "OK",
                                                           "\r\n"));
}
