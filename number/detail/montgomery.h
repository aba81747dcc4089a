#pragma once

// Montgomery arithmetic modulo an odd N < 2^31, with R = 2^64 or R = 2^32: a product costs three
// multiplications and no division. Operands are values that ToMontgomery, One, MinusOne or
// Multiply gave (at most N); results lie in [0, N], where N stands for 0 and every other value is
// the reduced residue.

#include "modinverse.h"

#include <cassert>
#include <concepts>
#include <cstdint>

namespace NumberDetail {

// The high word of M * N (M * N / 2^64, below 2^32) from two 32-bit by 32-bit products, as a
// 32-bit processor computes it: M * N = High * 2^32 + Low, and the low word of Low cannot carry.
constexpr std::uint32_t HighWordBySplitting(std::uint64_t M, std::uint32_t N)
{
    const std::uint64_t Low = (M & 0xFFFFFFFFu) * N;
    const std::uint64_t High = (M >> 32) * N;
    return static_cast<std::uint32_t>((High + (Low >> 32)) >> 32);
}

// M * N / 2^64: one 64-bit by 64-bit product where the compiler has a 128-bit type.
constexpr std::uint32_t HighWordOfProduct(std::uint64_t M, std::uint32_t N)
{
#if defined(__SIZEOF_INT128__)
    __extension__ using UInt128 = unsigned __int128;
    return static_cast<std::uint32_t>((UInt128{M} * N) >> 64);
#else
    return HighWordBySplitting(M, N);
#endif
}

// Word is the type of R's inverse: std::uint64_t for R = 2^64 (one 64-bit by 64-bit product and
// no final subtraction), std::uint32_t for R = 2^32 (32-bit products only, and one subtraction).
template <typename Word>
requires std::same_as<Word, std::uint32_t> || std::same_as<Word, std::uint64_t>
class MontgomeryWith
{
public:
    // Precondition: N odd, 3 <= N < 2^31.
    explicit constexpr MontgomeryWith(std::uint32_t N)
        : FN(N), FNegInverse(0 - InverseModPowerOfTwo(Word{N})),
          FOne(static_cast<std::uint32_t>((0 - Word{N}) % N))
    {
        assert(N % 2 == 1 && N >= 3 && N < (1u << 31));
    }

    constexpr std::uint32_t Modulus() const { return FN; }
    constexpr std::uint32_t One() const { return FOne; }
    constexpr std::uint32_t MinusOne() const { return FN - FOne; }

    constexpr std::uint32_t ToMontgomery(std::uint32_t A) const
    {
        return static_cast<std::uint32_t>(std::uint64_t{A} * FOne % FN);
    }

    constexpr std::uint32_t Multiply(std::uint32_t A, std::uint32_t B) const
    {
        return Reduce(std::uint64_t{A} * B);
    }

    // A^E for A in Montgomery form, by binary exponentiation: O(log E) products.
    constexpr std::uint32_t Power(std::uint32_t A, std::uint32_t E) const
    {
        std::uint32_t Result = FOne;
        for (; E != 0; E >>= 1) {
            if (E & 1)
                Result = Multiply(Result, A);
            A = Multiply(A, A);
        }
        return Result;
    }

private:
    // T * R^-1 mod N for T <= N^2, from T + M*N, a multiple of R, whose low word is 0 exactly
    // when T's is, which gives the carry. R = 2^64: T + M*N lies below R * (N + 1), so its high
    // word is at most N. R = 2^32: the high words of T (below N / 2) and of M*N (below N) add up
    // to less than 1.5 N, brought below N by one subtraction.
    constexpr std::uint32_t Reduce(std::uint64_t T) const
    {
        if constexpr (std::same_as<Word, std::uint64_t>) {
            return HighWordOfProduct(T * FNegInverse, FN) + (T != 0 ? 1u : 0u);
        } else {
            const auto Low = static_cast<std::uint32_t>(T);
            const std::uint64_t MN = std::uint64_t{Low * FNegInverse} * FN;
            const std::uint32_t Sum = static_cast<std::uint32_t>(T >> 32) +
                                      static_cast<std::uint32_t>(MN >> 32) + (Low != 0 ? 1u : 0u);
            return Sum >= FN ? Sum - FN : Sum;
        }
    }

    std::uint32_t FN;
    Word FNegInverse;
    std::uint32_t FOne;
};

// What the strong test runs: R = 2^64 where the compiler has a 128-bit product, R = 2^32 on a
// 32-bit processor, where the 64-bit products cost three multiplications each.
#if defined(__SIZEOF_INT128__)
using Montgomery = MontgomeryWith<std::uint64_t>;
#else
using Montgomery = MontgomeryWith<std::uint32_t>;
#endif

} // namespace NumberDetail
