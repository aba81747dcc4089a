#include "literalfactorization.h"
#include "number.h"
#include "okcommand.h"
#include "sysutils.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <vector>

namespace {

std::string FactorLine(const std::string& Text)
{
    TStringList Lines;
    OkCommand(Text, "1", roNothing, Lines);
    return Lines.Lines().at(0);
}

bool IsPrimeByTrialDivision(std::uint64_t X)
{
    for (std::uint64_t D = 2; D * D <= X; ++D) {
        if (X % D == 0)
            return false;
    }
    return X >= 2;
}

// Ascending distinct primes, each with full multiplicity, multiplying back to N.
void ExpectCompleteFactorization(std::uint32_t N)
{
    TFactorTable Table;
    const int Count = Factorize(N, Table);
    std::uint64_t Product = 1;
    std::int64_t Previous = 1;
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Table[static_cast<std::size_t>(K)];
        ASSERT_GT(F.Prime, Previous) << N;
        ASSERT_TRUE(IsPrimeByTrialDivision(static_cast<std::uint64_t>(F.Prime))) << N;
        ASSERT_GE(F.Exponent, 1) << N;
        std::uint64_t Power = 1;
        for (int E = 0; E < F.Exponent; ++E)
            Power *= static_cast<std::uint64_t>(F.Prime);
        ASSERT_NE((N / Power) % static_cast<std::uint64_t>(F.Prime), 0u) << N; // all of p taken
        Product *= Power;
        Previous = F.Prime;
    }
    ASSERT_EQ(Product, N < 2 ? 1 : N) << N;
}

TEST(FactorLine, SameAsTheLiteralAlgorithmUpTo3000)
{
    for (std::int32_t N = 1; N <= 3000; ++N) {
        const std::string Text = std::to_string(N);
        ASSERT_EQ(FactorLine(Text), Text + " = " + LiteralFactorText(N));
    }
}

TEST(FactorLine, NegativeAndZero)
{
    EXPECT_EQ(FactorLine("-12"), "-12 = -1^1 2^2 3^1 ");
    EXPECT_EQ(FactorLine("-1"), "-1 = -1^1 ");
    EXPECT_EQ(FactorLine("-2147483648"), "-2147483648 = -1^1 2^31 ");
    EXPECT_EQ(FactorLine("0"), "0 = ");
}

TEST(Factorize, HardCases)
{
    const std::uint32_t Cases[] = {
        2147483647u,        // largest Integer, prime
        2147302777u,        // 46327 * 46351, two primes near the square root
        2147117569u,        // 46337^2
        2141700569u,        // 1289^3
        257u * 263u * 269u, // three primes just above the trial table
        65537u * 32749u,    // two mid-size primes
        2147483648u,        // 2^31
        1u << 30,           // 2^30
        3u * 5u * 7u * 11u * 13u * 17u * 19u * 23u * 29u, // nine distinct primes
        25326001u, // strong pseudoprime to the bases 2, 3 and 5
        1u,
        0u,
    };
    for (std::uint32_t N : Cases)
        ExpectCompleteFactorization(N);
}

// Products of two primes where the factoriser changes method: just past the trial primes, and
// close to the square root, where Fermat's steps take over from rho and then give way to it.
TEST(Factorize, TwoPrimeProductsAtTheMethodBoundaries)
{
    std::vector<std::uint32_t> NearTrialBound;
    std::vector<std::uint32_t> NearRoot;
    for (std::uint32_t P = 1280; P < 1400; ++P) {
        if (IsPrimeByTrialDivision(P))
            NearTrialBound.push_back(P);
    }
    for (std::uint32_t P = 44000; P < 46341; ++P) {
        if (IsPrimeByTrialDivision(P))
            NearRoot.push_back(P);
    }
    for (std::uint32_t P : NearTrialBound) {
        std::uint32_t Q = 2147483647u / P; // the largest prime that keeps P * Q in range
        while (!IsPrimeByTrialDivision(Q))
            --Q;
        ExpectCompleteFactorization(P * Q);
        ExpectCompleteFactorization(P * P);
    }
    for (std::size_t I = 0; I < NearRoot.size(); I += 7) {
        for (std::size_t J = I; J < NearRoot.size(); J += 5)
            ExpectCompleteFactorization(NearRoot[I] * NearRoot[J]);
    }
}

TEST(Factorize, RandomValuesOverTheWholeRange)
{
    std::mt19937 Random(1222);
    for (int I = 0; I < 20000; ++I)
        ExpectCompleteFactorization(static_cast<std::uint32_t>(Random()) >> 1);
}

TEST(OkCommandResults, GcdAndLcmMatchTheStandardLibraryOnRandomPairs)
{
    std::mt19937 Random(2212);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    for (int I = 0; I < 5000; ++I) {
        // Every fourth pair shares a random factor so that GCDs above 1 are common.
        const std::int32_t Shared = (I % 4 == 0) ? (Any(Random) & 0xFFFF) | 1 : 1;
        const std::int64_t A = Any(Random) / Shared * Shared;
        const std::int64_t B = Any(Random) / Shared * Shared;
        TStringList Lines;
        OkCommand(std::to_string(A), std::to_string(B), roNodAndNok, Lines);
        ASSERT_EQ(Lines.Lines().size(), 4u);
        EXPECT_EQ(Lines.Lines()[2], "NOD=" + std::to_string(std::gcd(A, B))) << A << ' ' << B;
        EXPECT_EQ(Lines.Lines()[3], "NOK=" + std::to_string(std::lcm(A, B))) << A << ' ' << B;
    }
}

} // namespace
