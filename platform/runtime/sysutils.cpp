#include "sysutils.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace {

constexpr std::uint64_t IntegerMagnitudeLimit = 2147483648u; // |-2147483648|

[[noreturn]] void RaiseNotAnInteger(const std::string& S)
{
    throw EConvertError("'" + S + "' is not a valid integer value");
}

bool IsDecimalDigit(char C)
{
    return C >= '0' && C <= '9';
}

std::optional<unsigned> HexDigitValue(char C)
{
    if (IsDecimalDigit(C))
        return static_cast<unsigned>(C - '0');
    if (C >= 'a' && C <= 'f')
        return static_cast<unsigned>(C - 'a' + 10);
    if (C >= 'A' && C <= 'F')
        return static_cast<unsigned>(C - 'A' + 10);
    return std::nullopt;
}

// Digits only, checked against the Integer range with the sign applied.
std::optional<Integer> ParseDecimal(std::string_view Digits, bool Negative)
{
    if (Digits.empty())
        return std::nullopt;
    std::uint64_t Magnitude = 0;
    for (char C : Digits) {
        if (!IsDecimalDigit(C))
            return std::nullopt;
        Magnitude = Magnitude * 10 + static_cast<unsigned>(C - '0');
        if (Magnitude > IntegerMagnitudeLimit)
            return std::nullopt;
    }
    if (!Negative && Magnitude == IntegerMagnitudeLimit)
        return std::nullopt;
    const auto Value = static_cast<std::int64_t>(Magnitude);
    return static_cast<Integer>(Negative ? -Value : Value);
}

// Up to 8 significant digits form a 32-bit pattern; "-" negates it modulo 2^32.
std::optional<Integer> ParseHex(std::string_view Digits, bool Negative)
{
    if (Digits.empty())
        return std::nullopt;
    std::uint32_t Pattern = 0;
    int Significant = 0;
    for (char C : Digits) {
        const auto Digit = HexDigitValue(C);
        if (!Digit)
            return std::nullopt;
        if (Pattern != 0 || *Digit != 0)
            ++Significant;
        if (Significant > 8)
            return std::nullopt;
        Pattern = Pattern << 4 | *Digit;
    }
    if (Negative)
        Pattern = 0u - Pattern;
    return static_cast<Integer>(Pattern);
}

bool IsHexPrefixLetter(char C)
{
    return C == 'x' || C == 'X';
}

std::optional<Integer> ParseUnsignedBody(std::string_view Body, bool Negative)
{
    if (!Body.empty() && (Body[0] == '$' || IsHexPrefixLetter(Body[0])))
        return ParseHex(Body.substr(1), Negative);
    if (Body.size() >= 2 && Body[0] == '0' && IsHexPrefixLetter(Body[1]))
        return ParseHex(Body.substr(2), Negative);
    return ParseDecimal(Body, Negative);
}

} // namespace

Integer StrToInt(const std::string& S)
{
    std::string_view Rest(S);
    Rest.remove_prefix(std::min(Rest.find_first_not_of(' '), Rest.size()));
    bool Negative = false;
    if (!Rest.empty() && (Rest[0] == '+' || Rest[0] == '-')) {
        Negative = Rest[0] == '-';
        Rest.remove_prefix(1);
    }
    const auto Value = ParseUnsignedBody(Rest, Negative);
    if (!Value)
        RaiseNotAnInteger(S);
    return *Value;
}

char* WriteDecimal(char* Out, std::int64_t Value)
{
    return std::to_chars(Out, Out + MaxDecimalLength, Value).ptr;
}

std::string IntToStr(std::int64_t Value)
{
    char Digits[MaxDecimalLength];
    return std::string(Digits, WriteDecimal(Digits, Value));
}
