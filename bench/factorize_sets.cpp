// Factorize alone on the four fixed-seed sets of factorsets.h, timed with the standard clock and
// no benchmark library, so that the same program runs in every build (the Windows ones under Wine
// too): factorize_sets [ROUNDS]. Each round passes over the whole set as often as fits in a
// quarter of a second; the figure is the median round's time per number, with the fastest and
// the slowest round.

#include "factorsets.h"
#include "number.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Where the results go, so that the compiler keeps every call.
volatile std::uint64_t Kept;

// Nanoseconds per number of one round; Sink keeps the results alive.
double RoundTime(const std::vector<std::uint32_t>& Numbers, std::uint64_t& Sink)
{
    TFactorTable Table;
    std::uint64_t Factorized = 0;
    const Clock::time_point Start = Clock::now();
    Clock::duration Took{};
    do {
        for (const std::uint32_t N : Numbers)
            Sink += static_cast<std::uint64_t>(Factorize(static_cast<std::int32_t>(N), Table) +
                                               Table[0].Prime);
        Factorized += Numbers.size();
        Took = Clock::now() - Start;
    } while (Took < std::chrono::milliseconds(250));
    return std::chrono::duration<double, std::nano>(Took).count() / static_cast<double>(Factorized);
}

} // namespace

int main(int Argc, char** Argv)
{
    const int Rounds = Argc > 1 ? std::atoi(Argv[1]) : 5;
    if (Argc > 2 || Rounds < 1) {
        std::fprintf(stderr, "usage: %s [ROUNDS]   (ROUNDS >= 1, default 5)\n", Argv[0]);
        return 2;
    }
    std::uint64_t Sink = 0;
    std::printf("set  ns/number  fastest  slowest  (%d rounds)\n", Rounds);
    for (const char* Name : {"a", "b", "c", "d"}) {
        const std::vector<std::uint32_t> Numbers = FactorSet(Name, FactorSetSize(Name));
        std::vector<double> Times;
        for (int R = 0; R < Rounds; ++R)
            Times.push_back(RoundTime(Numbers, Sink));
        std::sort(Times.begin(), Times.end());
        std::printf("%-4s %9.1f  %7.1f  %7.1f\n", Name, Times[Times.size() / 2], Times.front(),
                    Times.back());
    }
    Kept = Sink;
    return 0;
}
