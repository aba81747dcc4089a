// The inside of number/: Montgomery arithmetic, the strong test, the trial-division tables and
// lanes, and the factoriser's kernels, each against the reference routines.

#include "expectfactorization.h"
#include "factorcore.h"
#include "kernels.h"
#include "modinverse.h"
#include "montgomery.h"
#include "primality.h"
#include "reference.h"
#include "triallanes.h"
#include "trialtables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace NumberDetail;

// Only odd numbers have an inverse modulo a power of two, so every N here is odd. Unsigned
// products wrap, which does the reduction: for 3 the 32-bit inverse is 0xAAAAAAAB, and 3 *
// 0xAAAAAAAB = 0x200000001 wraps to 1.
TEST(InverseModPowerOfTwo, TimesTheNumberIsOne)
{
    for (const std::uint32_t N : {1u, 3u, 5u, 1291u, 46337u, 0x9E3779B1u, 0xFFFFFFFFu}) {
        EXPECT_EQ(N * InverseModPowerOfTwo(N), 1u) << N;
        // The braces widen the argument to 64 bits, so this product is taken modulo 2^64 rather
        // than 2^32.
        EXPECT_EQ(N * InverseModPowerOfTwo(std::uint64_t{N}), 1u) << N;
    }
}

// The expected value is the 96-bit product M * N shifted right by 64. With M = 2^63 and N = 3 the
// product is 1.5 * 2^64, so the high word is 1.
TEST(HighWordOfProduct, BySplittingAgreesWithTheWideProduct)
{
    struct Case
    {
        std::uint64_t M;
        std::uint32_t N;
        std::uint32_t HighWord;
    };
    // In the row with 0x80000001, M's upper half contributes 0x80000001 and the lower half's
    // product carries 0x80000000 into it. The sum 0x100000001 just crosses 32 bits and gives 1;
    // without the carry it would be 0.
    for (const Case& C : std::initializer_list<Case>{
             {0, 0xFFFFFFFFu, 0},
             {0xFFFFFFFFFFFFFFFFu, 1, 0},
             {0xFFFFFFFFFFFFFFFFu, 2, 1},
             {0xFFFFFFFFFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFEu},
             {std::uint64_t{1} << 63, 3, 1},
             {std::uint64_t{1} << 32, 0xFFFFFFFFu, 0},
             {0x00000001FFFFFFFFu, 0x80000001u, 1}, // the low product's carry alone
             {0x123456789ABCDEF1u, 0x7FFFFFFFu, 0x091A2B3Cu},
         }) {
        EXPECT_EQ(HighWordBySplitting(C.M, C.N), C.HighWord) << C.M << " * " << C.N;
        EXPECT_EQ(HighWordOfProduct(C.M, C.N), C.HighWord) << C.M << " * " << C.N;
    }
    // The fixed seed makes a failing pair come up again on the next run.
    std::mt19937_64 Random(64);
    for (int I = 0; I < 100000; ++I) {
        const std::uint64_t M = Random();
        const auto N = static_cast<std::uint32_t>(Random());
        ASSERT_EQ(HighWordBySplitting(M, N), HighWordOfProduct(M, N)) << M << " * " << N;
    }
}

// Both forms of Montgomery arithmetic, whichever the factoriser runs here.
template <class M> class MontgomeryForms : public testing::Test
{
};
using BothForms = testing::Types<MontgomeryWith<std::uint64_t>, MontgomeryWith<std::uint32_t>>;
// Each TYPED_TEST of this suite is compiled and run once per form, with TypeParam as the class
// under test.
TYPED_TEST_SUITE(MontgomeryForms, BothForms);

// Back from Montgomery form, with N (which stands for 0) as 0.
template <class M> std::uint64_t Plain(const M& Form, std::uint32_t X)
{
    // Multiplying by a plain 1 divides the Montgomery factor out. The result may be N itself,
    // which the remainder folds to 0.
    return Form.Multiply(X, 1) % Form.Modulus();
}

