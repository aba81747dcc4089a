/*
 * Carries out one Ok command step by step and returns its lines together with any conversion
 * error. Run writes straight into the outcome's vector, so lines added before an exception are
 * kept. An empty text gets no factor line and fails only when both texts are converted again.
 */
#include "literalokcommand.h"

#include "reference.h"
#include "sysutils.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

struct TEntry
{
    std::int64_t Prime;
    int Exponent;
};

using TTable = std::array<TEntry, 101>;

std::uint32_t MagnitudeOf(std::int32_t V)
{
    // Subtracting in unsigned arithmetic also works for INT32_MIN, where negating V would
    // overflow: it gives 2147483648.
    return V < 0 ? 0u - static_cast<std::uint32_t>(V) : static_cast<std::uint32_t>(V);
}

// The line for Text and the table of its primes; a negative number is written with the unit
// -1^1 first, 0 and 1 with no factors.
std::string FactorLineOf(const std::string& Text, std::int32_t V, TTable& Table, int& Count)
{
    std::string Line = Text + " = ";
    if (V < 0)
        Line += "-1^1 ";
    for (const TPrimePower& F : FactorByTrialDivision(MagnitudeOf(V))) {
        Table[static_cast<std::size_t>(Count++)] = {F.Prime, F.Exponent};
        Line += std::to_string(F.Prime) + "^" + std::to_string(F.Exponent) + " ";
    }
    return Line;
}

std::int64_t Power(std::int64_t Base, int Exp)
{
    std::int64_t Result = 1;
    for (int I = 0; I < Exp; ++I)
        Result *= Base;
    return Result;
}

void Run(const std::string& Text1, const std::string& Text2, int ItemIndex,
         std::vector<std::string>& Lines)
{
    TTable Factors1{};
    TTable Factors2{};
    TTable Merged{};
    int Count1 = 0;
    int Count2 = 0;
    Lines.clear();
    if (!Text1.empty())
        Lines.push_back(FactorLineOf(Text1, StrToInt(Text1), Factors1, Count1));
    if (!Text2.empty())
        Lines.push_back(FactorLineOf(Text2, StrToInt(Text2), Factors2, Count2));

    // A 32-bit magnitude has at most nine distinct primes, so N is at most 18 and fits the table.
    const int N = Count1 + Count2;
    std::copy_n(Factors1.begin(), Count1, Merged.begin());
    std::copy_n(Factors2.begin(), Count2, Merged.begin() + Count1);
    for (int Pass = 0; Pass < N - 1; ++Pass) {
        for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
            if (Merged[K + 1].Prime < Merged[K].Prime)
                std::swap(Merged[K], Merged[K + 1]);
        }
    }
    // Primes are distinct within one number, so equal neighbours come from different numbers. For
    // 12 and 18 the sorted table is 2^2 2^1 3^1 3^2, and the smaller exponents give 2 * 3 = 6.
    std::int64_t Nod = 1;
    for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
        if (Merged[K].Prime == Merged[K + 1].Prime)
            Nod *= Power(Merged[K].Prime, std::min(Merged[K].Exponent, Merged[K + 1].Exponent));
    }

    const std::int64_t V1 = MagnitudeOf(StrToInt(Text1));
    const std::int64_t V2 = MagnitudeOf(StrToInt(Text2));
    // Zero has no factors: gcd(0, n) = |n| and lcm(0, n) = 0.
    if (V1 == 0 || V2 == 0)
        Nod = V1 + V2;
    // Each magnitude is at most 2^31, so the product is at most 2^62 and fits in 64 bits.
    const std::int64_t Nok = Nod == 0 ? 0 : V1 * V2 / Nod;
    if (ItemIndex == 1 || ItemIndex == 3)
        Lines.push_back("NOD=" + std::to_string(Nod));
    if (ItemIndex == 2 || ItemIndex == 3)
        Lines.push_back("NOK=" + std::to_string(Nok));
}

} // namespace

TLiteralOutcome LiteralOkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex)
{
    TLiteralOutcome Outcome;
    try {
        Run(Text1, Text2, ItemIndex, Outcome.Lines);
    } catch (const EConvertError& E) {
        Outcome.Error = E.Message();
    }
    return Outcome;
}
