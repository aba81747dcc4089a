#include "literalfactorization.h"
#include "literalokcommand.h"
#include "okcommand.h"
#include "sysutils.h"

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <random>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

struct OkCase
{
    std::string Text1;
    std::string Text2;
    int ItemIndex;
    Lines Expected;
    std::optional<std::string> ErrorFor; // the text the conversion error names, if any
};

std::ostream& operator<<(std::ostream& Out, const OkCase& C)
{
    return Out << '"' << C.Text1 << "\" \"" << C.Text2 << "\" option " << C.ItemIndex;
}

// The lines the command leaves in a list that held a line of the previous command, and the
// message of the conversion error that ended it, if one did.
struct TOutcome
{
    Lines Written;
    std::optional<std::string> Error;
};

TOutcome OutcomeOf(const std::string& Text1, const std::string& Text2, int ItemIndex)
{
    TStringList Output;
    Output.Add("left over from the previous command");
    std::optional<std::string> Error;
    try {
        OkCommand(Text1, Text2, ItemIndex, Output);
    } catch (const EConvertError& E) {
        Error = E.Message();
    }
    return {Output.Lines(), Error};
}

class OkCommandTest : public testing::TestWithParam<OkCase>
{
};

TEST_P(OkCommandTest, AppendsLinesAndStopsAtTheFirstBadText)
{
    const OkCase& C = GetParam();
    const TOutcome Outcome = OutcomeOf(C.Text1, C.Text2, C.ItemIndex);
    EXPECT_EQ(Outcome.Written, C.Expected);
    if (C.ErrorFor)
        EXPECT_EQ(Outcome.Error, "'" + *C.ErrorFor + "' is not a valid integer value");
    else
        EXPECT_EQ(Outcome.Error, std::nullopt);
}

const std::string F12 = "12 = 2^2 3^1 ";
const std::string F18 = "18 = 2^1 3^2 ";