TYPED_TEST(MontgomeryForms, ProductsAtTheEndsOfTheRange)
{
    // The moduli are odd, as Montgomery reduction needs, and run from the smallest, 3, to 2^31 -
    // 1. For N = 3 the list of operands repeats itself, which does no harm.
    for (const std::uint32_t N :
         {3u, 5u, 25u, 2047u, 46337u, 1291u * 1297u, 2147483629u, 2147483647u}) {
        const TypeParam M(N);
        EXPECT_EQ(Plain(M, M.One()), 1u) << N;
        EXPECT_EQ(Plain(M, M.MinusOne()), N - 1) << N;
        // A and B are 64 bits wide so that A * B in the expected value cannot overflow: both are
        // below 2^31.
        for (const std::uint64_t A : {0u, 1u, 2u, N - 2, N - 1}) {
            for (const std::uint64_t B : {0u, 1u, 2u, N - 2, N - 1}) {
                const std::uint32_t Product =
                    M.Multiply(M.ToMontgomery(static_cast<std::uint32_t>(A)),
                               M.ToMontgomery(static_cast<std::uint32_t>(B)));
                // N is allowed as a result, since 0 has two representatives, 0 and N. Code that
                // compares a product with zero has to reckon with both.
                EXPECT_LE(Product, N) << N;
                EXPECT_EQ(Plain(M, Product), A * B % N) << A << " * " << B << " mod " << N;
            }
        }
    }
}

// For a prime N that does not divide the base, the base to the power N - 1 is 1 modulo N, so the
// moduli here must be primes.
TYPED_TEST(MontgomeryForms, PowerByFermat)
{
    for (const std::uint32_t N : {5u, 46337u, 2147483647u}) {
        const TypeParam M(N);
        // The forms can be compared directly, without Plain, because only the residue 0 has two
        // representatives.
        EXPECT_EQ(M.Power(M.ToMontgomery(2), N - 1), M.One()) << N;
        // The exponent 5 is 101 in binary, so the power goes through both a set and a clear bit.
        // 3^5 = 243, which is 3 modulo 5.
        EXPECT_EQ(Plain(M, M.Power(M.ToMontgomery(3), 5)), 243u % N) << N;
    }
}

// Chains of products as the strong test makes them, each result fed back in, against plain
// arithmetic: every operand after the first is a result.
TYPED_TEST(MontgomeryForms, ChainedProductsAgreeWithPlainArithmetic)
{
    std::mt19937 Random(31);
    for (int I = 0; I < 2000; ++I) {
        // The shift keeps N below 2^31, and setting the two lowest bits makes it odd and at least
        // 3.
        const std::uint32_t N = (static_cast<std::uint32_t>(Random()) >> 1) | 1u | 2u;
        const TypeParam M(N);
        std::uint64_t Expected = Random() % N;
        std::uint32_t X = M.ToMontgomery(static_cast<std::uint32_t>(Expected));
        // Even steps square the running value, odd steps multiply it by a fresh factor. X and
        // Expected must take the same branch at each step, or they part for good.
        for (int K = 0; K < 40; ++K) {
            const std::uint64_t Factor = Random() % N;
            X = M.Multiply(X, K % 2 == 0 ? X : M.ToMontgomery(static_cast<std::uint32_t>(Factor)));
            Expected = Expected * (K % 2 == 0 ? Expected : Factor) % N;
            // This bound is what lets the result serve as the next operand, so it is checked at
            // every step and not just at the end of the chain.
            ASSERT_LE(X, N) << N;
            ASSERT_EQ(Plain(M, X), Expected) << "step " << K << " mod " << N;
        }
    }
}

