#include "sysutils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct ConversionCase
{
    std::string Text;
    std::optional<Integer> Value; // nullopt: the conversion must fail
};

std::ostream& operator<<(std::ostream& Out, const ConversionCase& C)
{
    return Out << '"' << C.Text << '"';
}

class StrToIntTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(StrToIntTest, GivesValueOrNamesWholeTextInError)
{
    const ConversionCase& C = GetParam();
    if (C.Value) {
        EXPECT_EQ(StrToInt(C.Text), *C.Value);
        return;
    }
    try {
        StrToInt(C.Text);
        FAIL() << "accepted";
    } catch (const EConvertError& E) {
        EXPECT_EQ(E.Message(), "'" + C.Text + "' is not a valid integer value");
    }
}

const ConversionCase Accepted[] = {
    {"0", 0},
    {"-0", 0},
    {"+0", 0},
    {"12", 12},
    {"+07", 7},
    {"-12", -12},
    {"   42", 42},
    {"2147483647", 2147483647},
    {"-2147483648", INT32_MIN},
    {"0000000000002147483647", 2147483647},
    // Leading zeros beyond the 20 digits of 2^64 add nothing.
    {"0000000000000000000000000000001", 1},
    {"+000000000000000000000000000000", 0},
    {"-00000000000000000000002147483648", INT32_MIN},
    {"$0C", 12},
    {" $0C", 12},
    {"x1f", 31},
    {"X1F", 31},
    {"0x10", 16},
    {"0XfF", 255},
    {"-0x10", -16},
    {"+$10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", INT32_MIN},
    {"$FFFFFFFF", -1},
    {"-$80000000", INT32_MIN},
    {"-$FFFFFFFF", 1},
    {"$000000001", 1},
    {"$00000000FFFFFFFF", -1},
    {"$0", 0},
    {"-$0", 0},
};

