#pragma once

// The factor line of the result list, "<text> = p^e p^e ... ", shared by the Ok command and the
// batch tools so that they print the same bytes.

#include "number.h"
#include "sysutils.h"

#include <string>

// A number read from its text, and its distinct primes in ascending order.
struct TFactoredNumber
{
    Integer Value = 0;
    int Count = 0;
    TFactorTable Factors;
};

// Reads Text as StrToInt does (raising EConvertError when it is not a whole number), factorises
// the magnitude of its value into Number and makes Line Text, " = ", the unit "-1^1 " when the
// value is negative, then "p^e " for each prime in ascending order; 0 and 1 have no factors.
// Line keeps its capacity, so a reused one does not allocate.
void FactorLine(const std::string& Text, TFactoredNumber& Number, std::string& Line);
