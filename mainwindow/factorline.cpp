#include "factorline.h"

#include <algorithm>
#include <array>

void FactorLine(const std::string& Text, TFactoredNumber& Number, std::string& Line)
{
    Number.Value = StrToInt(Text);
    Number.Count = Factorize(Number.Value, Number.Factors);
    // The unit and at most 9 distinct primes, each "p^e " with room for WriteDecimal's longest.
    std::array<char, 5 + 9 * (2 * MaxDecimalLength + 2)> Part;
    char* Out = Part.data();
    if (Number.Value < 0)
        Out = std::copy_n("-1^1 ", 5, Out);
    for (int K = 0; K < Number.Count; ++K) {
        const TFactor& F = Number.Factors[static_cast<std::size_t>(K)];
        Out = WriteDecimal(Out, F.Prime);
        *Out++ = '^';
        // Nearly every exponent has one digit: a third of the line's time went to writing them.
        if (F.Exponent < 10)
            *Out++ = static_cast<char>('0' + F.Exponent);
        else
            Out = WriteDecimal(Out, F.Exponent);
        *Out++ = ' ';
    }
    Line.assign(Text);
    Line += " = ";
    Line.append(Part.data(), Out);
}
