#include "sysutils.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace {

constexpr std::uint64_t IntegerMagnitudeLimit = 2147483648u; // |-2147483648|

[[noreturn]] void RaiseNotAnInteger(const std::string& S)
{
    throw EConvertError("'" + S + "' is not a valid integer value");
}

// The value of a digit 0 to 9, or something above 9 for any other character.
unsigned DecimalDigitValue(char C)
{
    return static_cast<unsigned>(static_cast<unsigned char>(C)) - unsigned{'0'};
}

// The value of a hexadecimal digit, or something above 15 for any other character.
unsigned HexDigitValue(char C)
{
    const unsigned Decimal = DecimalDigitValue(C);
    if (Decimal <= 9)
        return Decimal;
    // 'a' to 'f' and 'A' to 'F' differ by one bit only.
    const unsigned Letter = (static_cast<unsigned char>(C) | 0x20u) - unsigned{'a'};
    return Letter <= 5 ? Letter + 10 : 16;
}

constexpr std::uint64_t EveryByte(std::uint8_t B)
{
    return 0x0101010101010101u * B;
}

// Eight characters, the first in the lowest byte, are all '0' to '9': each byte is 0x30 to 0x3F
// and stays so with 6 added (no byte carries into the next).
bool EightDecimalDigits(std::uint64_t Word)
{
    const std::uint64_t HighNibbles = EveryByte(0xF0);
    return (Word & HighNibbles) == EveryByte(0x30) &&
           ((Word + EveryByte(0x06)) & HighNibbles) == EveryByte(0x30);
}

// The value of eight decimal digits, the first in the lowest byte: neighbouring digits joined
// into pairs, pairs into fours and those into eight, three multiplications in all.
std::uint32_t EightDigitsValue(std::uint64_t Word)
{
    std::uint64_t V = Word - EveryByte('0');
    V = V * 10 + (V >> 8);
    constexpr std::uint64_t Pairs = 0x000000FF000000FFu;
    V = ((V & Pairs) * (100 + (1000000ull << 32)) + ((V >> 16 & Pairs) * (1 + (10000ull << 32)))) >>
        32;
    return static_cast<std::uint32_t>(V);
}

// Digits only, checked against the Integer range with the sign applied. The range is checked
// after every digit, or every eight, so that any number of leading zeros is read and no sum can
// wrap (a magnitude up to 2^31 times 10^8 fits 64 bits). Eight digits at a time where the bytes
// are read in that order: a number's digits in one step, its last one or two by the loop.
std::optional<Integer> ParseDecimal(const char* P, const char* End, bool Negative)
{
    if (P == End)
        return std::nullopt;
    std::uint64_t Magnitude = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t Word; End - P >= 8; P += 8) {
            std::memcpy(&Word, P, 8);
            if (!EightDecimalDigits(Word))
                break; // the loop below finds the character that is not a digit
            Magnitude = Magnitude * 100000000 + EightDigitsValue(Word);
            if (Magnitude > IntegerMagnitudeLimit)
                return std::nullopt;
        }
    }
    for (; P != End; ++P) {
        const unsigned Digit = DecimalDigitValue(*P);
        if (Digit > 9)
            return std::nullopt;
        Magnitude = Magnitude * 10 + Digit;
        if (Magnitude > IntegerMagnitudeLimit)
            return std::nullopt;
    }
    if (!Negative && Magnitude == IntegerMagnitudeLimit)
        return std::nullopt;
    const auto Value = static_cast<std::int64_t>(Magnitude);
    return static_cast<Integer>(Negative ? -Value : Value);
}

// Up to 8 significant digits form a 32-bit pattern; "-" negates it modulo 2^32.
std::optional<Integer> ParseHex(const char* P, const char* End, bool Negative)
{
    if (P == End)
        return std::nullopt;
    std::uint32_t Pattern = 0;
    int Significant = 0;
    for (; P != End; ++P) {
        const unsigned Digit = HexDigitValue(*P);
        if (Digit > 15)
            return std::nullopt;
        if (Pattern != 0 || Digit != 0)
            ++Significant;
        if (Significant > 8)
            return std::nullopt;
        Pattern = Pattern << 4 | Digit;
    }
    if (Negative)
        Pattern = 0u - Pattern;
    return static_cast<Integer>(Pattern);
}

bool IsHexPrefixLetter(char C)
{
    return C == 'x' || C == 'X';
}

