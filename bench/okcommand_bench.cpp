// The whole Ok command (both conversions, both factorisations, GCD, LCM and the lines) on
// its slowest inputs and on random pairs over the whole signed range.

#include "okcommand.h"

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

void BM_RandomPairs(benchmark::State& State)
{
    std::mt19937 Random(42);
    std::uniform_int_distribution<std::int32_t> Any(INT32_MIN, INT32_MAX);
    std::vector<std::pair<std::string, std::string>> Pairs(4096);
    for (auto& [A, B] : Pairs) {
        A = std::to_string(Any(Random));
        B = std::to_string(Any(Random));
    }
    TStringList Lines;
    std::size_t Next = 0;
    for (auto _ : State) {
        const auto& [A, B] = Pairs[Next++ % Pairs.size()];
        OkCommand(A, B, roNodAndNok, Lines);
        benchmark::DoNotOptimize(Lines.Lines().data());
    }
}

} // namespace

BENCHMARK(BM_LargestPrimes);
BENCHMARK(BM_TwoPrimeProduct);
BENCHMARK(BM_PrimeAndMinimum);
BENCHMARK(BM_RandomPairs);

BENCHMARK_MAIN();
