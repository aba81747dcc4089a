#pragma once

// The four fixed-seed sets the factoriser is timed on, in memory and through factor_lines:
//   a  integers uniform in [2, 2^31)
//   b  the 10,000 largest primes below 2^31, cycled
//   c  products p * q < 2^31 of two primes, p uniform among the primes of [1300, 46341] and q
//      among the primes from 1300 that keep the product below 2^31
//   d  products of two primes, each uniform among the primes of [40000, 46341]
// Primes come from the reference routines, independent of the code under test.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Count numbers of the set of that name (a, b, c or d); empty for any other name.
std::vector<std::uint32_t> FactorSet(std::string_view Name, std::size_t Count);

// The sizes the benchmarks use: 2,000,000 for a, 10,000 for b, 100,000 for c and d.
std::size_t FactorSetSize(std::string_view Name);