std::optional<Integer> ParseUnsignedBody(const char* P, const char* End, bool Negative)
{
    if (P != End && (*P == '$' || IsHexPrefixLetter(*P)))
        return ParseHex(P + 1, End, Negative);
    if (End - P >= 2 && P[0] == '0' && IsHexPrefixLetter(P[1]))
        return ParseHex(P + 2, End, Negative);
    return ParseDecimal(P, End, Negative);
}

} // namespace

Integer StrToInt(const std::string& S)
{
    const char* P = S.data();
    const char* const End = P + S.size();
    while (P != End && *P == ' ')
        ++P;
    bool Negative = false;
    if (P != End && (*P == '+' || *P == '-')) {
        Negative = *P == '-';
        ++P;
    }
    const auto Value = ParseUnsignedBody(P, End, Negative);
    if (!Value)
        RaiseNotAnInteger(S);
    return *Value;
}

namespace {

// "00" to "99", so that each division by 100 gives two digits.
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> Pairs{};
    for (std::size_t I = 0; I < 100; ++I) {
        Pairs[2 * I] = static_cast<char>('0' + I / 10);
        Pairs[2 * I + 1] = static_cast<char>('0' + I % 10);
    }
    return Pairs;
}();

constexpr std::array<std::uint32_t, 10> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// floor(log10(2) * bit width) is the digit count or one less; one comparison settles it. (0 is
// read as 1: both have one digit.)
std::size_t DecimalLength(std::uint32_t V)
{
    const std::uint32_t NonZero = V | 1;
    const auto Guess = static_cast<std::size_t>(std::bit_width(NonZero) * 1233 >> 12);
    return Guess + (NonZero >= PowersOfTen[Guess] ? 1 : 0);
}

// From the last digit back, two at a time. One or two digits, the most frequent primes and
// exponents of a factor line, are written without working out the length first.
char* WriteDigits(char* Out, std::uint32_t V)
{
    if (V < 10) {
        *Out = static_cast<char>('0' + V);
        return Out + 1;
    }
    if (V < 100) {
        std::memcpy(Out, &DigitPairs[2 * std::size_t{V}], 2);
        return Out + 2;
    }
    char* const End = Out + DecimalLength(V);
    char* P = End;
    while (V >= 100) {
        P -= 2;
        std::memcpy(P, &DigitPairs[2 * std::size_t{V % 100}], 2);
        V /= 100;
    }
    if (V >= 10)
        std::memcpy(P - 2, &DigitPairs[2 * std::size_t{V}], 2);
    else
        P[-1] = static_cast<char>('0' + V);
    return End;
}

constexpr std::uint32_t TenToTheEighth = 100000000;

// Exactly eight digits of V < 10^8, leading zeros too. Its four pairs come from two halves
// worked out side by side, not from a chain of divisions by 100, one after another.
char* WriteEightDigits(char* Out, std::uint32_t V)
{
    const std::uint32_t High = V / 10000;
    const std::uint32_t Low = V % 10000;
    std::memcpy(Out, &DigitPairs[2 * std::size_t{High / 100}], 2);
    std::memcpy(Out + 2, &DigitPairs[2 * std::size_t{High % 100}], 2);
    std::memcpy(Out + 4, &DigitPairs[2 * std::size_t{Low / 100}], 2);
    std::memcpy(Out + 6, &DigitPairs[2 * std::size_t{Low % 100}], 2);
    return Out + 8;
}

// A number of nine digits or more is written as its leading digits, then groups of eight: the
// groups' digits do not wait on each other. (A prime of a factor line, an LCM of two random
// numbers, have nine to nineteen digits, where the one chain of divisions by 100 was the
// command's slowest part after factorising.)
char* WriteMagnitude(char* Out, std::uint64_t V)
{
    if (V < TenToTheEighth)
        return WriteDigits(Out, static_cast<std::uint32_t>(V));
    const auto Last = static_cast<std::uint32_t>(V % TenToTheEighth);
    const std::uint64_t Leading = V / TenToTheEighth;
    if (Leading < TenToTheEighth)
        Out = WriteDigits(Out, static_cast<std::uint32_t>(Leading));
    else // at most 92233720368 for a 64-bit magnitude
        Out =
            WriteEightDigits(WriteDigits(Out, static_cast<std::uint32_t>(Leading / TenToTheEighth)),
                             static_cast<std::uint32_t>(Leading % TenToTheEighth));
    return WriteEightDigits(Out, Last);
}

} // namespace

char* WriteDecimal(char* Out, std::int64_t Value)
{
    std::uint64_t Magnitude = static_cast<std::uint64_t>(Value);
    if (Value < 0) {
        *Out++ = '-';
        Magnitude = 0u - Magnitude;
    }
    return WriteMagnitude(Out, Magnitude);
}
