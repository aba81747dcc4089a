/*
 * Pins a prime sieve to known prime counts, then uses a sieve as the yardstick for trial division
 * on each number up to 2^20. Near 2^31 and 2^32, where no sieve is built here, literal primes and
 * factorizations are expected instead. The tests share no state, and each builds the sieve it
 * needs.
 */
#include "reference.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::uint64_t PrimesUpTo(const PrimeSieve& Sieve, std::uint64_t Limit)
{
    // Limit itself is counted, and it must not pass the limit the sieve was built for: IsPrime
    // answers false beyond it, so the count would come out too low.
    std::uint64_t Count = 0;
    for (std::uint64_t X = 0; X <= Limit; ++X)
        Count += Sieve.IsPrime(X) ? 1u : 0u;
    return Count;
}

// Counts of primes known from the tables: pi(10^6) and pi(10^7), the latter over many segments
// sieved by several threads.
TEST(ReferencePrimeSieve, CountsThePrimes)
{
    EXPECT_EQ(PrimesUpTo(PrimeSieve(1'000'000), 1'000'000), 78498u);
    EXPECT_EQ(PrimesUpTo(PrimeSieve(10'000'000, 4), 10'000'000), 664579u);
}

TEST(ReferencePrimeSieve, ExactAtItsEnds)
{
    // The limit is itself prime, so a sieve that stops one number short fails below.
    const PrimeSieve Sieve(1'000'003);
    for (std::uint64_t X : {0u, 1u, 4u, 9u, 1'000'001u, 1'000'002u})
        EXPECT_FALSE(Sieve.IsPrime(X)) << X;
    for (std::uint64_t X : {2u, 3u, 5u, 999'983u, 1'000'003u})
        EXPECT_TRUE(Sieve.IsPrime(X)) << X;
    EXPECT_FALSE(Sieve.IsPrime(1'000'033)); // prime, but beyond the limit
}

TEST(ReferenceTrialDivision, AgreesWithTheSieve)
{
    const PrimeSieve Sieve(1 << 20);
    for (std::uint32_t X = 0; X <= 1 << 20; ++X)
        ASSERT_EQ(IsPrimeByTrialDivision(X), Sieve.IsPrime(X)) << X;
}

TEST(ReferenceTrialDivision, LargestPrimesOfBothRanges)
{
    EXPECT_EQ(PrimesIn(2147483600u, 2147483647u),
              (std::vector<std::uint32_t>{2147483629u, 2147483647u}));
    // The range ends at the largest 32-bit value, where a 32-bit counter tested with <= would wrap
    // to 0 and never finish.
    EXPECT_EQ(PrimesIn(4294967270u, 4294967295u),
              (std::vector<std::uint32_t>{4294967279u, 4294967291u}));
    EXPECT_FALSE(IsPrimeByTrialDivision(65521u * 65519u)); // the two largest 16-bit primes
}

TEST(ReferenceTrialDivision, PrimeFactorUpToABound)
{
    struct Case
    {
        std::uint32_t N;
        std::uint32_t Bound;
        bool Has;
    };
    // Has tells whether some prime up to Bound divides N. Every prime divides 0, so it turns true
    // at bound 2, while 1 has no prime factor at any bound. 61 * 67 turns true exactly at 61.
    const Case Cases[] = {
        {0, 1, false},
        {0, 2, true},
        {1, 4294967295u, false},
        {2, 1, false},
        {2, 2, true},
        {61u * 67u, 60, false},
        {61u * 67u, 61, true},
        {65521u * 65521u, 65520, false},
        {65521u * 65521u, 65521, true},
        {4294967291u, 4294967290u, false}, // a prime above the trial divisors
        {4294967291u, 4294967291u, true},
        {4294967295u, 2, false},
        {4294967295u, 3, true},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(HasPrimeFactorUpTo(C.N, C.Bound), C.Has) << C.N << " up to " << C.Bound;
    // Starts at 2 because 0 and 1 have no factors, and front() of an empty vector is undefined.
    // The first factor must be the least: for 15 it is 3, so bound 2 gives false and bound 3 true.
    for (std::uint32_t N = 2; N <= 1 << 16; ++N) {
        const std::uint32_t Least = FactorByTrialDivision(N).front().Prime;
        ASSERT_FALSE(HasPrimeFactorUpTo(N, Least - 1)) << N;
        ASSERT_TRUE(HasPrimeFactorUpTo(N, Least)) << N;
    }
}

TEST(ReferenceFactorization, KnownFactorizations)
{
    using F = std::vector<TPrimePower>;
    EXPECT_EQ(FactorByTrialDivision(0), F{});
    EXPECT_EQ(FactorByTrialDivision(1), F{});
    EXPECT_EQ(FactorByTrialDivision(12), (F{{2, 2}, {3, 1}}));
    EXPECT_EQ(FactorByTrialDivision(2147483648u), (F{{2, 31}}));
    EXPECT_EQ(FactorByTrialDivision(2147483647u), (F{{2147483647u, 1}}));
    // Both factors lie next to the square root of 2^31, so the divisors must run almost to the
    // root before one is found.
    EXPECT_EQ(FactorByTrialDivision(2147302777u), (F{{46327, 1}, {46351, 1}}));
    EXPECT_EQ(FactorByTrialDivision(2147117569u), (F{{46337, 2}}));
    EXPECT_EQ(FactorByTrialDivision(4294967295u),
              (F{{3, 1}, {5, 1}, {17, 1}, {257, 1}, {65537, 1}}));
    EXPECT_EQ(FactorByTrialDivision(65521u * 65521u), (F{{65521, 2}}));
}

} // namespace
