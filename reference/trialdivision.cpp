/*
 * Answers questions about 32-bit numbers by plain division, all from one ascending table of primes
 * that is built on first use and then shared. The primality test and the factoring stop at the
 * first prime whose square exceeds the number, since a composite has a prime factor no larger than
 * its root.
 */
#include "reference.h"

namespace {

// The primes up to 65536, enough to divide out every 32-bit number; found by trial division
// themselves, so that nothing here depends on the sieve.
const std::vector<std::uint32_t>& SmallPrimes()
{
    static const std::vector<std::uint32_t> Primes = [] {
        std::vector<std::uint32_t> Found;
        for (std::uint32_t N = 2; N <= 65536; ++N) {
            bool Prime = true;
            for (std::uint32_t P : Found) {
                // The walk ends at 257 at the latest, as 257^2 = 66049 > 65536, so P * P stays
                // within 32 bits.
                if (P * P > N)
                    break;
                if (N % P == 0) {
                    Prime = false;
                    break;
                }
            }
            if (Prime)
                Found.push_back(N);
        }
        return Found;
    }();
    return Primes;
}

} // namespace

bool IsPrimeByTrialDivision(std::uint32_t X)
{
    for (const std::uint64_t P : SmallPrimes()) {
        if (P * P > X)
            break;
        if (X % P == 0)
            return false;
    }
    return X >= 2;
}

bool HasPrimeFactorUpTo(std::uint32_t N, std::uint32_t Bound)
{
    for (const std::uint32_t P : SmallPrimes()) {
        if (P > Bound)
            return false;
        if (N % P == 0)
            return true;
    }
    // No prime up to 65536 divides N: it is 1 or a prime, as 65537^2 > 2^32.
    return N >= 2 && N <= Bound;
}

std::vector<std::uint32_t> PrimesIn(std::uint32_t Low, std::uint32_t High)
{
    std::vector<std::uint32_t> Primes;
    // A 32-bit counter would wrap to 0 after High = 4294967295 and never end.
    for (std::uint64_t N = Low; N <= High; ++N) {
        if (IsPrimeByTrialDivision(static_cast<std::uint32_t>(N)))
            Primes.push_back(static_cast<std::uint32_t>(N));
    }
    return Primes;
}

std::vector<TPrimePower> FactorByTrialDivision(std::uint32_t N)
{
    std::vector<TPrimePower> Factors;
    for (const std::uint32_t P : SmallPrimes()) {
        // The bound shrinks with N: 12 gives 2^2, leaves 3 and stops at P = 3. For 0 it stops
        // before the inner loop, which would never end.
        if (std::uint64_t{P} * P > N)
            break;
        int Exponent = 0;
        for (; N % P == 0; N /= P)
            ++Exponent;
        if (Exponent > 0)
            Factors.push_back({P, Exponent});
    }
    // No prime up to its root divides what is left, so it is prime.
    if (N > 1)
        Factors.push_back({N, 1});
    return Factors;
}

std::ostream& operator<<(std::ostream& Out, const TPrimePower& Power)
{
    return Out << Power.Prime << '^' << Power.Exponent;
}
