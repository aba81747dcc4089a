#pragma once

// Number routines on 32-bit Integers: primality, powers and prime factorisation.

#include <array>
#include <cstdint>

// True when X is prime; false for every X below 2.
// The defined primality test: the factoriser's own, faster one is checked against it.
// Trial division by the primes up to 61, then one strong probable-prime test to a base picked
// by X's hash from a table that was checked against every composite in range.
bool IsPrime(std::int32_t X);

// Base raised to the power Exp (Exp >= 0) by repeated multiplication, modulo 2^32.
std::int32_t IntPow(std::int32_t Base, std::int32_t Exp);

// |V|, exact for -2147483648.
constexpr std::uint32_t Magnitude(std::int32_t V)
{
    return V < 0 ? 0u - static_cast<std::uint32_t>(V) : static_cast<std::uint32_t>(V);
}

// One prime factor and its multiplicity.
struct TFactor
{
    std::int32_t Prime;
    std::int32_t Exponent;
};

// The Ok command's factor table: 101 entries, indices 0 to 100, the size fixed for the tables of
// the command. A 32-bit value has at most 9 distinct primes (2 * 3 * 5 * ... * 29 > 2^32), so
// Factorize never writes past entry 8; the rest costs nothing, as no table is zeroed.
using TFactorTable = std::array<TFactor, 101>;

// Fills Table with the distinct primes of |V| in ascending order, each with its full
// multiplicity, and returns how many it wrote. 0, 1 and -1 have no prime factors and give 0.
// |V| is at most 2^31, that of -2147483648, so that every prime fits an Integer.
int Factorize(std::int32_t V, TFactorTable& Table);
