#pragma once

// Primality of every number up to 2^31 by the sieve of Eratosthenes, one bit per odd number
// (128 MiB), so that a factorisation can be checked without any of the code under test.

#include <cstdint>
#include <vector>

class PrimeSieve
{
public:
    // Sieves in segments that Threads threads share; O(L log log L) work for L = 2^31.
    explicit PrimeSieve(unsigned Threads);

    // Exact for every X up to 2^31.
    bool IsPrime(std::uint64_t X) const;

private:
    void SieveSegment(std::uint64_t Segment, const std::vector<std::uint64_t>& BasePrimes);

    std::vector<std::uint64_t> FComposite; // bit I stands for the odd number 2I + 1
};
