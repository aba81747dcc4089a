#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <limits>

namespace NumberDetail {

// N^-1 modulo 2^W for an odd N of a W-bit unsigned type (32 or 64 bits), by Newton's iteration:
// 3N XOR 2 is the inverse to 5 bits, and each round doubles the correct low bits.
// Precondition: N odd.
template <typename T>
requires std::same_as<T, std::uint32_t> || std::same_as<T, std::uint64_t>
constexpr T InverseModPowerOfTwo(T N)
{
    assert(N % 2 == 1);
    T X = (3 * N) ^ 2;
    for (int Bits = 5; Bits < std::numeric_limits<T>::digits; Bits *= 2)
        X *= 2 - N * X;
    return X;
}

} // namespace NumberDetail
