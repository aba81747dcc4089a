#include "okcommand.h"

#include "factorline.h"
#include "number.h"
#include "sysutils.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The value of a non-empty text, after its factor line is added.
std::optional<Integer> AppendFactorLine(const std::string& Text, TFactorTable& Factors, int& Count,
                                        std::string& Line, TStrings& Lines)
{
    if (Text.empty())
        return std::nullopt;
    const Integer V = StrToInt(Text);
    Count = FactorLine(Text, V, Factors, Line);
    Lines.Add(Line);
    return V;
}

// The product of the shared primes, each to its smaller exponent: a walk along both ascending
// factor lists. A power of 2^31 wraps to -2^31 in IntPow; its magnitude is exact.
std::int64_t SharedPrimePowers(const TFactorTable& Factors1, int Count1,
                               const TFactorTable& Factors2, int Count2)
{
    std::int64_t Nod = 1;
    for (std::size_t I = 0, J = 0;
         I < static_cast<std::size_t>(Count1) && J < static_cast<std::size_t>(Count2);) {
        const TFactor& A = Factors1[I];
        const TFactor& B = Factors2[J];
        if (A.Prime == B.Prime)
            Nod *= Magnitude(IntPow(A.Prime, std::min(A.Exponent, B.Exponent)));
        I += A.Prime <= B.Prime ? 1 : 0;
        J += B.Prime <= A.Prime ? 1 : 0;
    }
    return Nod;
}

void AppendResult(const char* Name, std::int64_t Value, std::string& Line, TStrings& Lines)
{
    Line.assign(Name);
    AppendDecimal(Line, Value);
    Lines.Add(Line);
}

} // namespace

void OkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex, TStrings& Lines)
{
    TFactorTable Factors1;
    TFactorTable Factors2;
    int Count1 = 0;
    int Count2 = 0;
    std::string Line;
    Line.reserve(64);

    Lines.Clear();
    const auto Value1 = AppendFactorLine(Text1, Factors1, Count1, Line, Lines);
    const auto Value2 = AppendFactorLine(Text2, Factors2, Count2, Line, Lines);
    std::int64_t Nod = SharedPrimePowers(Factors1, Count1, Factors2, Count2);

    // An empty text is read only now, after the factor lines, and raises here.
    const Integer V1 = Value1 ? *Value1 : StrToInt(Text1);
    const Integer V2 = Value2 ? *Value2 : StrToInt(Text2);
    // gcd(0, n) = |n| and lcm(0, n) = 0; otherwise |V1| * |V2| / gcd fits in 62 bits.
    if (V1 == 0 || V2 == 0)
        Nod = std::int64_t{Magnitude(V1)} + Magnitude(V2);
    const std::int64_t Nok = Nod == 0 ? 0 : std::int64_t{Magnitude(V1)} * Magnitude(V2) / Nod;
    if (ItemIndex == roNod || ItemIndex == roNodAndNok)
        AppendResult("NOD=", Nod, Line, Lines);
    if (ItemIndex == roNok || ItemIndex == roNodAndNok)
        AppendResult("NOK=", Nok, Line, Lines);
}
