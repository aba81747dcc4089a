#include "sysutils.h"

#include <array>
#include <bit>
#include <cstring>
#include <optional>

namespace {

constexpr std::uint64_t IntegerMagnitudeLimit = 2147483648u; // |-2147483648|

constexpr std::array<std::uint32_t, 10> PowersOfTen = {
    1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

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

// The last Count (1 to 7) characters before End as one word of eight, the characters before them
// read as '0': End - 8 must still lie in the text. False when one of the Count is not a digit.
bool TailDigitsValue(const char* End, std::ptrdiff_t Count, std::uint32_t& Value)
{
    std::uint64_t Word;
    std::memcpy(&Word, End - 8, 8);
    const std::uint64_t Before = (std::uint64_t{1} << (8 * (8 - Count))) - 1; // the low bytes
    Word = (Word & ~Before) | (EveryByte('0') & Before);
    if (!EightDecimalDigits(Word))
        return false;
    Value = EightDigitsValue(Word);
    return true;
}

// Digits only, checked against the Integer range with the sign applied. The range is checked
// after every digit, or every eight, so that any number of leading zeros is read and no sum can
// wrap (a magnitude up to 2^31 times 10^8 fits 64 bits). Eight digits at a time where the bytes
// are read in that order; the last one to seven as the word that ends the text when the text
// (from Begin) is that long, so that a number's digits take no loop whose length varies; else
// one at a time.
std::optional<Integer> ParseDecimal(const char* Begin, const char* P, const char* End,
                                    bool Negative)
{
    if (P == End)
        return std::nullopt;
    std::uint64_t Magnitude = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (std::uint64_t Word; End - P >= 8; P += 8) {
            std::memcpy(&Word, P, 8);
            if (!EightDecimalDigits(Word))
                return std::nullopt;
            Magnitude = Magnitude * 100000000 + EightDigitsValue(Word);
            if (Magnitude > IntegerMagnitudeLimit)
                return std::nullopt;
        }
        if (const std::ptrdiff_t Count = End - P; Count != 0 && End - Begin >= 8) {
            std::uint32_t Tail;
            if (!TailDigitsValue(End, Count, Tail))
                return std::nullopt;
            Magnitude = Magnitude * PowersOfTen[static_cast<std::size_t>(Count)] + Tail;
            P = End;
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
    // One comparison for both signs (2^31 only with "-"), not a branch on the sign.
    if (Magnitude > IntegerMagnitudeLimit - (Negative ? 0 : 1))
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

std::optional<Integer> ParseUnsignedBody(const char* Begin, const char* P, const char* End,
                                         bool Negative)
{
    if (P != End && (*P == '$' || IsHexPrefixLetter(*P)))
        return ParseHex(P + 1, End, Negative);
    if (End - P >= 2 && P[0] == '0' && IsHexPrefixLetter(P[1]))
        return ParseHex(P + 2, End, Negative);
    return ParseDecimal(Begin, P, End, Negative);
}

} // namespace

Integer StrToInt(const std::string& S)
{
    const char* P = S.data();
    const char* const End = P + S.size();
    while (P != End && *P == ' ')
        ++P;
    // Worked out without a branch: the sign of random numbers cannot be predicted.
    const bool Negative = P != End && *P == '-';
    P += P != End && (*P == '+' || *P == '-') ? 1 : 0;
    const auto Value = ParseUnsignedBody(S.data(), P, End, Negative);
    if (!Value)
        RaiseNotAnInteger(S);
    return *Value;
}

namespace {

// "00" to "99".
constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> Pairs{};
    for (std::size_t I = 0; I < 100; ++I) {
        Pairs[2 * I] = static_cast<char>('0' + I / 10);
        Pairs[2 * I + 1] = static_cast<char>('0' + I % 10);
    }
    return Pairs;
}();

// The number of digits of V > 0: floor(log10(2) * bit width) is the count or one less, and one
// comparison settles it.
std::size_t DecimalLength(std::uint32_t V)
{
    const auto Guess = static_cast<std::size_t>(std::bit_width(V) * 1233 >> 12);
    return Guess + (V >= PowersOfTen[Guess] ? 1 : 0);
}

constexpr std::uint32_t TenToTheEighth = 100000000;

// The eight digits of V < 10^8, leading zeros too, as the characters of one word, the first in
// the lowest byte. The halves, quarters and digits are split lane by lane inside the word, with
// multiplications by reciprocals exact in these ranges (x * 5243 >> 19 is x / 100 for x < 43699,
// x * 103 >> 10 is x / 10 for x < 179); no lane's product reaches the next lane.
std::uint64_t EightDigitsWord(std::uint32_t V)
{
    const std::uint64_t Halves = V / 10000 | std::uint64_t{V % 10000} << 32;
    const std::uint64_t Hundreds = (Halves * 5243 >> 19) & 0x0000007F0000007Fu;
    const std::uint64_t Pairs = Hundreds | (Halves - Hundreds * 100) << 16;
    const std::uint64_t Tens = (Pairs * 103 >> 10) & 0x000F000F000F000Fu;
    return (Tens | (Pairs - Tens * 10) << 8) + 0x3030303030303030u;
}

// Stores the eight characters of Word at Out, the lowest byte first.
void StoreCharacters(char* Out, std::uint64_t Word)
{
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(Out, &Word, 8);
    } else {
        for (int K = 0; K < 8; ++K, Word >>= 8)
            Out[K] = static_cast<char>(Word & 0xFF);
    }
}

// The digits of V < 10^8, at Out, which has room for eight characters whatever V's length. One or
// two digits, the most frequent primes and exponents of a factor line, come from the table of
// pairs; three to eight as the word of eight shifted past its leading zeros. No branch on the
// exact length, which varies from one prime of a factor line to the next and cannot be
// predicted. Inlined into its callers: it runs for every prime of a line.
[[gnu::always_inline]] inline char* WriteDigits(char* Out, std::uint32_t V)
{
    if (V < 100) {
        // Two characters from the table, past the leading '0' of a one-digit value.
        const std::size_t Short = V < 10 ? 1 : 0;
        std::memcpy(Out, &DigitPairs[2 * std::size_t{V} + Short], 2);
        return Out + 2 - Short;
    }
    const std::size_t Length = DecimalLength(V);
    StoreCharacters(Out, EightDigitsWord(V) >> (8 * (8 - Length)));
    return Out + Length;
}

// Exactly eight digits of V < 10^8, leading zeros too.
char* WriteEightDigits(char* Out, std::uint32_t V)
{
    StoreCharacters(Out, EightDigitsWord(V));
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
