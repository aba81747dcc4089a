#include "okcommand.h"

#include "factorline.h"
#include "number.h"
#include "sysutils.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

void AppendFactorLine(const std::string& Text, TFactorTable& Factors, int& Count, std::string& Line,
                      TStrings& Lines)
{
    Count = FactorLine(Text, StrToInt(Text), Factors, Line);
    Lines.Add(Line);
}

int Merge(const TFactorTable& Factors1, int Count1, const TFactorTable& Factors2, int Count2,
          TFactorTable& Merged)
{
    const auto Tail = std::copy_n(Factors1.begin(), Count1, Merged.begin());
    std::copy_n(Factors2.begin(), Count2, Tail);
    return Count1 + Count2;
}

// Stable: equal primes keep their order, the first number's before the second's, so that a
// shared prime stands as a pair, side by side. At most 18 entries.
void BubbleSortByPrime(TFactorTable& Merged, int N)
{
    for (int Pass = 0; Pass < N - 1; ++Pass) {
        for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
            if (Merged[K + 1].Prime < Merged[K].Prime)
                std::swap(Merged[K], Merged[K + 1]);
        }
    }
}

// A prime of both numbers stands twice, side by side, in the sorted table; the GCD takes it to
// the smaller exponent. A power of 2^31 wraps to -2^31 in IntPow; its magnitude is exact.
std::int64_t SharedPrimePowers(const TFactorTable& Merged, int N)
{
    std::int64_t Nod = 1;
    for (std::size_t K = 0; K + 1 < static_cast<std::size_t>(N); ++K) {
        if (Merged[K].Prime == Merged[K + 1].Prime)
            Nod *= Magnitude(
                IntPow(Merged[K].Prime, std::min(Merged[K].Exponent, Merged[K + 1].Exponent)));
    }
    return Nod;
}

void AppendResult(const char* Name, std::int64_t Value, std::string& Line, TStrings& Lines)
{
    char Digits[MaxDecimalLength];
    Line.assign(Name);
    Line.append(Digits, WriteDecimal(Digits, Value));
    Lines.Add(Line);
}

} // namespace

// The steps stay in this order because they decide what the user sees when a text is wrong:
// each text that is not empty is read and its factor line added at once, so an invalid second
// text raises with the first text's line standing; the merged, sorted table gives the GCD; and
// only then are both texts read again, so an empty field raises after the other field's line.
// Reading both texts once at the start would raise before any line; taking the GCD from the
// values read for the factor lines would never raise for an empty field.
void OkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex, TStrings& Lines)
{
    TFactorTable Factors1;
    TFactorTable Factors2;
    TFactorTable Merged;
    int Count1 = 0;
    int Count2 = 0;
    std::string Line;
    Line.reserve(64);

    Lines.Clear();
    if (!Text1.empty())
        AppendFactorLine(Text1, Factors1, Count1, Line, Lines);
    if (!Text2.empty())
        AppendFactorLine(Text2, Factors2, Count2, Line, Lines);

    const int N = Merge(Factors1, Count1, Factors2, Count2, Merged);
    BubbleSortByPrime(Merged, N);
    std::int64_t Nod = SharedPrimePowers(Merged, N);

    // Both texts are read again: an empty one raises here, after the factor lines.
    const Integer V1 = StrToInt(Text1);
    const Integer V2 = StrToInt(Text2);
    // gcd(0, n) = |n| and lcm(0, n) = 0; otherwise |V1| * |V2| / gcd fits in 62 bits.
    if (V1 == 0 || V2 == 0)
        Nod = std::int64_t{Magnitude(V1)} + Magnitude(V2);
    const std::int64_t Nok = Nod == 0 ? 0 : std::int64_t{Magnitude(V1)} * Magnitude(V2) / Nod;
    if (ItemIndex == roNod || ItemIndex == roNodAndNok)
        AppendResult("NOD=", Nod, Line, Lines);
    if (ItemIndex == roNok || ItemIndex == roNodAndNok)
        AppendResult("NOK=", Nok, Line, Lines);
}
