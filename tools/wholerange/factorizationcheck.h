#pragma once

// Whether a table is the prime factorisation of N: primes ascending, each prime by the sieve,
// exponents at least 1, and the powers multiplying to N. By unique factorisation nothing else
// passes.

#include "number.h"
#include "reference.h"

#include <string>

// Empty when right, else what is wrong.
std::string FactorizationFault(std::uint32_t N, const TFactorTable& Table, int Count,
                               const PrimeSieve& Sieve);
