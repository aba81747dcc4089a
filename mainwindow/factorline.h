#pragma once

// The factor line of the result list, "<text> = p^e p^e ... ", shared by the Ok command and the
// batch tools so that they print the same bytes.

#include "number.h"
#include "sysutils.h"

#include <cstddef>
#include <string>

// A number read from its text, and its distinct primes in ascending order.
struct TFactoredNumber
{
    Integer Value = 0;
    int Count = 0;
    TFactorTable Factors;
};

// The longest part of a line after its text: " = ", the unit and at most 9 distinct primes,
// each "p^e " with room for WriteDecimal's longest.
constexpr std::size_t MaxFactorPartLength = 3 + 5 + 9 * (2 * MaxDecimalLength + 2);

// Reads Text as StrToInt does (raising EConvertError, with nothing written, when it is not a
// whole number) and factorises the magnitude of its value into Number; then writes at Out, which
// has room for MaxFactorPartLength characters, " = ", the unit "-1^1 " when the value is
// negative, then "p^e " for each prime in ascending order, and returns their end. 0 and 1 have
// no factors.
char* WriteFactorPart(const std::string& Text, TFactoredNumber& Number, char* Out);

// Makes Line Text followed by its factor part. Line keeps its capacity, so a reused one does not
// allocate.
void FactorLine(const std::string& Text, TFactoredNumber& Number, std::string& Line);
