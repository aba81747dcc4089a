#pragma once

// The original, deliberately slow factor-line algorithm written out step for step, used only
// to check the fast one: every candidate up to the starting value, each tested for primality
// by trial division up to its rounded square root without stopping early. O(V^1.5).

#include <cstdint>
#include <string>

bool LiteralIsPrime(std::int32_t X);

// The factor text of V >= 1 ("2^2 3^1 " for 12, "" for 1).
std::string LiteralFactorText(std::int32_t V);
