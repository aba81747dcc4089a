#include "factorline.h"

#include <algorithm>
#include <array>

char* WriteFactorPart(const std::string& Text, TFactoredNumber& Number, char* Out)
{
    Number.Value = StrToInt(Text);
    Number.Count = Factorize(Number.Value, Number.Factors);
    // " = " and the unit are always written, the unit kept only for a negative value: a branch
    // on the sign of random numbers is mispredicted every other time.
    Out = std::copy_n(" = -1^1 ", 8, Out) - (Number.Value < 0 ? 0 : 5);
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
    return Out;
}

void FactorLine(const std::string& Text, TFactoredNumber& Number, std::string& Line)
{
    std::array<char, MaxFactorPartLength> Part;
    const char* const End = WriteFactorPart(Text, Number, Part.data());
    Line.assign(Text);
    Line.append(Part.data(), static_cast<std::size_t>(End - Part.data()));
}
