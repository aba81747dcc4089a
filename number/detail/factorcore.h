#pragma once

// The factoriser, written once over the trial-division lanes (triallanes.h) and instantiated per
// kernel; its cost is bounded by table scans, not by chance. Powers of 2 go in one shift and the
// odd primes up to 137 are tried all at once. What is left has no factor up to 137 and is prime
// below 139^2. Below 2^29, trial division up to its square root decides it. From 2^29 on, one
// strong probable-prime test runs, trying a slot of the primes up to 1289 at each squaring in the
// multiplier's spare time; the first slot that divides stops it. A cofactor without prime factors
// up to 1289 is 1, a prime or exactly two primes (1291^3 > 2^31), split by trial division from
// both ends of the primes from 1291 to its square root.

#include "montgomery.h"
#include "number.h"
#include "primality.h"
#include "primebases.h"
#include "triallanes.h"
#include "trialtables.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace NumberDetail {

// Appends factors to a table in the order they come, which is ascending.
class FactorSink
{
public:
    explicit FactorSink(TFactorTable& Table) : FTable(Table) {}
    int Count() const { return FCount; }

    void Add(std::uint32_t Prime, int Exponent)
    {
        assert(FCount < static_cast<int>(FTable.size()) && Prime >= 2 && Exponent >= 1);
        FTable[static_cast<std::size_t>(FCount++)] = {static_cast<std::int32_t>(Prime), Exponent};
    }

    // Adds Prime with Exponent when Exponent is not 0, without a branch on it.
    void AddUnlessNone(std::uint32_t Prime, int Exponent)
    {
        assert(FCount < static_cast<int>(FTable.size()) && Prime >= 2 && Exponent >= 0);
        FTable[static_cast<std::size_t>(FCount)] = {static_cast<std::int32_t>(Prime), Exponent};
        FCount += static_cast<int>(Exponent != 0);
    }

private:
    TFactorTable& FTable;
    int FCount = 0;
};

inline constexpr std::uint32_t MidBound = 139; // the least mid prime
inline constexpr std::uint32_t LargeBoundSquare = FirstLargePrime * FirstLargePrime; // 1291^2
// Below this, trial division up to the square root (at most 2,600 primes) costs less than the
// strong test (its squarings take about ten cycles each, one after the other).
inline constexpr std::uint32_t ScanBound = 1u << 29;

// Divides out Prime[K] for each bit K of Mask, a prime that divides N, given its inverse and its
// limit Limit(K); returns what is left. Precondition: Inverse[K] is the inverse of Prime[K] and
// the limits are the tables' for these primes. Every division must make N smaller, so that a
// table that breaks the precondition gives a wrong result instead of an endless loop.
template <class LimitOf>
inline std::uint32_t DivideOutLanes(std::uint32_t N, std::uint32_t Mask, const std::uint32_t* Prime,
                                    const std::uint32_t* Inverse, LimitOf Limit, FactorSink& Sink)
{
    for (; Mask != 0; Mask &= Mask - 1) {
        const auto K = static_cast<std::size_t>(std::countr_zero(Mask));
        assert(Prime[K] * Inverse[K] == 1u);
        int Exponent = 0;
        std::uint32_t Quotient = N * Inverse[K];
        do {
            N = Quotient;
            ++Exponent;
            Quotient = N * Inverse[K];
        } while (Quotient <= Limit(K) && Quotient < N);
        Sink.Add(Prime[K], Exponent);
    }
    return N;
}

// Divides out the odd primes up to 137 from N and returns what is left. Precondition: N odd.
template <class Lanes> inline std::uint32_t DivideOutSmall(std::uint32_t N, FactorSink& Sink)
{
    assert(N % 2 == 1);
    const std::uint32_t* Limit = Tables.SmallLimit.data();
    const std::uint32_t Mask =
        Lanes::DividingLanes(N, Tables.SmallInverse.data(), Limit, SmallCount);
    return DivideOutLanes(
        N, Mask, Tables.SmallPrime.data(), Tables.SmallInverse.data(),
        [Limit](std::size_t K) { return Limit[K]; }, Sink);
}

// Divides out the primes of the slots from First on, stopping at a slot whose least prime
// squared exceeds what is left (which is then 1 or a prime); returns what is left.
// Precondition: N odd, without prime factors below the least prime of slot First.
template <class Lanes>
inline std::uint32_t DivideOutMid(std::uint32_t N, std::size_t First, FactorSink& Sink)
{
    assert(N % 2 == 1 && First <= MidSlots);
    for (std::size_t S = First; S < MidSlots && Tables.MidLeastSquare[S] <= N; ++S) {
        const std::uint32_t* Inverse = &Tables.MidInverse[S * SlotSize];
        const std::uint32_t Limit = Tables.MidLimit[S];
        if (const std::uint32_t Mask = Lanes::DividingLanesBelow(N, Inverse, Limit, SlotSize))
            N = DivideOutLanes(
                N, Mask, &Tables.MidPrime[S * SlotSize], Inverse,
                [Limit](std::size_t) { return Limit; }, Sink);
    }
    return N;
}

