#include "factorline.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

// Writes the decimal digits of V at Out and returns their end.
char* WriteDigits(char* Out, std::uint32_t V)
{
    char Reversed[10];
    std::size_t Length = 0;
    do {
        Reversed[Length++] = static_cast<char>('0' + V % 10);
        V /= 10;
    } while (V != 0);
    return std::reverse_copy(Reversed, Reversed + Length, Out);
}

} // namespace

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
    // exponents below 32).
    std::array<char, 5 + 9 * 14> Part;
    char* Out = Part.data();
    if (V < 0)
        Out = std::copy_n("-1^1 ", 5, Out);
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Factors[static_cast<std::size_t>(K)];
        Out = WriteDigits(Out, static_cast<std::uint32_t>(F.Prime));
        *Out++ = '^';
        Out = WriteDigits(Out, static_cast<std::uint32_t>(F.Exponent));
        *Out++ = ' ';
    }
    Line.assign(Text);
    Line += " = ";
    Line.append(Part.data(), Out);
    return Count;
}