const ConversionCase Rejected[] = {
    {"", std::nullopt},
    {"   ", std::nullopt},
    {"+", std::nullopt},
    {"-", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"-$", std::nullopt},
    {"x", std::nullopt},
    {"--1", std::nullopt},
    {"+-1", std::nullopt},
    {"- 12", std::nullopt},
    {"12 ", std::nullopt},
    {"1 2", std::nullopt},
    {"\t12", std::nullopt},
    {"12\t", std::nullopt},
    {"abc", std::nullopt},
    {"12a", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    // Out of range, though their values modulo 2^64 are in it.
    {"18446744073709551616", std::nullopt},  // 2^64
    {"18446744073709551617", std::nullopt},  // 2^64 + 1
    {"+18446744073709551658", std::nullopt}, // 2^64 + 42
    {"-18446744073709551617", std::nullopt},
    {"18446744075857035263", std::nullopt},  // 2^64 + 2147483647
    {"-18446744075857035264", std::nullopt}, // -(2^64 + 2^31)
    {"00018446744073709551617", std::nullopt},
    {"-00018446744073709551617", std::nullopt},
    {"92233720368547758087", std::nullopt},                                       // 5 * 2^64 + 7
    {"340282366920938463463374607431768211457", std::nullopt},                    // 2^128 + 1
    {"6277101735386680763835789423207666416102355444464034512908", std::nullopt}, // 2^192 + 12
    {"$100000000", std::nullopt},
    {"$1FFFFFFFF", std::nullopt},
    {"$G", std::nullopt},
    {"0x1g", std::nullopt},
    {"$ 1", std::nullopt},
    {"0b101", std::nullopt},
    {"1e3", std::nullopt},
    {"1.0", std::nullopt},
    {"\xD9\xA1\xD9\xA2", std::nullopt},         // Arabic-Indic digits one, two
    {"\xEF\xBC\x91\xEF\xBC\x92", std::nullopt}, // full-width digits one, two
    {"\xC2\xA0"
     "12",
     std::nullopt}, // no-break space is not a blank
    {std::string("1\0"
                 "2",
                 3),
     std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Accepted, StrToIntTest, testing::ValuesIn(Accepted));
INSTANTIATE_TEST_SUITE_P(Rejected, StrToIntTest, testing::ValuesIn(Rejected));

TEST(StrToIntMessage, EmptyTextGivesEmptyQuotes)
{
    try {
        StrToInt("");
        FAIL() << "accepted";
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "'' is not a valid integer value");
    }
}

// Decimal digits are read eight at a time where eight remain: a character that is not a digit
// at any place of such a word, also one whose low or high half looks like a digit's, rejects
// the text; a value is the same whichever word boundary its digits cross.
TEST(StrToIntEightDigitsAtATime, RejectsANonDigitAnywhereInAWord)
{
    const std::string Digits = "00000000000000012"; // two words and a digit
    for (const std::string Prefix : {"", "-", "  +"}) {
        EXPECT_EQ(StrToInt(Prefix + Digits), Prefix == "-" ? -12 : 12);
        for (std::size_t At = 0; At < Digits.size(); ++At) {
            // (A blank is read as a leading blank before the first character of the digits.)
            for (const char Bad : {'/', ':', ';', '?', At > 0 ? ' ' : '.', '\0', '\x10', '\x80',
                                   '\xB0', '\xB9', '\xF9', 'a'}) {
                std::string Text = Prefix + Digits;
                Text[Prefix.size() + At] = Bad;
                EXPECT_THROW(StrToInt(Text), EConvertError) << '"' << Text << '"';
            }
        }
    }
}

TEST(StrToIntEightDigitsAtATime, SameValueAtEveryLengthAndLeadingZeros)
{
    std::mt19937 Random(5);
    for (int Round = 0; Round < 2000; ++Round) {
        const auto Magnitude = static_cast<std::int64_t>(Random() >> (Random() % 32));
        const std::string Zeros(Random() % 17, '0');
        const std::int64_t Value = Round % 2 == 0 ? Magnitude : -Magnitude;
        const std::string Text = (Value < 0 ? "-" : "") + Zeros + std::to_string(Magnitude);
        if (Value >= INT32_MIN && Value <= INT32_MAX)
            EXPECT_EQ(StrToInt(Text), Value) << Text;
        else
            EXPECT_THROW(StrToInt(Text), EConvertError) << Text;
    }
    // The range crossed inside a word, and at its end.
    EXPECT_THROW(StrToInt("21474836480000000"), EConvertError);
    EXPECT_THROW(StrToInt("0000000002147483648"), EConvertError);
    EXPECT_EQ(StrToInt("-000000002147483648"), INT32_MIN);
    EXPECT_EQ(StrToInt("0000000002147483647"), INT32_MAX);
    EXPECT_EQ(StrToInt("98765432"), 98765432);
    EXPECT_EQ(StrToInt("1234567890"), 1234567890);
}

// The digits after the last whole word are read as the eight characters that end the text, those
// before them (digits, a sign, blanks) taken for zeros: whatever precedes them, a text's value
// is its digits', and a character that is not a digit at any of their places rejects it.
TEST(StrToIntEightDigitsAtATime, LastDigitsReadWithWhatPrecedesThem)
{
    const std::string Digits = "9081726354453627";
    for (const std::string Prefix : {"", " ", "   ", "+", "-", "  -", "0"}) {
        for (std::size_t Length = 1; Length <= Digits.size(); ++Length) {
            const std::string Number = Digits.substr(Digits.size() - Length);
            const std::string Text = Prefix + Number;
            const std::int64_t Magnitude = std::stoll(Number);
            const std::int64_t Value = Prefix.ends_with('-') ? -Magnitude : Magnitude;
            if (Value >= INT32_MIN && Value <= INT32_MAX)
                EXPECT_EQ(StrToInt(Text), Value) << Text;
            else
                EXPECT_THROW(StrToInt(Text), EConvertError) << Text;
            for (std::size_t At = Prefix.size(); At < Text.size(); ++At) {
                for (const char Bad : {'/', ':', '\0', 'a', At > Prefix.size() ? ' ' : '.'}) {
                    std::string Wrong = Text;
                    Wrong[At] = Bad;
                    EXPECT_THROW(StrToInt(Wrong), EConvertError) << '"' << Wrong << '"';
                }
            }
        }
    }
}

std::string DecimalText(std::int64_t Value)
{
    char Digits[MaxDecimalLength];
    return std::string(Digits, WriteDecimal(Digits, Value));
}

// WriteDecimal's room is MaxDecimalLength; the 64-bit ends fill it.
TEST(WriteDecimal, PlainDecimal)
{
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(-2147483648LL), "-2147483648");
    EXPECT_EQ(DecimalText(4611686011984936962LL), "4611686011984936962");
    EXPECT_EQ(DecimalText(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(DecimalText(INT64_MAX), "9223372036854775807");
}

// The digit count is worked out before the digits are written: a wrong count shows at the values
// where the length changes, on both sides of zero and where 32-bit digits give way to 64-bit.
TEST(WriteDecimal, SameAsToStringWhereTheLengthChanges)
{
    std::vector<std::int64_t> Values = {1, 2, 5, 4294967295, 4294967296, 4294967297, INT64_MAX};
    for (std::int64_t Power = 1; Power <= INT64_MAX / 10; Power *= 10) {
        for (const std::int64_t Near : {Power * 10 - 1, Power * 10, Power * 10 + 1})
            Values.push_back(Near);
    }
    for (const std::int64_t V : Values) {
        EXPECT_EQ(DecimalText(V), std::to_string(V));
        EXPECT_EQ(DecimalText(-V), std::to_string(-V));
        EXPECT_EQ(DecimalText(V - 1), std::to_string(V - 1));
    }
    EXPECT_EQ(DecimalText(INT64_MIN + 1), std::to_string(INT64_MIN + 1));
}

// Eight digits are worked out side by side in one word: each of the ten digits at every place of
// every length, both signs, shows a lane that takes a wrong quotient or spills into the next.
TEST(WriteDecimal, EveryDigitAtEveryPlace)
{
    for (int Digit = 0; Digit <= 9; ++Digit) {
        for (int Length = 1; Length <= 19; ++Length) {
            std::uint64_t Same = 0;    // Digit repeated, e.g. 7777
            std::uint64_t Rolling = 0; // digits counting down from Digit, e.g. 7654
            for (int K = 0; K < Length; ++K) {
                Same = Same * 10 + static_cast<std::uint64_t>(Digit);
                Rolling = Rolling * 10 + static_cast<std::uint64_t>((Digit + 10 - K % 10) % 10);
            }
            for (const std::uint64_t Magnitude : {Same, Rolling}) {
                if (Magnitude > INT64_MAX)
                    continue; // nineteen nines and the like
                const auto V = static_cast<std::int64_t>(Magnitude);
                EXPECT_EQ(DecimalText(V), std::to_string(V));
                EXPECT_EQ(DecimalText(-V), std::to_string(-V));
            }
        }
    }
}

} // namespace
