// The Windows window driven through the system's input queue: Tab, the arrows, clicks, the keys
// that run Ok, typed numbers and the list, against the case tables of the Linux window.

#include "windowsteps.h"

#include <gtest/gtest.h>

using namespace WindowCases;

TEST(Window, TabAndShiftTabGoRoundTheControls)
{
    TProgram P;
    for (const std::string_view Next : TabOrder) {
        P.Key(VK_TAB);
        // Input is handled some time after it is sent, so each step waits for its focus before the
        // next key. The Shift+Tab round starts wherever the Tab round ended.
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == Next; }))
            << Next << " " << P.FocusName();
    }
    for (const std::string_view Next : ShiftTabOrder) {
        P.Key(VK_TAB, VK_SHIFT);
        EXPECT_TRUE(WaitUntil([&] { return P.FocusName() == Next; }))
            << Next << " " << P.FocusName();
    }
}

TEST(Window, ArrowsSelectTheNextOrPreviousOptionRoundTheGroup)
{
    TProgram P;
    for (const TArrowCase& Case : ArrowCases) {
        SCOPED_TRACE(Case.Name);
        HWND Start = P.Control("option " + std::to_string(Case.Start));
        P.ClickCentre(Start);
        // Without this wait, a selection left by the previous case could already equal
        // Case.Selected and pass the check without the arrow doing anything.
        ASSERT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Start; }));
        P.Key(VirtualKeyOf(Case.Key));
        EXPECT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Selected; }))
            << P.SelectedOption();
        // The focus name is that of the whole group, so the window handle is compared as well to
        // tell which option has the focus.
        EXPECT_EQ(P.FocusName(), "RG");
        EXPECT_EQ(P.FocusWindow(), P.Control("option " + std::to_string(Case.Selected)));
    }
}

TEST(Window, AClickAnywhereInAnOptionsCellSelectsIt)
{
    TProgram P;
    // The table's click points are measured at DesignTextHeight. They are scaled to the running
    // window's text height so that they land at the same place in the cell.
    const int TextHeight = TextHeightOf(P);
    for (const TCellClickCase& Case : CellClickCases) {
        SCOPED_TRACE(Case.Name);
        const POINT At{WindowRules::ScaleByTextHeight(Case.At.Left, TextHeight, DesignTextHeight),
                       WindowRules::ScaleByTextHeight(Case.At.Top, TextHeight, DesignTextHeight)};
        P.Click(P.Control("option " + std::to_string(Case.Option)), At);
        EXPECT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Option; }))
            << P.SelectedOption();
    }
}

TEST(Window, OnlyEnterAndSpaceOnOkRunTheCommand)
{
    for (const TKeyCase& Case : KeyCases) {
        SCOPED_TRACE(Case.Name);
        // A fresh program for each case starts with an empty list, which the cases that must not
        // run the command rely on.
        TProgram P;
        TypeInto(P, "L1", OkKeyFirst);
        TypeInto(P, "L2", OkKeySecond);
        // Focus is moved by Tab because a click on Button1 would run the command by itself.
        P.FocusByTab(Case.Focus);
        ASSERT_EQ(P.FocusName(), Case.Focus);
        // Both Enter keys share VK_RETURN on Windows and differ only in the extended-key flag,
        // hence the last argument.
        P.Key(VirtualKeyOf(Case.Key), 0, Case.Key == TKey::KeypadEnter);
        if (Case.Runs) {
            EXPECT_TRUE(WaitUntil([&] { return ListText(P) == TextOfLines(OkKeyLines, "\r\n"); }))
                << ListText(P);
        } else {
            // When nothing should happen there is no change to wait for, so the keys sent must
            // have been handled before an empty list proves anything.
            AfterEarlierKeys(P);
            EXPECT_EQ(ListText(P), "");
            EXPECT_TRUE(IsWindowVisible(P.Window()));
        }
    }
}

TEST(Window, TypedNumbersGiveTheirLinesEachEndingInALineBreak)
{
    // One program serves all cases, so lines left over from the previous case make the comparison
    // fail.
    TProgram P;
    for (const TResultCase& Case : ResultCases) {
        SCOPED_TRACE(Case.Name);
        TypeInto(P, "L1", Case.First);
        TypeInto(P, "L2", Case.Second);
        P.ClickCentre(P.Control("option " + std::to_string(Case.Option)));
        ASSERT_TRUE(WaitUntil([&] { return P.SelectedOption() == Case.Option; }));
        P.ClickCentre(P.Control("Button1"));
        EXPECT_TRUE(WaitUntil([&] { return ListText(P) == TextOfLines(Case.Lines, "\r\n"); }))
            << ListText(P);
    }
}

TEST(Window, TheListIsCopiedWholeButTakesNoTyping)
{
    TProgram P;
    const TResultCase& Case = ResultCases.front();
    TypeInto(P, "L1", Case.First);
    TypeInto(P, "L2", Case.Second);
    P.ClickCentre(P.Control("option " + std::to_string(Case.Option)));
    P.ClickCentre(P.Control("Button1"));
    const std::string Lines = TextOfLines(Case.Lines, "\r\n");
    ASSERT_TRUE(WaitUntil([&] { return ListText(P) == Lines; }));
    P.ClickCentre(P.Control("Memo1"));
    // The keys below go to whichever control has the focus, so the list must have it first.
    ASSERT_TRUE(WaitUntil([&] { return P.FocusName() == "Memo1"; }));
    // Emptied so that text from an earlier copy cannot pass for this one.
    SetClipboardText("");
    P.Key('A', VK_CONTROL);
    P.Key('C', VK_CONTROL);
    EXPECT_TRUE(WaitUntil([&] { return ClipboardText() == Lines; })) << ClipboardText();
    // Set only after the copy has been seen, or a late copy could overwrite it. The list is still
    // selected from Ctrl+A, so a single accepted key, paste or cut would replace or remove all its
    // text, and a paste would show as 99.
    SetClipboardText("99");
    P.Type("x");
    for (const int Key : {VK_BACK, VK_DELETE, VK_RETURN})
        P.Key(static_cast<WORD>(Key));
    P.Key('V', VK_CONTROL);
    P.Key('X', VK_CONTROL);
    AfterEarlierKeys(P);
    EXPECT_EQ(ListText(P), Lines);
}
