// Fuzzing of the whole Ok command. The input is the option as its first byte minus '0' (so "3"
// is NOD and NOK, and any other byte some other option), then the first text, a line feed and
// the second text. Every line is checked against an independent reading of the texts: factor
// lines by unique factorisation with primes by the reference trial division, NOD and NOK by
// Euclid in 64 bits, and the conversion error by the separate reading of what a valid integer
// is (referenceinteger.h).

#include "fuzzcheck.h"
#include "okcommand.h"
#include "reference.h"
#include "referenceinteger.h"
#include "sysutils.h"

#include <cstddef>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// |V| in 64 bits, kept apart from number.h's Magnitude on purpose: the check reads the numbers
// without the code under test.
std::uint64_t ReferenceMagnitude(std::int32_t V)
{
    return V < 0 ? static_cast<std::uint64_t>(-std::int64_t{V}) : static_cast<std::uint64_t>(V);
}

// Takes a decimal number without sign or leading zero off the front of Rest.
std::uint64_t TakeNumber(std::string_view& Rest)
{
    std::size_t Length = 0;
    while (Length < Rest.size() && Length < 11 && Rest[Length] >= '0' && Rest[Length] <= '9')
        ++Length;
    FuzzCheck(Length > 0 && Rest[0] != '0', "factor line has a malformed number");
    std::uint64_t Value = 0;
    for (char C : Rest.substr(0, Length))
        Value = Value * 10 + static_cast<std::uint64_t>(C - '0');
    Rest.remove_prefix(Length);
    return Value;
}

void TakeChar(std::string_view& Rest, char C)
{
    FuzzCheck(!Rest.empty() && Rest[0] == C, "factor line lacks a '^' or a blank");
    Rest.remove_prefix(1);
}

// "<text> = ", "-1^1 " for a negative V, then ascending primes "p^e " multiplying to |V|.
void CheckFactorLine(const std::string& Line, const std::string& Text, std::int32_t V)
{
    const std::string Head = Text + " = ";
    FuzzCheck(Line.compare(0, Head.size(), Head) == 0, "factor line does not start with the text");
    std::string_view Rest = std::string_view(Line).substr(Head.size());
    if (V < 0) {
        FuzzCheck(Rest.substr(0, 5) == "-1^1 ", "negative factor line lacks -1^1");
        Rest.remove_prefix(5);
    }
    const std::uint64_t N = ReferenceMagnitude(V);
    std::uint64_t Product = 1;
    std::uint64_t Previous = 1;
    while (!Rest.empty()) {
        const std::uint64_t Prime = TakeNumber(Rest);
        TakeChar(Rest, '^');
        const std::uint64_t Exponent = TakeNumber(Rest);
        TakeChar(Rest, ' ');
        FuzzCheck(Prime > Previous, "factor line primes are not ascending");
        FuzzCheck(Prime <= N && IsPrimeByTrialDivision(static_cast<std::uint32_t>(Prime)),
                  "factor line has a non-prime");
        for (std::uint64_t E = 0; E < Exponent; ++E) {
            Product *= Prime;
            FuzzCheck(Product <= N, "factor line multiplies to more than the number");
        }
        Previous = Prime;
    }
    FuzzCheck(Product == (N < 2 ? 1 : N), "factor line multiplies to less than the number");
}

std::vector<std::string> ResultLines(int Option, std::uint64_t A, std::uint64_t B)
{
    std::vector<std::string> Lines;
    if (Option == 1 || Option == 3)
        Lines.push_back("NOD=" + std::to_string(std::gcd(A, B)));
    if (Option == 2 || Option == 3)
        Lines.push_back("NOK=" + std::to_string(std::lcm(A, B)));
    return Lines;
}

void CheckNoMoreLines(const std::vector<std::string>& Got, std::size_t Next)
{
    FuzzCheck(Got.size() == Next, "lines appended after the conversion error");
}

struct Outcome
{
    std::vector<std::string> Lines;
    std::optional<std::string> Error; // the message of the conversion error, if one was raised
};

// OkCommand on a list holding a stale line, which it must clear.
Outcome Run(const std::string& Text1, const std::string& Text2, int Option)
{
    TStringList Lines;
    Lines.Add("a line left from before");
    std::optional<std::string> Error;
    try {
        OkCommand(Text1, Text2, Option, Lines);
    } catch (const EConvertError& E) {
        Error = E.Message();
    } catch (...) {
        FuzzCheck(false, "OkCommand raised something other than EConvertError");
    }
    return {Lines.Lines(), Error};
}

void Check(const std::string& Text1, const std::string& Text2, int Option)
{
    const auto [Got, Error] = Run(Text1, Text2, Option);
    std::size_t Next = 0;
    std::uint64_t Magnitudes[2] = {};
    for (const std::string* Text : {&Text1, &Text2}) {
        if (Text->empty())
            continue;
        const auto V = ReferenceInteger(*Text);
        if (!V) {
            FuzzCheck(Error == NotAnIntegerMessage(*Text), "invalid text not named in the error");
            return CheckNoMoreLines(Got, Next);
        }
        FuzzCheck(Next < Got.size(), "factor line missing");
        CheckFactorLine(Got[Next++], *Text, *V);
        Magnitudes[Text == &Text1 ? 0 : 1] = ReferenceMagnitude(*V);
    }
    if (Text1.empty() || Text2.empty()) {
        FuzzCheck(Error == NotAnIntegerMessage(""), "empty text not reported as ''");
        return CheckNoMoreLines(Got, Next);
    }
    FuzzCheck(!Error, "conversion error for two valid integers");
    const std::vector<std::string> Results = ResultLines(Option, Magnitudes[0], Magnitudes[1]);
    FuzzCheck(std::vector<std::string>(Got.begin() + static_cast<std::ptrdiff_t>(Next),
                                       Got.end()) == Results,
              "NOD or NOK lines wrong");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    if (Size == 0)
        return 0;
    const int Option = Data[0] - '0';
    const std::string_view Texts(reinterpret_cast<const char*>(Data + 1), Size - 1);
    const std::size_t Break = Texts.find('\n');
    const std::string Text1(Texts.substr(0, Break));
    const std::string Text2(Break == std::string_view::npos ? "" : Texts.substr(Break + 1));
    Check(Text1, Text2, Option);
    return 0;
}
