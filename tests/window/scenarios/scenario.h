#pragma once

// What the window's behaviour scenarios share: a fresh window for every test and every row of a
// table, rows named after their cases, and the steps a user takes in several scenarios.

#include "windowdriver.h"
#include "windowlayout.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace WindowCases {
// A row of a case table in a failure's message: its name.
template <class TCase>
requires requires(const TCase& Case)
{
    std::string_view(Case.Name);
}
void PrintTo(const TCase& Case, std::ostream* Out)
{
    *Out << Case.Name;
}
} // namespace WindowCases

// A scenario on the window as a user finds it at start.
class TWindowScenario : public testing::Test
{
protected:
    void SetUp() override { W = StartWindow(); }

    std::unique_ptr<TWindowDriver> W;
};

// A scenario run for each row of a case table, each on a window of its own.
template <class TCase>
class TWindowRow : public TWindowScenario, public testing::WithParamInterface<TCase>
{
};

// A case's name as GoogleTest takes it: its letters and digits, the rest as single underscores.
std::string RowName(std::string_view CaseName);

template <class TCase> std::string RowNameOf(const testing::TestParamInfo<TCase>& Row)
{
    return RowName(Row.param.Name);
}

std::string OptionName(int Option);

// Replaces a field's text by typing: clicks it, selects all, types.
void TypeInto(TWindowDriver& W, std::string_view Field, std::string_view Text);

// Tab until the named control has the focus.
void TabTo(TWindowDriver& W, std::string_view Control);

// Clicks an option and waits until it is selected.
void ClickOption(TWindowDriver& W, int Option);

// The window's text height: that of a field's caption, which is sized to its text.
int TextHeightOf(const TWindowDriver& W);

// Every control, option cell and caption where the layout row of the window's text height puts
// it.
void ExpectTheLayoutOfItsTextHeight(const TWindowDriver& W);

// Both fields and the list empty, the first option selected and focused, the frame centred on
// the desktop.
void ExpectTheStartState(const TWindowDriver& W);
