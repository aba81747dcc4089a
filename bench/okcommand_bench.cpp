// The whole Ok command (both conversions, both factorisations, GCD, LCM and the lines) on
// its slowest inputs and on random pairs over the whole signed range; then Factorize alone on
// fixed-seed sets, the time per number.

#include "number.h"
#include "okcommand.h"
#include "reference.h"

#include <benchmark/benchmark.h>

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

// Products of two random primes of [Low, High], High^2 < 2^31.
std::vector<std::uint32_t> TwoPrimeProducts(std::uint32_t Low, std::uint32_t High)
{
    const auto Primes = PrimesIn(Low, High);
    std::mt19937 Random(7);
    std::uniform_int_distribution<std::size_t> Pick(0, Primes.size() - 1);
    std::vector<std::uint32_t> Products(4096);
    for (auto& N : Products)
        N = Primes[Pick(Random)] * Primes[Pick(Random)];
    return Products;
}

void RunFactorize(benchmark::State& State, const std::vector<std::uint32_t>& Numbers)
{
    TFactorTable Table;
    std::size_t Next = 0;
    for (auto _ : State)
        benchmark::DoNotOptimize(Factorize(Numbers[Next++ % Numbers.size()], Table));
}

void BM_FactorizeRandom(benchmark::State& State)
{
    std::mt19937 Random(42);
    std::uniform_int_distribution<std::uint32_t> Any(2, 2147483647u);
    std::vector<std::uint32_t> Numbers(4096);
    for (auto& N : Numbers)
        N = Any(Random);
    RunFactorize(State, Numbers);
}

void BM_FactorizeLargePrimes(benchmark::State& State)
{
    RunFactorize(State, PrimesIn(2147483647u - 24000, 2147483647u));
}

// Primes within 3 % of each other, as in the two-prime product case above.
void BM_FactorizeTwoPrimeProducts(benchmark::State& State)
{
    RunFactorize(State, TwoPrimeProducts(45000, 46341));
}

// Primes too far apart for Fermat's steps: rho's own worst case.
void BM_FactorizeDistantTwoPrimeProducts(benchmark::State& State)
{
    RunFactorize(State, TwoPrimeProducts(20000, 46341));
}

// Pairs of the products above: the slowest kind of input the Ok command has.
void BM_DistantTwoPrimeProductPairs(benchmark::State& State)
{
    const auto Products = TwoPrimeProducts(20000, 46341);
    TextPairs Pairs(Products.size() / 2);
    for (std::size_t I = 0; I < Pairs.size(); ++I)
        Pairs[I] = {std::to_string(Products[2 * I]), std::to_string(Products[2 * I + 1])};
    RunPairs(State, Pairs);
}

} // namespace

BENCHMARK(BM_LargestPrimes);
BENCHMARK(BM_TwoPrimeProduct);
BENCHMARK(BM_PrimeAndMinimum);
BENCHMARK(BM_RandomPairs);
BENCHMARK(BM_FactorizeRandom);
BENCHMARK(BM_FactorizeLargePrimes);
BENCHMARK(BM_FactorizeTwoPrimeProducts);
BENCHMARK(BM_FactorizeDistantTwoPrimeProducts);
BENCHMARK(BM_DistantTwoPrimeProductPairs);

BENCHMARK_MAIN();
