/*
 * Reads a text as a 32-bit integer in one pass from the left: blanks, one sign, an optional
 * hexadecimal prefix, then digits. The prefix picks the hexadecimal or decimal reader; both share
 * one digit loop working in 64 bits and apply the sign and their own range rule afterwards.
 */
#include "referenceinteger.h"

#include <initializer_list>

namespace {

constexpr std::int64_t TwoTo32 = std::int64_t{1} << 32;

int DigitValue(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    // Above either base, so the one test against Base rejects foreign characters and, in decimal,
    // the letters a to f.
    return 99;
}

std::string_view WithoutLeadingZeros(std::string_view Digits)
{
    while (!Digits.empty() && Digits.front() == '0')
        Digits.remove_prefix(1);
    return Digits;
}

// Digits of the base; nullopt for none, for a foreign character or beyond MaxSignificant.
std::optional<std::int64_t> DigitsValue(std::string_view Digits, int Base, int MaxSignificant)
{
    if (Digits.empty())
        return std::nullopt;
    for (char C : Digits) {
        if (DigitValue(C) >= Base)
            return std::nullopt;
    }
    // Zeros go only after the empty check, so "000" yields 0 rather than nullopt, and they do not
    // use up MaxSignificant.
    const std::string_view Significant = WithoutLeadingZeros(Digits);
    if (Significant.size() > static_cast<std::size_t>(MaxSignificant))
        return std::nullopt;
    std::int64_t Value = 0;
    for (char C : Significant)
        Value = Value * Base + DigitValue(C);
    return Value;
}

std::optional<std::int32_t> DecimalValue(std::string_view Digits, bool Negative)
{
    // Ten significant digits stay below 10^10, far inside 64 bits.
    const auto Magnitude = DigitsValue(Digits, 10, 10);
    if (!Magnitude)
        return std::nullopt;
    const std::int64_t Value = Negative ? -*Magnitude : *Magnitude;
    // Tested with the sign applied: "-2147483648" passes, "2147483648" does not.
    if (Value < INT32_MIN || Value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(Value);
}

std::optional<std::int32_t> HexValue(std::string_view Digits, bool Negative)
{
    const auto Pattern = DigitsValue(Digits, 16, 8);
    if (!Pattern)
        return std::nullopt;
    // Patterns from 2^31 up are negative: "$FFFFFFFF" gives 4294967295 - 2^32 = -1, and
    // "-$FFFFFFFF" gives 1.
    std::int64_t Value = *Pattern >= TwoTo32 / 2 ? *Pattern - TwoTo32 : *Pattern;
    if (Negative)
        Value = -Value;
    if (Value > INT32_MAX)
        Value -= TwoTo32; // only -(-2^31) gets here
    return static_cast<std::int32_t>(Value);
}

bool StartsWith(std::string_view S, std::string_view Prefix)
{
    return S.substr(0, Prefix.size()) == Prefix;
}

} // namespace

std::optional<std::int32_t> ReferenceInteger(std::string_view S)
{
    while (!S.empty() && S.front() == ' ')
        S.remove_prefix(1);
    const bool Negative = StartsWith(S, "-");
    // A second sign stays in S and fails as a digit.
    if (Negative || StartsWith(S, "+"))
        S.remove_prefix(1);
    for (std::string_view Prefix : {"0x", "0X", "$", "x", "X"}) {
        if (StartsWith(S, Prefix))
            return HexValue(S.substr(Prefix.size()), Negative);
    }
    return DecimalValue(S, Negative);
}
