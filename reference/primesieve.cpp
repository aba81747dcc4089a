#include "reference.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

namespace {

constexpr std::uint64_t SegmentBits = std::uint64_t{1} << 18; // a multiple of 64: whole words

// The odd primes up to Bound, by the plain sieve.
std::vector<std::uint32_t> OddPrimesUpTo(std::uint32_t Bound)
{
    std::vector<bool> Composite(Bound + 1);
    std::vector<std::uint32_t> Primes;
    for (std::uint32_t N = 3; N <= Bound; N += 2) {
        if (Composite[N])
            continue;
        Primes.push_back(N);
        for (std::uint64_t M = std::uint64_t{N} * N; M <= Bound; M += 2 * N)
            Composite[static_cast<std::size_t>(M)] = true;
    }
    return Primes;
}

std::uint32_t SquareRootRoundedUp(std::uint64_t X)
{
    auto R = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(X)));
    while (R * R < X)
        ++R;
    while (R > 0 && (R - 1) * (R - 1) >= X)
        --R;
    return static_cast<std::uint32_t>(R);
}

// Bits are counted in 64 bits, words in size_t, which has 32 bits on a 32-bit system: the odd
// numbers up to 2^32 take 2^25 words.
std::size_t WordOf(std::uint64_t Bit)
{
    return static_cast<std::size_t>(Bit / 64);
}

std::uint64_t BitsIn(const std::vector<std::uint64_t>& Words)
{
    return std::uint64_t{Words.size()} * 64;
}

} // namespace

PrimeSieve::PrimeSieve(std::uint64_t Limit, unsigned Threads)
    : FLimit(Limit), FComposite(WordOf((Limit + 1) / 2) + 1)
{
    const std::vector<std::uint32_t> BasePrimes = OddPrimesUpTo(SquareRootRoundedUp(Limit));
    const std::uint64_t Segments = (BitsIn(FComposite) + SegmentBits - 1) / SegmentBits;
    std::atomic<std::uint64_t> NextSegment{0};
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < std::max(1u, Threads); ++T) {
        Workers.emplace_back([&] {
            for (std::uint64_t S; (S = NextSegment++) < Segments;)
                SieveSegment(S, BasePrimes);
        });
    }
    for (std::thread& W : Workers)
        W.join();
    FComposite[0] |= 1; // 1 is not prime
}

// Marks the odd multiples of each base prime from its square on, within one segment of bits.
void PrimeSieve::SieveSegment(std::uint64_t Segment, const std::vector<std::uint32_t>& BasePrimes)
{
    const std::uint64_t First = Segment * SegmentBits;
    const std::uint64_t End = std::min(First + SegmentBits, BitsIn(FComposite));
    const std::uint64_t Lowest = 2 * First + 1;
    for (const std::uint64_t P : BasePrimes) {
        std::uint64_t Multiple = std::max(P * P, (Lowest + P - 1) / P * P);
        if (Multiple % 2 == 0)
            Multiple += P;
        // Odd multiples of P are 2P apart, so their bits are P apart.
        for (std::uint64_t I = (Multiple - 1) / 2; I < End; I += P)
            FComposite[WordOf(I)] |= std::uint64_t{1} << (I % 64);
    }
}

bool PrimeSieve::IsPrime(std::uint64_t X) const
{
    if (X % 2 == 0)
        return X == 2;
    const std::uint64_t I = (X - 1) / 2;
    return X <= FLimit && (FComposite[WordOf(I)] >> (I % 64) & 1) == 0;
}
