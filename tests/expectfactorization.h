#pragma once

// Factorize's table is the factorisation trial division finds: the same ascending primes with
// the same multiplicities, and no entries beyond them. Shared by the tests of Factorize through
// its public face and with each trial kernel forced.

#include "number.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

inline void ExpectFactorizationByTrialDivision(std::uint32_t N)
{
    TFactorTable Table;
    const int Count = Factorize(N, Table);
    ASSERT_GE(Count, 0) << N;
    std::vector<TPrimePower> Got;
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Table[static_cast<std::size_t>(K)];
        Got.push_back({static_cast<std::uint32_t>(F.Prime), F.Exponent});
    }
    ASSERT_EQ(Got, FactorByTrialDivision(N)) << N;
}
