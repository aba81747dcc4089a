#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

// N^-1 modulo 2^W for an odd N of a W-bit unsigned type (32 or 64 bits), by Newton's iteration:
// N is its own inverse to 3 bits, and each round doubles the correct low bits.
template <typename T>
requires std::same_as<T, std::uint32_t> || std::same_as<T, std::uint64_t>
constexpr T InverseModPowerOfTwo(T N)
{
    T X = N;
    for (int Bits = 3; Bits < std::numeric_limits<T>::digits; Bits *= 2)
        X *= 2 - N * X;
    return X;
}
