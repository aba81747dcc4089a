#pragma once

#include <cstddef>
#include <cstdint>

namespace NumberDetail {

// True when N passes the strong probable-prime test to Base: with N - 1 = D * 2^S and D odd,
// Base^D = 1 or Base^(D * 2^K) = -1 (mod N) for some K < S. Every odd prime N > Base passes.
// Precondition: N odd, 3 <= N < 2^31.
bool IsStrongProbablePrime(std::uint32_t N, std::uint32_t Base);

// Where the base for N stands in PrimeBases: the top 8 bits of N times an odd constant.
constexpr std::size_t PrimeBaseSlot(std::uint32_t N)
{
    return (N * 0x9E3779B1u) >> 24;
}

// Exact primality of an odd N in [67^2, 2^31) with no prime factor up to 61: one strong test to
// the base PrimeBases gives for N's slot. tools/primebases checks the table against every odd
// composite of that range; all bases are below 67^2, so no prime of the range fails.
// Precondition: N odd, 67^2 <= N < 2^31, no prime factor up to 61.
bool IsOddPrimeWithoutSmallFactors(std::uint32_t N);

} // namespace NumberDetail
