#include "expectfactorization.h"
#include "number.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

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
        2u * 3u * 5u * 7u * 11u * 13u * 17u * 19u * 23u, // nine distinct primes
        25326001u, // strong pseudoprime to the bases 2, 3 and 5
        1u,
        0u,
    };
    for (std::uint32_t N : Cases)
        ExpectFactorizationByTrialDivision(N);
}

// Products of two primes where the factoriser changes method: on both sides of the last prime
// tried in the strong test's squarings (1289, 1291), and close to the square root, where the
// scan from the root down finds them first.
TEST(Factorize, TwoPrimeProductsAtTheMethodBoundaries)
{
    const std::vector<std::uint32_t> NearTrialBound = PrimesIn(1280, 1399);
    const std::vector<std::uint32_t> NearRoot = PrimesIn(44000, 46340);
    for (std::uint32_t P : NearTrialBound) {
        std::uint32_t Q = 2147483647u / P; // the largest prime that keeps P * Q in range
        while (!IsPrimeByTrialDivision(Q))
            --Q;
        ExpectFactorizationByTrialDivision(P * Q);
        ExpectFactorizationByTrialDivision(P * P);
    }
    for (std::size_t I = 0; I < NearRoot.size(); I += 7) {
        for (std::size_t J = I; J < NearRoot.size(); J += 5)
            ExpectFactorizationByTrialDivision(NearRoot[I] * NearRoot[J]);
    }
}

TEST(Factorize, RandomValuesOverTheWholeRange)
{
    std::mt19937 Random(1222);
    for (int I = 0; I < 20000; ++I)
        ExpectFactorizationByTrialDivision(static_cast<std::uint32_t>(Random()) >> 1);
}

} // namespace
