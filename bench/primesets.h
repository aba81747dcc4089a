#pragma once

// Small prime sets for the benchmarks, found by plain trial division (O(N^(1/2)) a number).

#include <cstdint>
#include <vector>

inline bool IsPrimeByTrialDivision(std::uint32_t N)
{
    for (std::uint32_t D = 2; D * D <= N; ++D) {
        if (N % D == 0)
            return false;
    }
    return N >= 2;
}

// The primes of [Low, High].
inline std::vector<std::uint32_t> PrimesIn(std::uint32_t Low, std::uint32_t High)
{
    std::vector<std::uint32_t> Primes;
    for (std::uint32_t N = Low; N <= High; ++N) {
        if (IsPrimeByTrialDivision(N))
            Primes.push_back(N);
    }
    return Primes;
}