// Passing does not mean prime: 2047 = 23 * 89 passes for base 2, because 2046 = 2 * 1023 and 2^11
// = 2048 is 1 modulo 2047, hence 2^1023 = (2^11)^93 is 1 as well. Base 3 exposes it.
TEST(StrongProbablePrime, PseudoprimesToSingleBases)
{
    struct Case
    {
        std::uint32_t N;
        std::uint32_t Base;
        bool Passes;
    };
    // Composites that pass stand beside a base that rejects them where possible: 25326001 passes
    // for 2, 3 and 5 and fails for 7. The last row has a prime with a base far above the usual
    // small ones.
    const Case Cases[] = {
        {25, 7, true},         {325, 7, true},         {121, 3, true},
        {703, 3, true},        {781, 5, true},         {2047, 2, true},
        {2047, 3, false},      {3277, 2, true},        {4033, 2, true},
        {1373653, 2, true},    {1373653, 3, true},     {1373653, 5, false},
        {25326001, 2, true},   {25326001, 3, true},    {25326001, 5, true},
        {25326001, 7, false},  {2147117569, 2, false}, {9, 2, false},
        {2147483647, 2, true}, {2147483647, 3, true},  {2147483629, 1093, true},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(IsStrongProbablePrime(C.N, C.Base), C.Passes) << C.N << " base " << C.Base;
}

TEST(StrongProbablePrime, HashedBaseAgreesWithTheSieveUpTo2Pow22)
{
    const std::uint32_t Limit = 1u << 22;
    const PrimeSieve Sieve(Limit);
    // 67 * 67 is the smallest composite without a prime factor up to 61. Stepping by 2 keeps N
    // odd, and the filter below supplies the rest of what the tested function's name demands.
    for (std::uint32_t N = 67 * 67; N < Limit; N += 2) {
        if (HasPrimeFactorUpTo(N, 61))
            continue;
        ASSERT_EQ(IsOddPrimeWithoutSmallFactors(N), Sieve.IsPrime(N)) << N;
    }
}

TEST(TrialTables, FirstAndLastPrimes)
{
    EXPECT_EQ(Tables.SmallPrime.front(), 3u);
    EXPECT_EQ(Tables.SmallPrime.back(), 137u);
    EXPECT_EQ(Tables.MidPrime.front(), 139u);
    EXPECT_EQ(Tables.MidPrime.back(), 1289u);
    // The large table holds inverses but no primes. The inverse of an inverse is the number
    // itself, so the prime is recovered that way.
    EXPECT_EQ(InverseModPowerOfTwo(Tables.LargeInverse.front()), FirstLargePrime);
    EXPECT_EQ(InverseModPowerOfTwo(Tables.LargeInverse.back()), 46619u); // fills the last group
}

// Every table holds the odd primes in order, and every limit separates the multiples of its
// primes below 2^31 from the rest.
TEST(TrialTables, ThePrimesInOrderWithInversesAndLimits)
{
    // Collects the primes of all three tables in order, so that one comparison at the end finds a
    // gap, a repeat or a swap, also where two tables meet.
    std::vector<std::uint32_t> Primes;
    for (std::size_t K = 0; K < SmallCount; ++K) {
        const std::uint32_t P = Tables.SmallPrime[K];
        Primes.push_back(P);
        EXPECT_EQ(P * Tables.SmallInverse[K], 1u) << P;
        // P divides N exactly when N times P's inverse, wrapped to 32 bits, is at most this limit.
        // For P = 3 the limit is 0x55555555: 6 gives 2 and passes, 7 gives 0xAAAAAAAD and does
        // not.
        EXPECT_EQ(Tables.SmallLimit[K], UINT32_MAX / P) << P;
    }
    for (std::size_t K = 0; K < Tables.MidPrime.size(); ++K) {
        const std::uint32_t P = Tables.MidPrime[K];
        Primes.push_back(P);
        EXPECT_EQ(P * Tables.MidInverse[K], 1u) << P;
        // One limit serves a whole slot, so it cannot be exact for each prime. It must admit the
        // largest quotient of a multiple below 2^31, hence the lower bound, and stay within
        // UINT32_MAX / P, above which the products of all non-multiples lie.
        const std::uint32_t Limit = Tables.MidLimit[K / SlotSize];
        EXPECT_GE(Limit, (UINT32_MAX >> 1) / P) << P;
        EXPECT_LE(Limit, UINT32_MAX / P) << P;
    }
    for (std::size_t K = 0; K < Tables.LargeInverse.size(); ++K) {
        const std::uint32_t P = InverseModPowerOfTwo(Tables.LargeInverse[K]);
        Primes.push_back(P);
        // The same two bounds hold for the limit shared by a group of large primes.
        const std::uint32_t Limit = Tables.LargeLimit[K / GroupSize];
        EXPECT_GE(Limit, (UINT32_MAX >> 1) / P) << P;
        EXPECT_LE(Limit, UINT32_MAX / P) << P;
    }
    EXPECT_EQ(Primes, PrimesIn(3, 46619));
}

TEST(TrialTables, RootGroupReachesEveryPrimeUpToTheRoot)
{
    const auto Large = PrimesIn(FirstLargePrime, 46351);
    std::size_t Below = 0; // primes up to Root
    // 46340 is the rounded-down square root of 2^31 - 1, so no larger root arises for numbers
    // below 2^31.
    for (std::uint32_t Root = FirstLargePrime; Root <= 46340; ++Root) {
        while (Below < Large.size() && Large[Below] <= Root)
            ++Below;
        // Roots in the same bucket share one entry, so it has to suit the largest of them. Groups
        // 0 to Group together must contain all large primes up to Root; too small an entry would
        // let a composite pass for a prime.
        const std::size_t Group = Tables.RootGroup[Root / RootBucket];
        ASSERT_GE((Group + 1) * GroupSize, Below) << Root;
    }
}

// The lanes' routines and the parts of the factoriser built on them, for one kernel.
struct LaneRoutines
{
    std::string Name;
    // Whether this processor can run the routines; the pointers below may be called only if it is
    // true.
    bool Supported;
    // Returns a mask with bit K set when the prime of lane K divides the number; here each lane
    // has a limit of its own.
    std::uint32_t (*DividingLanes)(std::uint32_t, const std::uint32_t*, const std::uint32_t*,
                                   std::size_t);
    // The same mask, but with one limit shared by the lanes, as the mid slots have it.
    std::uint32_t (*DividingLanesBelow)(std::uint32_t, const std::uint32_t*, std::uint32_t,
                                        std::size_t);
    bool (*AnyDividesBelow)(std::uint32_t, const std::uint32_t*, std::uint32_t, std::size_t);
    // Tests two blocks of inverses in one call, each with its own limit; the count applies to
    // either block.
    bool (*AnyDividesEither)(std::uint32_t, const std::uint32_t*, std::uint32_t,
                             const std::uint32_t*, std::uint32_t, std::size_t);
    Probe (*ProbeWithTrialDivision)(std::uint32_t);
    // Returns the smaller prime factor, or 0 when the search finds none.
    std::uint32_t (*LargePrimeFactor)(std::uint32_t);
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages
// instead of the structure's bytes.
void PrintTo(const LaneRoutines& R, std::ostream* Out)
{
    *Out << R.Name;
}

template <class Lanes> LaneRoutines RoutinesOf(std::string Name, bool Supported)
{
    // Aggregate initialisation: the order must follow the fields of LaneRoutines.
    return {std::move(Name),
            Supported,
            Lanes::DividingLanes,
            Lanes::DividingLanesBelow,
            Lanes::AnyDividesBelow,
            Lanes::AnyDividesEither,
            ProbeWithTrialDivision<Lanes>,
            LargePrimeFactor<Lanes>};
}

#if defined(__x86_64__) || defined(__i386__)
// The eight-lane routines compiled for AVX2, as the factoriser's AVX2 kernel has them.
using Avx2Lanes = VectorLanes<Avx2Signs>;

// The target attribute allows AVX2 instructions in this function alone, and flatten inlines the
// calls inside it, so the lane templates are compiled under that target too. The rest of the
// program stays runnable on processors without AVX2.
[[gnu::target("avx2"), gnu::flatten]] std::uint32_t Avx2DividingLanes(std::uint32_t N,
                                                                      const std::uint32_t* Inverse,
                                                                      const std::uint32_t* Limit,
                                                                      std::size_t Count)
{
    return Avx2Lanes::DividingLanes(N, Inverse, Limit, Count);
}

[[gnu::target("avx2"), gnu::flatten]] std::uint32_t
Avx2DividingLanesBelow(std::uint32_t N, const std::uint32_t* Inverse, std::uint32_t Limit,
                       std::size_t Count)
{
    return Avx2Lanes::DividingLanesBelow(N, Inverse, Limit, Count);
}

[[gnu::target("avx2"), gnu::flatten]] bool Avx2AnyDividesBelow(std::uint32_t N,
                                                               const std::uint32_t* Inverse,
                                                               std::uint32_t Limit,
                                                               std::size_t Count)
{
    return Avx2Lanes::AnyDividesBelow(N, Inverse, Limit, Count);
}

[[gnu::target("avx2"), gnu::flatten]] bool
Avx2AnyDividesEither(std::uint32_t N, const std::uint32_t* Low, std::uint32_t LowLimit,
                     const std::uint32_t* High, std::uint32_t HighLimit, std::size_t Count)
{
    return Avx2Lanes::AnyDividesEither(N, Low, LowLimit, High, HighLimit, Count);
}

// The probe calls the lane routines from within, so the whole chain has to be flattened into a
// function with the AVX2 target, not just the lanes.
[[gnu::target("avx2"), gnu::flatten]] Probe Avx2Probe(std::uint32_t N)
{
    return ProbeWithTrialDivision<Avx2Lanes>(N);
}

[[gnu::target("avx2"), gnu::flatten]] std::uint32_t Avx2LargePrimeFactor(std::uint32_t N)
{
    return LargePrimeFactor<Avx2Lanes>(N);
}
#endif

std::vector<LaneRoutines> AllLaneRoutines()
{
    std::vector<LaneRoutines> All{RoutinesOf<PortableLanes>("Portable", true)};
#if defined(__x86_64__) || defined(__i386__)
    All.push_back(RoutinesOf<VectorLanes<SseSigns>>("Sse", __builtin_cpu_supports("sse2") != 0));
    // Only addresses are taken here, so building the entry is harmless on a processor without
    // AVX2; the flag keeps the tests from calling them.
    All.push_back({"Avx2", __builtin_cpu_supports("avx2") != 0, Avx2DividingLanes,
                   Avx2DividingLanesBelow, Avx2AnyDividesBelow, Avx2AnyDividesEither, Avx2Probe,
                   Avx2LargePrimeFactor});
#endif
    return All;
}

class Lanes : public testing::TestWithParam<LaneRoutines>
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, where an unsupported instruction would
        // end the whole program.
        if (!GetParam().Supported)
            GTEST_SKIP() << GetParam().Name << " is not supported here";
    }
};

