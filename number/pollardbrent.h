#pragma once

#include <cstdint>

// A divisor D of an odd composite N < 2^31 with 1 < D < N, by Pollard's rho with Brent's cycle
// search in Montgomery arithmetic. Expected O(p^(1/2)) steps for the smallest prime p of N.
std::uint32_t FindDivisor(std::uint32_t N);
