#include "okcommand.h"

#include "number.h"
#include "sysutils.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

std::uint32_t Magnitude(Integer V)
{
    return V < 0 ? 0u - static_cast<std::uint32_t>(V) : static_cast<std::uint32_t>(V);
}

// "p^e " for every factor; a negative number starts with the unit "-1^1 ".
std::string FactorText(Integer V, const TFactorTable& Factors, int Count)
{
    std::string Text = V < 0 ? "-1^1 " : "";
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Factors[static_cast<std::size_t>(K)];
        Text += IntToStr(F.Prime) + "^" + IntToStr(F.Exponent) + " ";
    }
    return Text;
}

void AppendFactorLine(const std::string& Text, TFactorTable& Factors, int& Count, TStrings& Lines)
{
    const Integer V = StrToInt(Text);
    Count = Factorize(Magnitude(V), Factors);
    Lines.Add(Text + " = " + FactorText(V, Factors, Count));
}

int Merge(const TFactorTable& Factors1, int Count1, const TFactorTable& Factors2, int Count2,
          TFactorTable& Merged)
{
    const auto Tail = std::copy_n(Factors1.begin(), Count1, Merged.begin());
    std::copy_n(Factors2.begin(), Count2, Tail);
    return Count1 + Count2;
}

// Stable: equal primes keep their order.
void BubbleSortByPrime(TFactorTable& Merged, int N)
{
    for (int Pass = 0; Pass < N - 1; ++Pass) {
        for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
            if (Merged[K + 1].Prime < Merged[K].Prime)
                std::swap(Merged[K], Merged[K + 1]);
        }
    }
}

// A prime of both numbers stands twice, side by side, in the sorted table.
std::int64_t SharedPrimePowers(const TFactorTable& Merged, int N)
{
    std::int64_t Nod = 1;
    for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
        if (Merged[K].Prime == Merged[K + 1].Prime) {
            const Integer Power =
                IntPow(Merged[K].Prime, std::min(Merged[K].Exponent, Merged[K + 1].Exponent));
            Nod *= Magnitude(Power); // a power of 2^31 wraps to -2^31: its magnitude is exact
        }
    }
    return Nod;
}

void AppendResults(int ItemIndex, std::int64_t Nod, std::int64_t Nok, TStrings& Lines)
{
    if (ItemIndex == roNod || ItemIndex == roNodAndNok)
        Lines.Add("NOD=" + IntToStr(Nod));
    if (ItemIndex == roNok || ItemIndex == roNodAndNok)
        Lines.Add("NOK=" + IntToStr(Nok));
}

} // namespace

void OkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex, TStrings& Lines)
{
    TFactorTable Factors1{};
    TFactorTable Factors2{};
    TFactorTable Merged{};
    int Count1 = 0;
    int Count2 = 0;

    Lines.Clear();
    if (!Text1.empty())
        AppendFactorLine(Text1, Factors1, Count1, Lines);
    if (!Text2.empty())
        AppendFactorLine(Text2, Factors2, Count2, Lines);

    const int N = Merge(Factors1, Count1, Factors2, Count2, Merged);
    BubbleSortByPrime(Merged, N);
    std::int64_t Nod = SharedPrimePowers(Merged, N);

    const Integer V1 = StrToInt(Text1);
    const Integer V2 = StrToInt(Text2);
    // gcd(0, n) = |n| and lcm(0, n) = 0; otherwise |V1| * |V2| / gcd fits in 62 bits.
    if (V1 == 0 || V2 == 0)
        Nod = std::int64_t{Magnitude(V1)} + Magnitude(V2);
    const std::int64_t Nok = Nod == 0 ? 0 : std::int64_t{Magnitude(V1)} * Magnitude(V2) / Nod;
    AppendResults(ItemIndex, Nod, Nok, Lines);
}