// The routine's name ends the test's name, as in Kernels/Lanes.MidSlotHitsInEachLane/Sse, so that
// one instruction set can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Kernels, Lanes, testing::ValuesIn(AllLaneRoutines()),
                         [](const auto& Info) { return Info.param.Name; });

TEST_P(Lanes, SmallBlockHitsInEachLane)
{
    const auto& R = GetParam();
    const auto Mask = [&](std::uint32_t N) {
        return R.DividingLanes(N, Tables.SmallInverse.data(), Tables.SmallLimit.data(), SmallCount);
    };
    for (std::size_t K = 0; K < SmallCount; ++K) {
        const std::uint32_t P = Tables.SmallPrime[K];
        EXPECT_EQ(Mask(P), 1u << K) << P;
        // 1291 and 1297 lie beyond the small block, so the larger multiple must still set P's bit
        // alone.
        EXPECT_EQ(Mask(P * 1291 * 1297), 1u << K) << P;
    }
    // 3 and 137 are the first and last primes of the block, so a product of the two sets the
    // lowest and the highest bit.
    EXPECT_EQ(Mask(3 * 137), 1u | 1u << 31);
    EXPECT_EQ(Mask(1), 0u);
    EXPECT_EQ(Mask(139u * 15449521u), 0u); // both primes beyond the block
}

