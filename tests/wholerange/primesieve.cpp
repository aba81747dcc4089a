#include "primesieve.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

constexpr std::uint64_t Limit = std::uint64_t{1} << 31;
constexpr std::uint64_t OddCount = Limit / 2; // the odd numbers 1, 3, ..., 2^31 - 1
constexpr std::uint64_t SegmentBits = std::uint64_t{1} << 18;
constexpr std::uint64_t SegmentCount = OddCount / SegmentBits;

// The odd primes up to 46341, the rounded-up square root of 2^31, by the plain sieve.
std::vector<std::uint64_t> OddBasePrimes()
{
    constexpr std::uint64_t Bound = 46341;
    std::vector<bool> Composite(Bound + 1);
    std::vector<std::uint64_t> Primes;
    for (std::uint64_t N = 3; N <= Bound; N += 2) {
        if (Composite[N])
            continue;
        Primes.push_back(N);
        for (std::uint64_t M = N * N; M <= Bound; M += 2 * N)
            Composite[M] = true;
    }
    return Primes;
}

} // namespace

PrimeSieve::PrimeSieve(unsigned Threads) : FComposite(OddCount / 64)
{
    const std::vector<std::uint64_t> BasePrimes = OddBasePrimes();
    std::atomic<std::uint64_t> NextSegment{0};
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T) {
        Workers.emplace_back([&] {
            for (std::uint64_t S; (S = NextSegment++) < SegmentCount;)
                SieveSegment(S, BasePrimes);
        });
    }
    for (std::thread& W : Workers)
        W.join();
    FComposite[0] |= 1; // 1 is not prime
}

// Marks the odd multiples of each base prime from its square on, within one segment of bits.
void PrimeSieve::SieveSegment(std::uint64_t Segment, const std::vector<std::uint64_t>& BasePrimes)
{
    const std::uint64_t First = Segment * SegmentBits;
    const std::uint64_t End = First + SegmentBits;
    for (const std::uint64_t P : BasePrimes) {
        const std::uint64_t Lowest = 2 * First + 1;
        std::uint64_t Multiple = std::max(P * P, (Lowest + P - 1) / P * P);
        if (Multiple % 2 == 0)
            Multiple += P;
        // Odd multiples of P are 2P apart, so their bits are P apart.
        for (std::uint64_t I = (Multiple - 1) / 2; I < End; I += P)
            FComposite[I / 64] |= std::uint64_t{1} << (I % 64);
    }
}

bool PrimeSieve::IsPrime(std::uint64_t X) const
{
    if (X % 2 == 0)
        return X == 2;
    const std::uint64_t I = (X - 1) / 2;
    return X <= Limit && (FComposite[I / 64] >> (I % 64) & 1) == 0;
}
