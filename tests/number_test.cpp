/*
 * Checks IsPrime against ever larger ranges: fixed values first, then the slow literal test, a
 * sieve, and trial division on random numbers of 2^30 and above. Each reference covers the range
 * it can handle in reasonable time. IntPow is checked on fixed powers, up to the one that wraps.
 */
#include "literalfactorization.h"
#include "number.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(IsPrime, KnownValues)
{
    struct Case
    {
        std::int32_t X;
        bool Prime;
    };
    // Some composites here are strong pseudoprimes to small bases, such as 2047 = 23 * 89 to base
    // 2; others, such as 2147117569 = 46337^2, have no small factor.
    const Case Cases[] = {
        {2, true},           {3, true},           {4, false},         {8, false},
        {9, false},          {15, false},         {25, false},        {49, false},
        {61, true},          {67 * 67, false},    {2047, false},      {1373653, false},
        {25326001, false},   {46337, true},       {2147483647, true}, {2147483629, true},
        {2147302777, false}, {2147117569, false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(IsPrime(C.X), C.Prime) << C.X;
}

TEST(IsPrime, FalseBelowTwo)
{
    for (std::int32_t X : {1, 0, -1, -2, -7, INT32_MIN})
        EXPECT_FALSE(IsPrime(X)) << X;
}

TEST(IsPrime, AgreesWithTheLiteralTestUpTo20000)
{
    // Starts at 2 because the literal test has no divisor to try for 1 and calls it prime.
    for (std::int32_t X = 2; X <= 20000; ++X)
        ASSERT_EQ(IsPrime(X), LiteralIsPrime(X)) << X;
}

TEST(IsPrime, AgreesWithASieveUpTo2Pow22)
{
    const std::int32_t Limit = 1 << 22;
    const PrimeSieve Sieve(Limit);
    for (std::int32_t X = 2; X <= Limit; ++X)
        ASSERT_EQ(IsPrime(X), Sieve.IsPrime(static_cast<std::uint64_t>(X))) << X;
}

TEST(IsPrime, AgreesWithTrialDivisionOnRandomLargeValues)
{
    std::mt19937 Random(20261222);
    std::uniform_int_distribution<std::int32_t> Large(1 << 30, INT32_MAX);
    for (int I = 0; I < 2000; ++I) {
        const std::int32_t X = Large(Random);
        ASSERT_EQ(IsPrime(X), IsPrimeByTrialDivision(static_cast<std::uint32_t>(X))) << X;
    }
}

TEST(IntPow, RepeatedMultiplication)
{
    EXPECT_EQ(IntPow(7, 0), 1);
    EXPECT_EQ(IntPow(2, 10), 1024);
    EXPECT_EQ(IntPow(3, 1), 3);
    EXPECT_EQ(IntPow(46337, 2), 2147117569);
    EXPECT_EQ(IntPow(2, 30), 1 << 30);
    EXPECT_EQ(IntPow(2, 31), INT32_MIN); // wraps, without overflow
}

} // namespace
