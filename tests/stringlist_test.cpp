#include "classes.h"
#include "okcommand.h"
#include "sysutils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

void Refill(TStringList& List, const Lines& New)
{
    List.Clear();
    for (const std::string& Line : New)
        List.Add(Line);
}

// Clear keeps the old lines' buffers for reuse: whatever was there before, longer, shorter,
// more or fewer lines, the list holds exactly the new ones.
TEST(TStringListRefill, HoldsExactlyTheNewLines)
{
    const std::string Long(100, 'x');
    const Lines Rounds[] = {
        {Long, "a", Long + "y"}, {"b"}, {}, {"c", Long, "d", "e", Long}, {"f", "g"}, {Long},
    };
    TStringList List;
    for (const Lines& New : Rounds) {
        Refill(List, New);
        EXPECT_EQ(List.Lines(), New);
    }
}

// One list through several commands, as the window's list goes: no line of an earlier command
// stands in a later one.
TEST(TStringListRefill, OkCommandsInTurnOnOneList)
{
    TStringList List;
    OkCommand("2147302777", "-2147483648", roNodAndNok, List);
    EXPECT_THROW(OkCommand("12", "", roNothing, List), EConvertError);
    EXPECT_EQ(List.Lines(), Lines{"12 = 2^2 3^1 "});
    OkCommand("7", "5", roNok, List);
    EXPECT_EQ(List.Lines(), (Lines{"7 = 7^1 ", "5 = 5^1 ", "NOK=35"}));
}

} // namespace
