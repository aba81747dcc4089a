#pragma once

// Montgomery arithmetic modulo an odd 32-bit N with R = 2^32: products cost two
// multiplications and no division. Residues are kept in [0, N).

#include <cstdint>

class Montgomery32
{
public:
    explicit constexpr Montgomery32(std::uint32_t N)
        : FN(N), FNInverse(InverseModR(N)), FOne(static_cast<std::uint32_t>((1ull << 32) % N))
    {
    }

    constexpr std::uint32_t Modulus() const { return FN; }
    constexpr std::uint32_t One() const { return FOne; }
    constexpr std::uint32_t MinusOne() const { return FN - FOne; }

    constexpr std::uint32_t ToMontgomery(std::uint32_t A) const
    {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(A) << 32) % FN);
    }

    constexpr std::uint32_t Multiply(std::uint32_t A, std::uint32_t B) const
    {
        return Reduce(static_cast<std::uint64_t>(A) * B);
    }

    constexpr std::uint32_t Add(std::uint32_t A, std::uint32_t B) const
    {
        const std::uint32_t Sum = A + B;
        return (Sum < A || Sum >= FN) ? Sum - FN : Sum;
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
    // Newton's iteration doubles the correct low bits of N^-1 mod 2^32 each round.
    static constexpr std::uint32_t InverseModR(std::uint32_t N)
    {
        std::uint32_t X = N; // correct to 3 bits for odd N
        for (int Round = 0; Round < 4; ++Round)
            X *= 2 - N * X;
        return X;
    }

    // T * R^-1 mod N for T < N * R. T - M*N is a multiple of R, so only the high words remain.
    constexpr std::uint32_t Reduce(std::uint64_t T) const
    {
        const std::uint32_t M = static_cast<std::uint32_t>(T) * FNInverse;
        const auto High = static_cast<std::uint32_t>(T >> 32);
        const auto MNHigh = static_cast<std::uint32_t>((static_cast<std::uint64_t>(M) * FN) >> 32);
        return High >= MNHigh ? High - MNHigh : High - MNHigh + FN;
    }

    std::uint32_t FN;
    std::uint32_t FNInverse;
    std::uint32_t FOne;
};
