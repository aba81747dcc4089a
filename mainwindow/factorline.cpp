#include "factorline.h"

#include <algorithm>
#include <array>

int FactorLine(std::string_view Text, Integer V, TFactorTable& Factors, std::string& Line)
{
    const int Count = Factorize(V, Factors);
    // The unit and at most 9 distinct primes, each "p^e " with room for WriteDecimal's longest.
    std::array<char, 5 + 9 * (2 * MaxDecimalLength + 2)> Part;
    char* Out = Part.data();
    if (V < 0)
        Out = std::copy_n("-1^1 ", 5, Out);
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Factors[static_cast<std::size_t>(K)];
        Out = WriteDecimal(Out, F.Prime);
        *Out++ = '^';
        Out = WriteDecimal(Out, F.Exponent);
        *Out++ = ' ';
    }
    Line.assign(Text);
    Line += " = ";
    Line.append(Part.data(), Out);
    return Count;
}
