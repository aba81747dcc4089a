#pragma once

// Trial division of one N by a run of primes at once, given their inverses modulo 2^32 and
// limits (trialtables.h): which of them divide N, or whether any does, with one branch for the
// run. PortableLanes tries one prime after the other; VectorLanes tries four or eight at a time.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace NumberDetail {

struct PortableLanes
{
    static constexpr std::size_t Lanes = 1;

    // Bit K set when N * Inverse[K] <= Limit[K], for K < Count. Precondition: Count <= 32.
    static std::uint32_t DividingLanes(std::uint32_t N, const std::uint32_t* Inverse,
                                       const std::uint32_t* Limit, std::size_t Count)
    {
        assert(Count <= 32);
        std::uint32_t Mask = 0;
        for (std::size_t K = 0; K < Count; ++K)
            Mask |= static_cast<std::uint32_t>(N * Inverse[K] <= Limit[K]) << K;
        return Mask;
    }

    // Bit K set when N * Inverse[K] <= Limit, for K < Count. Precondition: Count <= 32.
    static std::uint32_t DividingLanesBelow(std::uint32_t N, const std::uint32_t* Inverse,
                                            std::uint32_t Limit, std::size_t Count)
    {
        assert(Count <= 32);
        std::uint32_t Mask = 0;
        for (std::size_t K = 0; K < Count; ++K)
            Mask |= static_cast<std::uint32_t>(N * Inverse[K] <= Limit) << K;
        return Mask;
    }

    // Whether N * Low[K] <= LowLimit or N * High[K] <= HighLimit for some K < Count.
    static bool AnyDividesEither(std::uint32_t N, const std::uint32_t* Low, std::uint32_t LowLimit,
                                 const std::uint32_t* High, std::uint32_t HighLimit,
                                 std::size_t Count)
    {
        std::uint32_t LowLeast = UINT32_MAX;
        std::uint32_t HighLeast = UINT32_MAX;
        for (std::size_t K = 0; K < Count; ++K) {
            const std::uint32_t L = N * Low[K];
            const std::uint32_t H = N * High[K];
            LowLeast = L < LowLeast ? L : LowLeast;
            HighLeast = H < HighLeast ? H : HighLeast;
        }
        return (LowLeast <= LowLimit) | (HighLeast <= HighLimit);
    }

    // Whether N * Inverse[K] <= Limit for some K < Count.
    static bool AnyDividesBelow(std::uint32_t N, const std::uint32_t* Inverse, std::uint32_t Limit,
                                std::size_t Count)
    {
        bool Any = false;
        for (std::size_t K = 0; K < Count; ++K)
            Any |= N * Inverse[K] <= Limit;
        return Any;
    }
};

#if defined(__x86_64__) || defined(__i386__)
// The sign bits of the lanes, lane K at bit K, for 16-byte vectors (SSE2: every x86-64, not every
// 32-bit x86) and for 32-byte vectors (AVX2).
struct SseSigns
{
    typedef std::uint32_t Words __attribute__((vector_size(16)));
    [[gnu::target("sse2")]] static std::uint32_t Of(const Words& V)
    {
        return static_cast<std::uint32_t>(_mm_movemask_ps((__m128)V));
    }
};

struct Avx2Signs
{
    typedef std::uint32_t Words __attribute__((vector_size(32)));
    [[gnu::target("avx2")]] static std::uint32_t Of(const Words& V)
    {
        return static_cast<std::uint32_t>(_mm256_movemask_ps((__m256)V));
    }
};

// PortableLanes' routines on the lanes of the compiler's vector types, which become SSE2, SSE4.1
// or AVX2 code as the function they are inlined into is compiled; Count is then a multiple of the
// lanes. Vectors are passed by reference: a 32-byte vector by value would mean an ABI that depends
// on the target.
template <class Signs> struct VectorLanes
{
    using Words = typename Signs::Words;
    static constexpr std::size_t Lanes = sizeof(Words) / sizeof(std::uint32_t);

    static void Load(Words& V, const std::uint32_t* From) { std::memcpy(&V, From, sizeof V); }

    static void KeepLesser(Words& Least, const Words& V) { Least = V < Least ? V : Least; }

    static std::uint32_t DividingLanes(std::uint32_t N, const std::uint32_t* Inverse,
                                       const std::uint32_t* Limit, std::size_t Count)
    {
        assert(Count % Lanes == 0 && Count <= 32);
        std::uint32_t Mask = 0;
        for (std::size_t K = 0; K < Count; K += Lanes) {
            Words I, M;
            Load(I, Inverse + K);
            Load(M, Limit + K);
            Mask |= Signs::Of((Words)(I * N <= M)) << K;
        }
        return Mask;
    }

    static std::uint32_t DividingLanesBelow(std::uint32_t N, const std::uint32_t* Inverse,
                                            std::uint32_t Limit, std::size_t Count)
    {
        assert(Count % Lanes == 0 && Count <= 32);
        std::uint32_t Mask = 0;
        for (std::size_t K = 0; K < Count; K += Lanes) {
            Words I;
            Load(I, Inverse + K);
            Mask |= Signs::Of((Words)(I * N <= Limit)) << K;
        }
        return Mask;
    }

    static bool AnyDividesEither(std::uint32_t N, const std::uint32_t* Low, std::uint32_t LowLimit,
                                 const std::uint32_t* High, std::uint32_t HighLimit,
                                 std::size_t Count)
    {
        assert(Count % Lanes == 0 && Count > 0);
        Words LowLeast, HighLeast;
        Load(LowLeast, Low);
        Load(HighLeast, High);
        LowLeast *= N;
        HighLeast *= N;
        for (std::size_t K = Lanes; K < Count; K += Lanes) {
            Words A, B;
            Load(A, Low + K);
            Load(B, High + K);
            KeepLesser(LowLeast, A * N);
            KeepLesser(HighLeast, B * N);
        }
        return Signs::Of((Words)(LowLeast <= LowLimit) | (Words)(HighLeast <= HighLimit)) != 0;
    }

    static bool AnyDividesBelow(std::uint32_t N, const std::uint32_t* Inverse, std::uint32_t Limit,
                                std::size_t Count)
    {
        assert(Count % Lanes == 0);
        Words Hits{};
        for (std::size_t K = 0; K < Count; K += Lanes) {
            Words I;
            Load(I, Inverse + K);
            Hits |= (Words)(I * N <= Limit);
        }
        return Signs::Of(Hits) != 0;
    }
};
#endif

} // namespace NumberDetail
