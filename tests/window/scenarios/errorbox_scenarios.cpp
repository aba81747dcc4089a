// The box that Ok opens on a field that is not a number: its caption, message and button, the
// window it blocks until Enter closes it, what Ctrl+C copies of it, and messages of any length.

#include "scenario.h"

#include <algorithm>

using namespace WindowCases;

namespace {

std::string Title(const TWindowDriver& W)
{
    return WindowRules::TitleFromProgramFile(W.ProgramFile());
}

// Ok on these field texts, and whether the box opened.
[[nodiscard]] bool OkOpensTheBox(TWindowDriver& W)
{
    W.ClickCentre("Button1");
    return W.WaitUntil([&] { return W.BoxOpen(); });
}

// Enter closes the open box.
void CloseTheBox(TWindowDriver& W)
{
    W.Press(TKey::Enter);
    ASSERT_TRUE(W.WaitUntil([&] { return !W.BoxOpen(); })) << "the box stayed open";
}

// Ctrl+C on the open box puts it on the clipboard as plain text, where the system copies it;
// Enter then closes the box. The box handles its keys in order, so once it is gone the copy,
// if any, is on the clipboard.
void ExpectTheBoxCopiedAndCloseIt(TWindowDriver& W, std::string_view Message)
{
    W.SetClipboardText("");
    W.PressWithControl('C');
    ASSERT_NO_FATAL_FAILURE(CloseTheBox(W));
    const std::string Copied = W.ClipboardText();
    if (!Copied.empty() || !W.Limits().BoxMayCopyNothing) {
        EXPECT_EQ(Copied, WindowRules::MessageBoxClipboardText(Title(W), std::string(Message), "OK",
                                                               std::string(W.LineEnd())));
    }
}

} // namespace

using ErrorBox = TWindowRow<TErrorCase>;

// The box blocks the window while it is open; once Enter closes it the lines written before it
// are still there, the focus is back on Ok, and the window runs the next command.
TEST_P(ErrorBox, ShowsTheMessageWithAFullStopKeepsTheLinesAndGivesTheFocusBack)
{
    const TErrorCase& Case = GetParam();
    const std::string LinesBefore = TextOfLines(Case.LinesBefore, W->LineEnd());
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L1", Case.First));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L2", Case.Second));
    ASSERT_TRUE(OkOpensTheBox(*W));
    const TBoxRead Box = W->ReadBox();
    EXPECT_EQ(Box.Caption, Title(*W));
    EXPECT_EQ(std::ranges::count(Box.Texts, Case.Message), 1) << testing::PrintToString(Box.Texts);
    EXPECT_EQ(Box.Buttons, std::vector<std::string>{"OK"});
    W->ExpectBoxShowsWhole(Case.Message);
    EXPECT_FALSE(W->TakesInput());
    EXPECT_EQ(W->Text("Memo1"), LinesBefore);

    ASSERT_NO_FATAL_FAILURE(ExpectTheBoxCopiedAndCloseIt(*W, Case.Message));
    EXPECT_TRUE(W->WaitUntil([&] { return W->FocusName() == "Button1"; })) << W->FocusName();
    EXPECT_TRUE(W->WaitUntil([&] { return W->TakesInput(); }));
    EXPECT_EQ(W->Text("Memo1"), LinesBefore);

    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L1", OkKeyFirst));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L2", OkKeySecond));
    W->ClickCentre("Button1");
    const std::string Lines = TextOfLines(OkKeyLines, W->LineEnd());
    EXPECT_TRUE(W->WaitUntil([&] { return W->Text("Memo1") == Lines; })) << W->Text("Memo1");
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorBox, testing::ValuesIn(ErrorCases), RowNameOf<TErrorCase>);

using ErrorBoxWholeMessage = TWindowRow<TWholeMessageCase>;

// Whatever its length or content, the message is shown whole in a box within the desktop.
TEST_P(ErrorBoxWholeMessage, ShowsTheWholeMessageWithinTheScreen)
{
    const TWholeMessageCase& Case = GetParam();
    const TWindowLimits Limits = W->Limits();
    if (Limits.FieldTextEndsAtNul && Case.Field.find('\0') != std::string::npos)
        GTEST_SKIP() << "a field's text ends at its first NUL here: no user can give it one";
    W->SetText("L1", Case.Field);
    W->SetText("L2", "1");
    EXPECT_TRUE(W->WaitUntil([&] { return W->Text("L1") == Case.Field; })) << W->Text("L1");
    const std::string Message = NotANumberMessage(Case.Field);
    ASSERT_TRUE(OkOpensTheBox(*W));
    const TBoxRead Box = W->ReadBox();
    EXPECT_EQ(std::ranges::count(Box.Texts, Message), 1) << testing::PrintToString(Box.Texts);
    if (!Limits.BoxMayOutgrowTheScreen) {
        const TRect Desktop = W->Desktop();
        EXPECT_GE(Box.Frame.Left, Desktop.Left);
        EXPECT_GE(Box.Frame.Top, Desktop.Top);
        EXPECT_LE(Box.Frame.Left + Box.Frame.Width, Desktop.Left + Desktop.Width);
        EXPECT_LE(Box.Frame.Top + Box.Frame.Height, Desktop.Top + Desktop.Height);
    }
    W->ExpectBoxShowsWhole(Message);
    ASSERT_NO_FATAL_FAILURE(CloseTheBox(*W));
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorBoxWholeMessage, testing::ValuesIn(WholeMessageCases),
                         RowNameOf<TWholeMessageCase>);
