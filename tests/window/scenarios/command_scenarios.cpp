// The Ok command as the user runs it: the keys that run it and those that do not, the lines the
// typed numbers give, and the result list that is copied but takes no typing.

#include "scenario.h"

using namespace WindowCases;

namespace {

std::string ListOf(const TWindowDriver& W)
{
    return W.Text("Memo1");
}

} // namespace

using Keys = TWindowRow<TKeyCase>;

TEST_P(Keys, OnlyEnterAndSpaceOnOkRunTheCommand)
{
    const TKeyCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L1", OkKeyFirst));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L2", OkKeySecond));
    ASSERT_NO_FATAL_FAILURE(TabTo(*W, Case.Focus));
    W->Press(Case.Key);
    if (Case.Runs) {
        const std::string Lines = TextOfLines(OkKeyLines, W->LineEnd());
        EXPECT_TRUE(W->WaitUntil([&] { return ListOf(*W) == Lines; })) << ListOf(*W);
    } else {
        W->AfterEarlierInput();
        EXPECT_EQ(ListOf(*W), "");
        EXPECT_TRUE(W->Visible());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Keys, testing::ValuesIn(KeyCases), RowNameOf<TKeyCase>);

using Results = TWindowRow<TResultCase>;

// Each Ok writes the lines afresh; the fields and the option keep what the user gave them.
TEST_P(Results, OkGivesTheLinesEachEndingInALineBreak)
{
    const TResultCase& Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L1", Case.First));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L2", Case.Second));
    ASSERT_NO_FATAL_FAILURE(ClickOption(*W, Case.Option));
    const std::string Lines = TextOfLines(Case.Lines, W->LineEnd());
    W->ClickCentre("Button1");
    EXPECT_TRUE(W->WaitUntil([&] { return ListOf(*W) == Lines; })) << ListOf(*W);
    W->ClickCentre("Button1");
    W->AfterEarlierInput();
    EXPECT_EQ(ListOf(*W), Lines);
    EXPECT_EQ(W->Text("L1"), Case.First);
    EXPECT_EQ(W->Text("L2"), Case.Second);
    EXPECT_EQ(W->SelectedOption(), Case.Option);
}

INSTANTIATE_TEST_SUITE_P(Table, Results, testing::ValuesIn(ResultCases), RowNameOf<TResultCase>);

using ResultList = TWindowScenario;

// Typing, pasting, deleting and cutting change nothing; Ctrl+A and Ctrl+C copy every line.
TEST_F(ResultList, IsCopiedWholeButTakesNoTyping)
{
    const TResultCase& Case = ResultCases.front();
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L1", Case.First));
    ASSERT_NO_FATAL_FAILURE(TypeInto(*W, "L2", Case.Second));
    ASSERT_NO_FATAL_FAILURE(ClickOption(*W, Case.Option));
    W->ClickCentre("Button1");
    const std::string Lines = TextOfLines(Case.Lines, W->LineEnd());
    ASSERT_TRUE(W->WaitUntil([&] { return ListOf(*W) == Lines; })) << ListOf(*W);
    W->ClickCentre("Memo1");
    ASSERT_TRUE(W->WaitUntil([&] { return W->FocusName() == "Memo1"; })) << W->FocusName();

    W->SetClipboardText("99");
    W->Type("typed");
    for (const TKey Key : {TKey::Backspace, TKey::Delete, TKey::Enter})
        W->Press(Key);
    W->PressWithControl('V');
    W->PressWithControl('X');
    W->AfterEarlierInput();
    EXPECT_EQ(ListOf(*W), Lines);

    W->SetClipboardText("");
    W->PressWithControl('A');
    W->PressWithControl('C');
    EXPECT_TRUE(W->WaitUntil([&] { return W->ClipboardText() == Lines; })) << W->ClipboardText();
}
