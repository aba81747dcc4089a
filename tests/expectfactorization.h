#pragma once

// Factorize's table for an Integer is the factorisation trial division finds for its magnitude:
// the same ascending primes with the same multiplicities, and no entries beyond them. Shared by the
// tests of Factorize through its public face and with each trial kernel forced.

#include "number.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

inline void ExpectFactorizationOf(std::int32_t V, const std::vector<TPrimePower>& Expected)
{
    TFactorTable Table;
    const int Count = Factorize(V, Table);
    ASSERT_GE(Count, 0) << V;
    std::vector<TPrimePower> Got;
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Table[static_cast<std::size_t>(K)];
        Got.push_back({static_cast<std::uint32_t>(F.Prime), F.Exponent});
    }
    ASSERT_EQ(Got, Expected) << V;
}

// Both Integers of magnitude N, or the one for 0 and 2^31. Precondition: N <= 2^31.
inline void ExpectFactorizationByTrialDivision(std::uint32_t N)
{
    const auto Expected = FactorByTrialDivision(N);
    const std::int64_t M = N;
    ExpectFactorizationOf(static_cast<std::int32_t>(-M), Expected);
    if (M <= INT32_MAX)
        ExpectFactorizationOf(static_cast<std::int32_t>(M), Expected);
}