// The smaller prime of an odd N < 2^31 without prime factors below 1291 that is two primes, or 0
// when it is 1 or prime. Trial division by the large primes up to the square root from both ends,
// 1291 upwards and the root downwards, a group of each at a time, until they meet.
template <class Lanes> inline std::uint32_t LargePrimeFactor(std::uint32_t N)
{
    assert(N % 2 == 1 && N < (1u << 31));
    if (N < LargeBoundSquare)
        return 0;
    const auto Root = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(N)));
    const auto Group = [](int G) {
        return &Tables.LargeInverse[static_cast<std::size_t>(G) * GroupSize];
    };
    const auto Limit = [](int G) { return Tables.LargeLimit[static_cast<std::size_t>(G)]; };
    for (int Low = 0, High = Tables.RootGroup[Root / RootBucket]; Low <= High; ++Low, --High) {
        if (!Lanes::AnyDividesEither(N, Group(Low), Limit(Low), Group(High), Limit(High),
                                     GroupSize))
            continue;
        const std::uint32_t InLow = Lanes::DividingLanesBelow(N, Group(Low), Limit(Low), GroupSize);
        const int G = InLow != 0 ? Low : High;
        const std::uint32_t Mask =
            InLow != 0 ? InLow : Lanes::DividingLanesBelow(N, Group(G), Limit(G), GroupSize);
        const std::uint32_t Inverse = Group(G)[std::countr_zero(Mask)];
        const std::uint32_t Prime = InverseModPowerOfTwo(Inverse);
        const std::uint32_t Quotient = N * Inverse;
        return Prime < Quotient ? Prime : Quotient;
    }
    return 0;
}

// What the strong test with trial division found: N is prime, or it is composite (by the test or
// by a prime of slot Slot) and the slots before Slot divide nothing.
struct Probe
{
    bool Prime;
    std::size_t Slot;
};

// The strong probable-prime test of IsOddPrimeWithoutSmallFactors, exponent bits from the
// lowest up so that only the squarings form a chain, with one slot of the primes up to 1289 tried
// at each squaring in the multiplier's spare time; stops at the first slot that divides N.
// Precondition: N odd, ScanBound <= N < 2^31, no prime factor up to 137.
template <class Lanes> inline Probe ProbeWithTrialDivision(std::uint32_t N)
{
    assert(N % 2 == 1 && N >= ScanBound && N < (1u << 31) &&
           PortableLanes::DividingLanes(N, Tables.SmallInverse.data(), Tables.SmallLimit.data(),
                                        SmallCount) == 0);
    const Montgomery M(N);
    const int S = std::countr_zero(N - 1);
    std::uint32_t Square = M.ToMontgomery(PrimeBases[PrimeBaseSlot(N)]);
    std::uint32_t Power = Square; // the exponent (N - 1) / 2^S is odd
    std::size_t Slot = 0;
    for (std::uint32_t D = (N - 1) >> (S + 1); D != 0; D >>= 1) {
        Square = M.Multiply(Square, Square);
        Power = M.Multiply(Power, (D & 1) != 0 ? Square : M.One());
        if (Slot < MidSlots) {
            if (Lanes::AnyDividesBelow(N, &Tables.MidInverse[Slot * SlotSize],
                                       Tables.MidLimit[Slot], SlotSize))
                return {false, Slot};
            ++Slot;
        }
    }
    if (Power == M.One() || Power == M.MinusOne())
        return {true, Slot};
    for (int K = 1; K < S; ++K) {
        Power = M.Multiply(Power, Power);
        if (Power == M.MinusOne())
            return {true, Slot};
    }
    return {false, Slot};
}

// Adds the primes of N. Precondition: N odd, N > 1, without prime factors below 1291.
template <class Lanes> inline void AddLargePrimes(std::uint32_t N, FactorSink& Sink)
{
    assert(N % 2 == 1 && N > 1);
    const std::uint32_t P = LargePrimeFactor<Lanes>(N);
    if (P == 0) {
        Sink.Add(N, 1);
    } else if (const std::uint32_t Q = N / P; P == Q) {
        Sink.Add(P, 2);
    } else {
        Sink.Add(P, 1);
        Sink.Add(Q, 1);
    }
}

// Adds the primes of N by trial division alone.
// Precondition: N odd, N > 1, without prime factors up to 137 nor in the slots before FirstSlot.
template <class Lanes>
inline void AddByTrialDivision(std::uint32_t N, std::size_t FirstSlot, FactorSink& Sink)
{
    assert(N % 2 == 1 && N > 1);
    const std::uint32_t Rest = DivideOutMid<Lanes>(N, FirstSlot, Sink);
    if (Rest > 1)
        AddLargePrimes<Lanes>(Rest, Sink);
}

// Adds the primes of N. Precondition: N odd, N > 1, without prime factors up to 137.
template <class Lanes> inline void AddOddPrimes(std::uint32_t N, FactorSink& Sink)
{
    assert(N % 2 == 1 && N > 1);
    if (N < MidBound * MidBound) {
        Sink.Add(N, 1);
        return;
    }
    if (N >= ScanBound) {
        const Probe P = ProbeWithTrialDivision<Lanes>(N);
        if (P.Prime)
            Sink.Add(N, 1);
        else
            AddByTrialDivision<Lanes>(N, P.Slot, Sink);
        return;
    }
    AddByTrialDivision<Lanes>(N, 0, Sink);
}

// Factorize with the given lanes. Precondition: N <= 2^31.
template <class Lanes> inline int FactorizeWith(std::uint32_t N, TFactorTable& Table)
{
    assert(N <= (1u << 31));
    FactorSink Sink(Table);
    if (N < 2)
        return 0;
    // Half of all numbers are even: a branch on it would be mispredicted every other time.
    const int Twos = std::countr_zero(N);
    Sink.AddUnlessNone(2, Twos);
    N >>= Twos;
    N = DivideOutSmall<Lanes>(N, Sink);
    if (N > 1)
        AddOddPrimes<Lanes>(N, Sink);
    return Sink.Count();
}

} // namespace NumberDetail
