#pragma once

// Trial division of one N by a run of primes at once, given their inverses modulo 2^32 (see
// trialtables.h): each routine says whether any of them divides N, with one branch for the run.
// PortableLanes tries one prime after the other; VectorLanes<L> tries L at a time in the
// compiler's vector types and becomes SSE2, SSE4.1 or AVX2 code according to the target of the
// function it is inlined into.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace NumberDetail {

struct PortableLanes
{
    static constexpr std::size_t Lanes = 1;

    // Bit K set when N * Inverse[K] <= Limit[K], K < Count <= 32.
    [[gnu::always_inline]] static inline std::uint32_t DividingLanes(std::uint32_t N,
                                                                     const std::uint32_t* Inverse,
                                                                     const std::uint32_t* Limit,
                                                                     std::size_t Count)
    {
        assert(Count <= 32);
        std::uint32_t Mask = 0;
        for (std::size_t K = 0; K < Count; ++K)
            Mask |= static_cast<std::uint32_t>(N * Inverse[K] <= Limit[K]) << K;
        return Mask;
    }

    // Whether N * Inverse[K] <= Limit for some K < Count (Count > 0), from one end or the other.
    [[gnu::always_inline]] static inline bool
    AnyDividesEither(std::uint32_t N, const std::uint32_t* Low, std::uint32_t LowLimit,
                     const std::uint32_t* High, std::uint32_t HighLimit, std::size_t Count)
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

    [[gnu::always_inline]] static inline bool AnyDividesBelow(std::uint32_t N,
                                                              const std::uint32_t* Inverse,
                                                              std::uint32_t Limit,
                                                              std::size_t Count)
    {
        bool Any = false;
        for (std::size_t K = 0; K < Count; ++K)
            Any |= N * Inverse[K] <= Limit;
        return Any;
    }
};

template <std::size_t Bytes> struct VectorTypes;

template <> struct VectorTypes<16>
{
    typedef std::uint32_t Words __attribute__((vector_size(16)));
    typedef std::uint64_t Halves __attribute__((vector_size(16)));
};

template <> struct VectorTypes<32>
{
    typedef std::uint32_t Words __attribute__((vector_size(32)));
    typedef std::uint64_t Halves __attribute__((vector_size(32)));
};

// 1 << K at K, for the masks of dividing lanes.
inline constexpr auto LaneBits = [] {
    std::array<std::uint32_t, 32> Bits{};
    for (std::size_t K = 0; K < Bits.size(); ++K)
        Bits[K] = std::uint32_t{1} << K;
    return Bits;
}();

// Vectors are passed by reference only: these routines are always inlined, and a 32-byte
// vector by value would mean an ABI that depends on the target.
template <std::size_t L> struct VectorLanes
{
    static constexpr std::size_t Lanes = L;
    using Words = typename VectorTypes<4 * L>::Words;
    using Halves = typename VectorTypes<4 * L>::Halves;

    [[gnu::always_inline]] static inline void Load(Words& V, const std::uint32_t* From)
    {
        std::memcpy(&V, From, sizeof V);
    }

    [[gnu::always_inline]] static inline std::uint32_t OrOfLanes(const Words& V)
    {
        const Halves H = (Halves)V;
        std::uint64_t Or = 0;
        for (std::size_t K = 0; K < L / 2; ++K)
            Or |= H[K];
        return static_cast<std::uint32_t>(Or | Or >> 32);
    }

    [[gnu::always_inline]] static inline void KeepLesser(Words& Least, const Words& V)
    {
        Least = V < Least ? V : Least;
    }

    [[gnu::always_inline]] static inline std::uint32_t DividingLanes(std::uint32_t N,
                                                                     const std::uint32_t* Inverse,
                                                                     const std::uint32_t* Limit,
                                                                     std::size_t Count)
    {
        assert(Count % L == 0 && Count <= 32);
        Words Mask{};
        for (std::size_t K = 0; K < Count; K += L) {
            Words I, M, Bit;
            Load(I, Inverse + K);
            Load(M, Limit + K);
            Load(Bit, &LaneBits[K]);
            Mask |= (Words)(I * N <= M) & Bit;
        }
        return OrOfLanes(Mask);
    }

    [[gnu::always_inline]] static inline bool
    AnyDividesEither(std::uint32_t N, const std::uint32_t* Low, std::uint32_t LowLimit,
                     const std::uint32_t* High, std::uint32_t HighLimit, std::size_t Count)
    {
        assert(Count % L == 0 && Count > 0);
        Words LowLeast, HighLeast;
        Load(LowLeast, Low);
        Load(HighLeast, High);
        LowLeast *= N;
        HighLeast *= N;
        for (std::size_t K = L; K < Count; K += L) {
            Words A, B;
            Load(A, Low + K);
            Load(B, High + K);
            KeepLesser(LowLeast, A * N);
            KeepLesser(HighLeast, B * N);
        }
        const Words Hits = (Words)(LowLeast <= LowLimit) | (Words)(HighLeast <= HighLimit);
        return OrOfLanes(Hits) != 0;
    }

    [[gnu::always_inline]] static inline bool AnyDividesBelow(std::uint32_t N,
                                                              const std::uint32_t* Inverse,
                                                              std::uint32_t Limit,
                                                              std::size_t Count)
    {
        assert(Count % L == 0);
        Words Hits{};
        for (std::size_t K = 0; K < Count; K += L) {
            Words I;
            Load(I, Inverse + K);
            Hits |= (Words)(I * N <= Limit);
        }
        return OrOfLanes(Hits) != 0;
    }
};

} // namespace NumberDetail
