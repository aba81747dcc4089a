// The whole Ok command (both conversions, both factorisations, GCD, LCM and the lines) on its
// slowest inputs, on fixed-seed pairs and once after the caches were flushed; then Factorize
// alone on the four sets of factorsets.h, the time per number.

#include "factorsets.h"
#include "number.h"
#include "okcommand.h"
#include "reference.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

void RunPair(benchmark::State& State, const std::string& Text1, const std::string& Text2)
{
    TStringList Lines;
    for (auto _ : State) {
        OkCommand(Text1, Text2, roNodAndNok, Lines);
        benchmark::DoNotOptimize(Lines.Lines().data());
    }
}

void BM_LargestPrimes(benchmark::State& State)
{
    RunPair(State, "2147483647", "2147483629");
}
void BM_TwoPrimeProduct(benchmark::State& State)
{
    RunPair(State, "2147302777", "2147302777");
}
void BM_PrimeAndMinimum(benchmark::State& State)
{
    RunPair(State, "2147395591", "-2147483648");
}
// The most distinct primes a 32-bit number has, both signs: nine shared primes, two long lines.
void BM_NinePrimePair(benchmark::State& State)
{
    RunPair(State, "223092870", "-223092870");
}
// The smallest Integer twice: the unit, the longest exponent, and the GCD and LCM at 2^31.
void BM_MinimumTwice(benchmark::State& State)
{
    RunPair(State, "-2147483648", "-2147483648");
}
// The two slowest numbers found for Factorize: p * q with p near the middle of the primes below
// the square root (23029 * 93251, 22717 * 94531), so that the scan from both ends meets there.
const std::string Slowest1 = "2147477279";
const std::string Slowest2 = "2147460727";
void BM_SlowestPair(benchmark::State& State)
{
    RunPair(State, Slowest1, Slowest2);
}

using TextPairs = std::vector<std::pair<std::string, std::string>>;

void RunPairs(benchmark::State& State, const TextPairs& Pairs)
{
    TStringList Lines;
    std::size_t Next = 0;
    for (auto _ : State) {
        const auto& [A, B] = Pairs[Next++ % Pairs.size()];
        OkCommand(A, B, roNodAndNok, Lines);
        benchmark::DoNotOptimize(Lines.Lines().data());
    }
}

void BM_RandomPairs(benchmark::State& State)
{
    std::mt19937 Random(42);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    TextPairs Pairs(4096);
    for (auto& [A, B] : Pairs) {
        A = std::to_string(Any(Random));
        B = std::to_string(Any(Random));
    }
    RunPairs(State, Pairs);
}

// Pairs of consecutive numbers of a set.
TextPairs PairsOf(const std::vector<std::uint32_t>& Numbers)
{
    TextPairs Pairs(Numbers.size() / 2);
    for (std::size_t I = 0; I < Pairs.size(); ++I)
        Pairs[I] = {std::to_string(Numbers[2 * I]), std::to_string(Numbers[2 * I + 1])};
    return Pairs;
}

// Pairs of p * q, p and q random primes of [20000, 46341]: the slowest inputs of Pollard's rho.
void BM_DistantTwoPrimeProductPairs(benchmark::State& State)
{
    const auto Primes = PrimesIn(20000, 46341);
    std::mt19937 Random(7);
    std::uniform_int_distribution<std::size_t> Pick(0, Primes.size() - 1);
    std::vector<std::uint32_t> Products(4096);
    for (auto& N : Products)
        N = Primes[Pick(Random)] * Primes[Pick(Random)];
    RunPairs(State, PairsOf(Products));
}

void BM_PairsOfSet(benchmark::State& State, const char* Name)
{
    RunPairs(State, PairsOf(FactorSet(Name, 8192)));
}

// The first Ok command after start, as near as a running process gets: before each timed
// command a walk over a buffer far larger than the caches evicts the tables, the code and the
// command's own data.
void BM_SlowestPairAfterCacheFlush(benchmark::State& State)
{
    std::vector<std::uint64_t> Flush(std::size_t{64} << 20 >> 3);
    TStringList Lines;
    std::uint64_t Sum = 0;
    for (auto _ : State) {
        for (std::size_t I = 0; I < Flush.size(); I += 8)
            Sum += Flush[I]++;
        benchmark::ClobberMemory();
        const auto Start = std::chrono::steady_clock::now();
        OkCommand(Slowest1, Slowest2, roNodAndNok, Lines);
        benchmark::DoNotOptimize(Lines.Lines().data());
        const std::chrono::duration<double> Took = std::chrono::steady_clock::now() - Start;
        State.SetIterationTime(Took.count());
    }
    benchmark::DoNotOptimize(Sum);
}

void BM_Factorize(benchmark::State& State, const char* Name)
{
    const auto Numbers = FactorSet(Name, FactorSetSize(Name));
    TFactorTable Table;
    std::size_t Next = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Factorize(static_cast<std::int32_t>(Numbers[Next]), Table));
        Next = Next + 1 == Numbers.size() ? 0 : Next + 1;
    }
}

} // namespace

BENCHMARK(BM_LargestPrimes);
BENCHMARK(BM_TwoPrimeProduct);
BENCHMARK(BM_PrimeAndMinimum);
BENCHMARK(BM_SlowestPair);
BENCHMARK(BM_NinePrimePair);
BENCHMARK(BM_MinimumTwice);
BENCHMARK(BM_RandomPairs);
BENCHMARK(BM_DistantTwoPrimeProductPairs);
BENCHMARK_CAPTURE(BM_PairsOfSet, c, "c");
BENCHMARK_CAPTURE(BM_PairsOfSet, d, "d");
BENCHMARK(BM_SlowestPairAfterCacheFlush)->UseManualTime()->Iterations(200);
BENCHMARK_CAPTURE(BM_Factorize, a, "a");
BENCHMARK_CAPTURE(BM_Factorize, b, "b");
BENCHMARK_CAPTURE(BM_Factorize, c, "c");
BENCHMARK_CAPTURE(BM_Factorize, d, "d");

BENCHMARK_MAIN();
