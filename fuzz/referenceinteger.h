#pragma once

// A second, deliberately plain reading of the texts the program accepts as whole numbers, kept
// apart from the run-time's conversion so that fuzzing can compare the two. It stays here, not
// in the shared reference library: a model of the text rules is only worth something while it is
// written independently of StrToInt and used for nothing else, so that no change made for
// another user can make it agree with a fault.

#include <cstdint>
#include <optional>
#include <string_view>

// The value of S, or nullopt when S is not a valid integer: leading blanks (code 32 only), at
// most one sign, then decimal digits within the 32-bit signed range, or "$", "x", "X", "0x" or
// "0X" and at most 8 significant hexadecimal digits read as a 32-bit pattern, negated modulo
// 2^32 after "-". Nothing may follow the digits.
std::optional<std::int32_t> ReferenceInteger(std::string_view S);
