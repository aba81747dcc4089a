#pragma once

// Plain, obviously right number routines that the tests, the exhaustive checks, the benchmarks
// and the fuzz targets check the factoriser against. Nothing here shares code with number/.

#include <cstdint>
#include <ostream>
#include <vector>

// Primality of every number up to a limit (at most 2^32) by the sieve of Eratosthenes, one bit
// per odd number (128 MiB for 2^31), sieved in segments of the odd numbers shared out among
// threads.
class PrimeSieve
{
public:
    explicit PrimeSieve(std::uint64_t Limit, unsigned Threads = 1);

    // Exact for every X up to the limit; false above it.
    bool IsPrime(std::uint64_t X) const;

private:
    void SieveSegment(std::uint64_t Segment, const std::vector<std::uint32_t>& BasePrimes);

    std::uint64_t FLimit;
    std::vector<std::uint64_t> FComposite; // bit I stands for the odd number 2I + 1
};

// Primality by trial division by the primes up to the square root of X.
bool IsPrimeByTrialDivision(std::uint32_t X);

// Whether a prime up to Bound divides N (every prime divides 0), by trial division.
bool HasPrimeFactorUpTo(std::uint32_t N, std::uint32_t Bound);

// The primes of [Low, High], by trial division.
std::vector<std::uint32_t> PrimesIn(std::uint32_t Low, std::uint32_t High);

struct TPrimePower
{
    std::uint32_t Prime;
    int Exponent;

    friend bool operator==(const TPrimePower&, const TPrimePower&) = default;
};

// "p^e", so that a failed comparison in a test reads as a factorisation.
std::ostream& operator<<(std::ostream& Out, const TPrimePower& Power);

// The distinct primes of N in ascending order with their multiplicities, by dividing out every
// prime up to the square root of what is left; empty for 0 and 1.
std::vector<TPrimePower> FactorByTrialDivision(std::uint32_t N);
