#pragma once

// The factor line of the result list, "<text> = p^e p^e ... ", shared by the Ok command and the
// batch tools so that they print the same bytes.

#include "number.h"
#include "sysutils.h"

#include <cstdint>
#include <string>
#include <string_view>

// |V|, exact for -2147483648.
std::uint32_t Magnitude(Integer V);

// Factorises |V| (V converted from Text) into Factors and returns the count. Line becomes Text,
// " = ", the unit "-1^1 " when V is negative, then "p^e " for each prime in ascending order;
// 0 and 1 have no factors. Line keeps its capacity, so a reused one does not allocate.
int FactorLine(std::string_view Text, Integer V, TFactorTable& Factors, std::string& Line);
