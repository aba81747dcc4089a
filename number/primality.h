#pragma once

#include <cstdint>

// Exact primality of an odd N above 61 with no prime factor up to 61: strong probable-prime
// test to the bases 2, 7 and 61 (no strong pseudoprime to all three below 4,759,123,141).
bool IsOddPrimeWithoutSmallFactors(std::uint32_t N);
