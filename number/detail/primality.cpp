/*
 * Decides whether an odd N is prime by one strong probable-prime test to a base looked up by a
 * hash of N; the debug assert checks the trial division that must come first.
 */
#include "primality.h"

#include "montgomery.h"
#include "primebases.h"

#include <bit>
#include <cassert>
#include <numeric>

namespace NumberDetail {

namespace {

// The odd primes up to 53, multiplied, and 59 * 61.
constexpr std::uint64_t OddPrimesTo53 = 16294579238595022365u;
// Kept apart because OddPrimesTo53 * 59 would already overflow 64 bits.
constexpr std::uint64_t Primes59And61 = 59 * 61;

[[maybe_unused]] bool HasNoPrimeFactorUpTo61(std::uint32_t N)
{
    return N % 2 == 1 && std::gcd(std::uint64_t{N}, OddPrimesTo53) == 1 &&
           std::gcd(std::uint64_t{N}, Primes59And61) == 1;
}

} // namespace

bool IsStrongProbablePrime(std::uint32_t N, std::uint32_t Base)
{
    assert(N % 2 == 1 && N >= 3 && N < (1u << 31));
    const Montgomery M(N);
    // For N = 73, N - 1 = 72 = 9 * 2^3, so S is 3, X starts as Base^9 and the loop goes on to
    // Base^18 and Base^36.
    const int S = std::countr_zero(N - 1);
    std::uint32_t X = M.Power(M.ToMontgomery(Base), (N - 1) >> S);
    if (X == M.One() || X == M.MinusOne())
        return true;
    for (int K = 1; K < S; ++K) {
        X = M.Multiply(X, X);
        if (X == M.MinusOne())
            return true;
    }
    return false;
}

bool IsOddPrimeWithoutSmallFactors(std::uint32_t N)
{
    assert(N >= 67 * 67 && N < (1u << 31) && HasNoPrimeFactorUpTo61(N));
    return IsStrongProbablePrime(N, PrimeBases[PrimeBaseSlot(N)]);
}

} // namespace NumberDetail
