#pragma once

// The trial-division tables, made at compile time: odd primes with their inverses modulo 2^32.
// For an odd prime P and its inverse I, N * I (mod 2^32) runs through 0, 1, 2, ... on the
// multiples 0, P, 2P, ... of P, so P divides N exactly when N * I <= (2^32 - 1) / P, and the
// product is then N / P. For N < 2^31 a quotient is at most (2^31 - 1) / P, so primes within a
// factor of two of each other can share one limit: at least (2^31 - 1) / (least prime) and at
// most (2^32 - 1) / (greatest prime).

#include "modinverse.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace NumberDetail {

// The odd primes up to 137, tried on every number, each with its own limit.
inline constexpr std::size_t SmallCount = 32;
// The primes from 139 to 1289 in slots of eight with one limit each: one slot is tried at each
// squaring of the strong test.
inline constexpr std::size_t SlotSize = 8;
inline constexpr std::size_t MidSlots = 22;
// The primes from 1291 on, in groups with one limit each, up to the first group past the
// square root of 2^31. An odd N < 2^31 without a prime factor below 1291 is 1, a prime or
// exactly two primes (1291^3 > 2^31), the smaller below 46341.
inline constexpr std::size_t GroupSize = 32;
inline constexpr std::size_t LargeGroups = 144;
inline constexpr std::uint32_t FirstLargePrime = 1291;
// The group of the largest prime up to R, by R / RootBucket, for R below 46341.
inline constexpr std::uint32_t RootBucket = 128;
inline constexpr std::size_t RootBuckets = 46341 / RootBucket + 1;

struct TrialTables
{
    std::array<std::uint32_t, SmallCount> SmallPrime;
    std::array<std::uint32_t, SmallCount> SmallInverse;
    std::array<std::uint32_t, SmallCount> SmallLimit;
    std::array<std::uint32_t, MidSlots * SlotSize> MidInverse;
    std::array<std::uint32_t, MidSlots * SlotSize> MidPrime;
    std::array<std::uint32_t, MidSlots> MidLimit;
    std::array<std::uint32_t, MidSlots> MidLeastSquare; // below it, a cofactor is 1 or prime
    std::array<std::uint32_t, LargeGroups * GroupSize> LargeInverse;
    std::array<std::uint32_t, LargeGroups> LargeLimit;
    std::array<std::uint16_t, RootBuckets> RootGroup;
};

namespace TableMaking {

inline constexpr std::uint32_t SieveLimit = 46700;

constexpr std::array<bool, SieveLimit> OddPrimeSieve()
{
    std::array<bool, SieveLimit> Prime{};
    for (std::uint32_t N = 3; N < SieveLimit; N += 2)
        Prime[N] = true;
    for (std::uint32_t P = 3; P * P < SieveLimit; P += 2) {
        if (Prime[P]) {
            for (std::uint32_t M = P * P; M < SieveLimit; M += 2 * P)
                Prime[M] = false;
        }
    }
    return Prime;
}

// A shared limit for the primes Least..Greatest; fails to compile when they are too far apart.
constexpr std::uint32_t SharedLimit(std::uint32_t Least, std::uint32_t Greatest)
{
    const std::uint32_t Limit = UINT32_MAX / Greatest;
    if ((UINT32_MAX >> 1) / Least > Limit)
        throw "primes too far apart for one limit";
    return Limit;
}

constexpr TrialTables MakeTrialTables()
{
    const auto Prime = OddPrimeSieve();
    TrialTables T{};
    std::size_t Small = 0;
    std::size_t Mid = 0;
    std::size_t Large = 0;
    std::array<std::uint32_t, LargeGroups * GroupSize> LargePrime{};
    for (std::uint32_t P = 3; Large < LargePrime.size(); P += 2) {
        if (P >= SieveLimit)
            throw "sieve too short";
        if (!Prime[P])
            continue;
        if (Small < SmallCount) {
            T.SmallPrime[Small] = P;
            T.SmallInverse[Small] = InverseModPowerOfTwo(P);
            T.SmallLimit[Small++] = UINT32_MAX / P;
        } else if (Mid < T.MidInverse.size()) {
            T.MidPrime[Mid] = P;
            T.MidInverse[Mid++] = InverseModPowerOfTwo(P);
        } else {
            LargePrime[Large] = P;
            T.LargeInverse[Large++] = InverseModPowerOfTwo(P);
        }
    }
    if (T.SmallPrime.back() != 137 || T.MidPrime.back() != 1289 ||
        LargePrime.front() != FirstLargePrime || LargePrime.back() < 46341 ||
        LargePrime[LargePrime.size() - GroupSize] > 46341)
        throw "table bounds moved";
    for (std::size_t S = 0; S < MidSlots; ++S) {
        const std::uint32_t Least = T.MidPrime[S * SlotSize];
        T.MidLimit[S] = SharedLimit(Least, T.MidPrime[S * SlotSize + SlotSize - 1]);
        T.MidLeastSquare[S] = Least * Least;
    }
    for (std::size_t G = 0; G < LargeGroups; ++G)
        T.LargeLimit[G] =
            SharedLimit(LargePrime[G * GroupSize], LargePrime[G * GroupSize + GroupSize - 1]);
    std::size_t Index = 0;
    for (std::size_t B = 0; B < RootBuckets; ++B) {
        const std::uint32_t Top = static_cast<std::uint32_t>(B + 1) * RootBucket - 1;
        while (Index + 1 < LargePrime.size() && LargePrime[Index + 1] <= Top)
            ++Index;
        T.RootGroup[B] = static_cast<std::uint16_t>(Index / GroupSize);
    }
    return T;
}

} // namespace TableMaking

inline constexpr TrialTables Tables = TableMaking::MakeTrialTables();

} // namespace NumberDetail
