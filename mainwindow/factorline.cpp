#include "factorline.h"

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
    Line.assign(Text);
    Line += " = ";
    if (V < 0)
        Line += "-1^1 ";
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Factors[static_cast<std::size_t>(K)];
        AppendDecimal(Line, F.Prime);
        Line += '^';
        AppendDecimal(Line, F.Exponent);
        Line += ' ';
    }
    return Count;
}
