#include "factorline.h"

#include <algorithm>
#include <charconv>

void AppendDecimal(std::string& Line, std::int64_t Value)
{
    char Digits[20];
    const auto End = std::to_chars(Digits, Digits + sizeof Digits, Value).ptr;
    Line.append(Digits, End);
}

std::uint32_t Magnitude(Integer V)
{
    return V < 0 ? 0u - static_cast<std::uint32_t>(V) : static_cast<std::uint32_t>(V);
}

int FactorLine(std::string_view Text, Integer V, TFactorTable& Factors, std::string& Line)
{
    const int Count = Factorize(Magnitude(V), Factors);
    // The unit and at most 9 distinct primes, each "p^e " in at most 14 characters (10 digits,
    // exponents below 32): the room is made once and the digits written straight into it.
    constexpr std::size_t MaxFactorsLength = 5 + 9 * 14;
    Line.assign(Text);
    Line += " = ";
    const std::size_t Head = Line.size();
    Line.resize(Head + MaxFactorsLength);
    char* Out = Line.data() + Head;
    char* const End = Line.data() + Line.size();
    if (V < 0)
        Out = std::copy_n("-1^1 ", 5, Out);
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Factors[static_cast<std::size_t>(K)];
        Out = std::to_chars(Out, End, F.Prime).ptr;
        *Out++ = '^';
        Out = std::to_chars(Out, End, F.Exponent).ptr;
        *Out++ = ' ';
    }
    Line.resize(static_cast<std::size_t>(Out - Line.data()));
    return Count;
}