TEST_P(Lanes, MidSlotHitsInEachLane)
{
    const auto& R = GetParam();
    for (std::size_t S = 0; S < MidSlots; ++S) {
        for (std::size_t K = 0; K < SlotSize; ++K) {
            // The cofactor 46337 is a prime above the mid table, so exactly one slot, S, and in it
            // exactly one lane, K, may report a hit. All slots are tried to catch false hits as
            // well.
            const std::uint32_t N = Tables.MidPrime[S * SlotSize + K] * 46337;
            for (std::size_t T = 0; T < MidSlots; ++T) {
                const std::uint32_t* Inverse = &Tables.MidInverse[T * SlotSize];
                EXPECT_EQ(R.AnyDividesBelow(N, Inverse, Tables.MidLimit[T], SlotSize), S == T)
                    << N << " slot " << T;
                EXPECT_EQ(R.DividingLanesBelow(N, Inverse, Tables.MidLimit[T], SlotSize),
                          S == T ? 1u << K : 0u)
                    << N << " slot " << T;
            }
        }
    }
}

TEST_P(Lanes, LargeGroupsHitFromEitherEnd)
{
    const auto& R = GetParam();
    const auto Group = [](std::size_t G) { return &Tables.LargeInverse[G * GroupSize]; };
    const std::size_t Last = LargeGroups - 1;
    for (std::size_t K = 0; K < GroupSize; ++K) {
        // The group holds inverses; inverting again gives the primes to build N from.
        const std::uint32_t Low = InverseModPowerOfTwo(Group(0)[K]);
        const std::uint32_t High = InverseModPowerOfTwo(Group(Last)[K]);
        const std::uint32_t BothBeyond = 2147483647u; // prime
        // Low * 1291 has its factors in the first group, while High * 1291 has one at each end,
        // since 1291 opens the first group.
        for (const std::uint32_t N : {Low * 1291, Low * 46351, High * 1291, High * 46337}) {
            EXPECT_TRUE(R.AnyDividesEither(N, Group(0), Tables.LargeLimit[0], Group(Last),
                                           Tables.LargeLimit[Last], GroupSize))
                << N;
        }
        EXPECT_FALSE(R.AnyDividesEither(BothBeyond, Group(0), Tables.LargeLimit[0], Group(Last),
                                        Tables.LargeLimit[Last], GroupSize));
        // Both factors are in group 0, which is not passed this time, so a hit would mean that a
        // group reports primes it does not hold.
        EXPECT_FALSE(R.AnyDividesEither(Low * 1291, Group(1), Tables.LargeLimit[1], Group(Last),
                                        Tables.LargeLimit[Last], GroupSize));
    }
}