const OkCase Cases[] = {
    {"12", "18", 0, {F12, F18}, {}},
    {"12", "18", 1, {F12, F18, "NOD=6"}, {}},
    {"12", "18", 2, {F12, F18, "NOK=36"}, {}},
    {"12", "18", 3, {F12, F18, "NOD=6", "NOK=36"}, {}},
    {"12", "18", 4, {F12, F18}, {}},
    {"12", "18", -1, {F12, F18}, {}},
    {"13", "13", 3, {"13 = 13^1 ", "13 = 13^1 ", "NOD=13", "NOK=13"}, {}},
    {"4", "6", 3, {"4 = 2^2 ", "6 = 2^1 3^1 ", "NOD=2", "NOK=12"}, {}},
    {"1", "1", 3, {"1 = ", "1 = ", "NOD=1", "NOK=1"}, {}},
    {"1024", "2", 0, {"1024 = 2^10 ", "2 = 2^1 "}, {}},
    {" $0C", "8", 3, {" $0C = 2^2 3^1 ", "8 = 2^3 ", "NOD=4", "NOK=24"}, {}},
    {"+07", "14", 1, {"+07 = 7^1 ", "14 = 2^1 7^1 ", "NOD=7"}, {}},
    // An empty field fails only when both fields are read again, after the factor lines.
    {"", "12", 3, {F12}, ""},
    {"12", "", 0, {F12}, ""},
    {"", "", 3, {}, ""},
    {"abc", "12", 3, {}, "abc"},
    {"12", "abc", 3, {F12}, "abc"},
    {"12 ", "8", 3, {}, "12 "},
    {"- 12", "8", 3, {}, "- 12"},
    // Exact LCM beyond the Integer range.
    {"65536", "65536", 3, {"65536 = 2^16 ", "65536 = 2^16 ", "NOD=65536", "NOK=65536"}, {}},
    {"2147483647",
     "2147483646",
     2,
     {"2147483647 = 2147483647^1 ", "2147483646 = 2^1 3^2 7^1 11^1 31^1 151^1 331^1 ",
      "NOK=4611686011984936962"},
     {}},
    // GCD and LCM of magnitudes; zero has no factors.
    {"-12", "18", 3, {"-12 = -1^1 2^2 3^1 ", F18, "NOD=6", "NOK=36"}, {}},
    {"0", "12", 3, {"0 = ", F12, "NOD=12", "NOK=0"}, {}},
    {"-12", "0", 3, {"-12 = -1^1 2^2 3^1 ", "0 = ", "NOD=12", "NOK=0"}, {}},
    {"0", "0", 3, {"0 = ", "0 = ", "NOD=0", "NOK=0"}, {}},
    {"-1", "-1", 3, {"-1 = -1^1 ", "-1 = -1^1 ", "NOD=1", "NOK=1"}, {}},
    {"-2147483648",
     "-2147483648",
     3,
     {"-2147483648 = -1^1 2^31 ", "-2147483648 = -1^1 2^31 ", "NOD=2147483648", "NOK=2147483648"},
     {}},
    {"-$80000000",
     "-$FFFFFFFF",
     3,
     {"-$80000000 = -1^1 2^31 ", "-$FFFFFFFF = ", "NOD=1", "NOK=2147483648"},
     {}},
    {"2147302777",
     "2147302777",
     3,
     {"2147302777 = 46327^1 46351^1 ", "2147302777 = 46327^1 46351^1 ", "NOD=2147302777",
      "NOK=2147302777"},
     {}},
    // Shared primes found by walking both tables: the last prime alone, the smaller exponent
    // from either side, the second number's primes all below the first's.
    {"46", "69", 3, {"46 = 2^1 23^1 ", "69 = 3^1 23^1 ", "NOD=23", "NOK=138"}, {}},
    {"8", "12", 3, {"8 = 2^3 ", F12, "NOD=4", "NOK=24"}, {}},
    {"35", "6", 3, {"35 = 5^1 7^1 ", "6 = 2^1 3^1 ", "NOD=1", "NOK=210"}, {}},
    {"3072", "1024", 3, {"3072 = 2^10 3^1 ", "1024 = 2^10 ", "NOD=1024", "NOK=3072"}, {}},
    // Nine primes, the most a 32-bit number has, with the unit in front.
    {"223092870",
     "-223092870",
     3,
     {"223092870 = 2^1 3^1 5^1 7^1 11^1 13^1 17^1 19^1 23^1 ",
      "-223092870 = -1^1 2^1 3^1 5^1 7^1 11^1 13^1 17^1 19^1 23^1 ", "NOD=223092870",
      "NOK=223092870"},
     {}},
    // A line far longer than its number, from the blanks before it.
    {std::string(100, ' ') + "12", "1", 0, {std::string(100, ' ') + "12 = 2^2 3^1 ", "1 = "}, {}},
    // Texts of 128 characters have their lines built in the command's own buffer, longer ones
    // in a string: both sides of that edge, the longest factor part, a bad long text.
    {std::string(126, ' ') + "12",
     std::string(127, '0') + "8",
     3,
     {std::string(126, ' ') + "12 = 2^2 3^1 ", std::string(127, '0') + "8 = 2^3 ", "NOD=4",
      "NOK=24"},
     {}},
    {std::string(127, ' ') + "12",
     "-" + std::string(128, '0') + "223092870",
     3,
     {std::string(127, ' ') + "12 = 2^2 3^1 ",
      "-" + std::string(128, '0') + "223092870 = -1^1 2^1 3^1 5^1 7^1 11^1 13^1 17^1 19^1 23^1 ",
      "NOD=6", "NOK=446185740"},
     {}},
    {"12", std::string(200, '0') + "x", 3, {F12}, std::string(200, '0') + "x"},
    {std::string(300, ' ') + "-12", "", 3, {std::string(300, ' ') + "-12 = -1^1 2^2 3^1 "}, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, OkCommandTest, testing::ValuesIn(Cases));

// The first line the Ok command writes for Text: its factor line.
std::string FirstLineFor(const std::string& Text)
{
    TStringList Output;
    OkCommand(Text, "1", roNothing, Output);
    return Output.Lines().at(0);
}

TEST(OkCommandFactorLines, SameAsTheLiteralAlgorithmUpTo3000)
{
    for (std::int32_t N = 1; N <= 3000; ++N) {
        const std::string Text = std::to_string(N);
        ASSERT_EQ(FirstLineFor(Text), Text + " = " + LiteralFactorText(N));
    }
}

// Every pair of these texts, under every option, gives the lines and the error of the steps
// written out one for one: a text that is read once must fail where a second reading would,
// and the GCD from the two tables must be that of the sorted concatenation.
TEST(OkCommandSteps, SameLinesAndErrorAsTheLiteralStepsOnEveryPairOfTexts)
{
    const std::string Texts[] = {
        "", "abc", "12 ", " 12", "0", "-0", "1", "-1", "12", "18", "-18", "46", "69", "$0C",
        "-$80000000", "1024", "3072", "223092870", "2147483647", "-2147483648", "2147483646",
        "2147302777", "65536", "2147483648",
        // Texts of seven to seventeen characters: their last digits are read as one word.
        "1234567", "-1234567", "+00000987654321", "  -0000000123456", "00000002147483647",
        "  -000000012345x"};
    for (const std::string& Text1 : Texts) {
        for (const std::string& Text2 : Texts) {
            for (const int ItemIndex : {-1, 0, 1, 2, 3, 4}) {
                const TOutcome Outcome = OutcomeOf(Text1, Text2, ItemIndex);
                const TLiteralOutcome Literal = LiteralOkCommand(Text1, Text2, ItemIndex);
                ASSERT_EQ(Outcome.Written, Literal.Lines)
                    << '"' << Text1 << "\" \"" << Text2 << "\" option " << ItemIndex;
                ASSERT_EQ(Outcome.Error, Literal.Error)
                    << '"' << Text1 << "\" \"" << Text2 << "\" option " << ItemIndex;
            }
        }
    }
}

// A list on screen shows its lines only at EndUpdate: it must come, once, after the last line,
// also when a conversion error ends the command.
class TRecordedLines : public TStrings
{
public:
    void Clear() override { Calls.push_back("Clear"); }
    void Add(const std::string& S) override { Calls.push_back("Add " + S); }
    void BeginUpdate() override { Calls.push_back("BeginUpdate"); }
    void EndUpdate() override { Calls.push_back("EndUpdate"); }
    std::vector<std::string> Calls;
};

TEST(OkCommandUpdate, OneUpdateAroundAllChangesAlsoWhenAConversionFails)
{
    TRecordedLines Done;
    OkCommand("12", "18", roNod, Done);
    EXPECT_EQ(Done.Calls, (Lines{"BeginUpdate", "Clear", "Add " + F12, "Add " + F18, "Add NOD=6",
                                 "EndUpdate"}));
    TRecordedLines Failed;
    EXPECT_THROW(OkCommand("12", "abc", roNod, Failed), EConvertError);
    EXPECT_EQ(Failed.Calls, (Lines{"BeginUpdate", "Clear", "Add " + F12, "EndUpdate"}));
}

// The in-memory list refills the buffers of the lines it emptied: longer, shorter and more
// lines than before, and fewer, each read back whole and nothing of the old ones left.
TEST(StringListRefill, HoldsExactlyTheNewLinesAfterEachClear)
{
    const std::vector<std::vector<std::string>> Fills = {
        {"12 = 2^2 3^1 ", "18 = 2^1 3^2 ", "NOD=6"},
        {"1 = ", std::string(300, '7') + " = ..."},
        {},
        {"a", "bb", "ccc", "dddd"},
        {"x"},
    };
    TStringList List;
    for (const auto& Fill : Fills) {
        List.Clear();
        for (const auto& Line : Fill)
            List.AddLine(Line);
        EXPECT_EQ(List.Lines(), Fill);
    }
}

TEST(OkCommandResults, GcdAndLcmMatchTheStandardLibraryOnRandomPairs)
{
    std::mt19937 Random(2212);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    for (int I = 0; I < 5000; ++I) {
        // Every fourth pair shares a random factor so that GCDs above 1 are common.
        const std::int32_t Shared = (I % 4 == 0) ? (Any(Random) & 0xFFFF) | 1 : 1;
        const std::int64_t A = Any(Random) / Shared * Shared;
        const std::int64_t B = Any(Random) / Shared * Shared;
        TStringList Output;
        OkCommand(std::to_string(A), std::to_string(B), roNodAndNok, Output);
        ASSERT_EQ(Output.Lines().size(), 4u);
        EXPECT_EQ(Output.Lines()[2], "NOD=" + std::to_string(std::gcd(A, B))) << A << ' ' << B;
        EXPECT_EQ(Output.Lines()[3], "NOK=" + std::to_string(std::lcm(A, B))) << A << ' ' << B;
    }
}

} // namespace