// Two prime factors are all there can be: 1291^3 = 2151685171 is above 2^31 - 1, so a number below
// 2^31 without a prime factor under 1291 is 1, a prime or a product of two primes.
TEST_P(Lanes, LargePrimeFactorOfTwoPrimes)
{
    const auto& R = GetParam();
    struct Case
    {
        std::uint32_t N;
        std::uint32_t Smaller;
    };
    // The rows include squares at both ends of the range, a pair whose larger prime 46351 is above
    // the greatest root 46340, and primes and 1, which give 0.
    const Case Cases[] = {
        {1291u * 1291u, 1291},
        {1291u * 1663397u, 1291},
        {46337u * 46337u, 46337},
        {46327u * 46351u, 46327},
        {22027u * 97463u, 22027},
        {1297u * 1301u, 1297},
        {2147483647u, 0},
        {1666711u, 0},
        {1, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(R.LargePrimeFactor(C.N), C.Smaller) << C.N;
    const auto Primes = PrimesIn(FirstLargePrime, 46340);
    std::mt19937 Random(1291);
    std::uniform_int_distribution<std::size_t> Pick(0, Primes.size() - 1);
    for (int I = 0; I < 2000; ++I) {
        const std::uint32_t P = Primes[Pick(Random)];
        // The upper end keeps P * Q below 2^31. As P is at most 46340, the range is never empty. Q
        // is then lowered to a prime, so that P is the smaller factor.
        std::uniform_int_distribution<std::uint32_t> Other(P, 2147483647u / P);
        std::uint32_t Q = Other(Random);
        while (!IsPrimeByTrialDivision(Q))
            --Q;
        if (Q < P)
            continue;
        ASSERT_EQ(R.LargePrimeFactor(P * Q), P) << P << " * " << Q;
    }
}

// The strong test with trial division says prime exactly when IsPrime does, and a slot it stops
// at divides the number while the slots before it do not.
TEST_P(Lanes, ProbeAgreesWithIsPrime)
{
    const auto& R = GetParam();
    struct Case
    {
        std::uint32_t N;
        bool Prime;
        std::size_t Slot;
    };
    // Slot is the first mid slot with a divisor, or MidSlots if there is none, also for a
    // composite such as 1291 * 1663397. With eight primes to a slot, 1019 has index 137 in the mid
    // table, and 137 / 8 gives slot 17.
    const Case Cases[] = {
        {2147483647u, true, MidSlots},      {139u * 15449521u, false, 0},
        {1289u * 1666003u, false, 21},      {1291u * 1663397u, false, MidSlots},
        {46327u * 46351u, false, MidSlots}, {1019u * 2107403u, false, 17},
    };
    for (const Case& C : Cases) {
        const Probe P = R.ProbeWithTrialDivision(C.N);
        EXPECT_EQ(P.Prime, C.Prime) << C.N;
        EXPECT_EQ(P.Slot, C.Slot) << C.N;
    }
    std::mt19937 Random(29);
    std::uniform_int_distribution<std::uint32_t> Large(ScanBound, 2147483647u);
    // The loop has no increment of its own: Checked grows only for numbers that get past the
    // filter, so 3000 numbers are really probed.
    for (int Checked = 0; Checked < 3000;) {
        const std::uint32_t N = Large(Random) | 1;
        // The mid table starts at 139, so numbers with a smaller prime factor are left out; the
        // probe's trial division would not see that factor.
        if (HasPrimeFactorUpTo(N, 137))
            continue;
        ++Checked;
        const Probe P = R.ProbeWithTrialDivision(N);
        ASSERT_EQ(P.Prime, IsPrime(static_cast<std::int32_t>(N))) << N;
        // When no slot stopped the probe, Slot is MidSlots and this covers the whole mid table.
        for (std::size_t K = 0; K < P.Slot * SlotSize; ++K)
            ASSERT_NE(N % Tables.MidPrime[K], 0u) << N;
    }
}

// Factorize with each kernel this processor runs, the best one put back afterwards.
class Kernels : public testing::TestWithParam<TrialKernel>
{
protected:
    // The kernel in use is state shared by the whole program. Without this, later tests would run
    // with the last one chosen, and the check that the best is in use would depend on the order of
    // the tests.
    void TearDown() override { UseKernel(SupportedKernels().back()); }
};

INSTANTIATE_TEST_SUITE_P(Supported, Kernels, testing::ValuesIn(SupportedKernels()),
                         [](const auto& Info) {
                             // GoogleTest does not accept a full stop in a parameterised test's
                             // name, so it is removed from the kernel's.
                             std::string Name(KernelName(Info.param));
                             std::erase(Name, '.');
                             return Name;
                         });

TEST_P(Kernels, FactorizeAgreesWithTrialDivision)
{
    UseKernel(GetParam());
    EXPECT_EQ(KernelInUse(), GetParam());
    // Edges of the factoriser's stages: 139^2 and 1291^2, the numbers on both sides of ScanBound,
    // 2^31 - 1 and 2^31, 46337^2, and 2141700569 = 1289^3, the cube of the last mid prime.
    for (const std::uint32_t N :
         {0u, 1u, 2u, 19321u, 1666681u, ScanBound - 1, ScanBound, 2147483647u, 2147483648u,
          2147302777u, 2147117569u, 2141700569u, 139u * 15449521u, 1289u * 1666003u,
          1291u * 1663397u, 22027u * 97463u, 3u * 3u * 1291u * 1291u * 137u})
        ExpectFactorizationByTrialDivision(N);
    // Seeded by the kernel's number, so each kernel gets a different but repeatable sequence.
    std::mt19937 Random(static_cast<unsigned>(GetParam()));
    for (int I = 0; I < 20000; ++I)
        ExpectFactorizationByTrialDivision(static_cast<std::uint32_t>(Random()) >> 1);
}

TEST(KernelChoice, PortableFirstAndTheBestInUse)
{
    const auto Supported = SupportedKernels();
    // An assertion rather than an expectation, because front and back of an empty list are
    // undefined.
    ASSERT_FALSE(Supported.empty());
    EXPECT_EQ(Supported.front(), TrialKernel::Portable);
    EXPECT_EQ(KernelInUse(), Supported.back());
#if defined(__x86_64__)
    // SSE2 belongs to the x86-64 baseline, so it must be listed there. A 32-bit x86 processor may
    // lack it, hence the narrower condition than for the lane routines.
    EXPECT_NE(std::find(Supported.begin(), Supported.end(), TrialKernel::Sse2), Supported.end());
#endif
}

} // namespace
