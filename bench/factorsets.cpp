/*
 * Builds repeatable benchmark inputs: FactorSet picks a generator by name, and the generator fills
 * a vector of Count numbers. The random ones seed their own engine on each call, so no state
 * carries over between calls. Values stay below 2^31, so they fit a signed 32-bit integer.
 */
#include "factorsets.h"

#include "reference.h"

#include <algorithm>
#include <random>

namespace {

constexpr std::uint32_t Top = 2147483647u; // 2^31 - 1

std::vector<std::uint32_t> Uniform(std::size_t Count)
{
    std::mt19937 Random(20261222);
    // The standard fixes the engine's sequence but not the distribution's, so another standard
    // library may give other numbers.
    std::uniform_int_distribution<std::uint32_t> Any(2, Top - 1);
    std::vector<std::uint32_t> Numbers(Count);
    for (auto& N : Numbers)
        N = Any(Random);
    return Numbers;
}

std::vector<std::uint32_t> LargestPrimes(std::size_t Count)
{
    std::vector<std::uint32_t> Primes;
    // Top is odd, so steps of 2 skip only even numbers.
    for (std::uint32_t N = Top; Primes.size() < 10000; N -= 2) {
        if (IsPrimeByTrialDivision(N))
            Primes.push_back(N);
    }
    std::vector<std::uint32_t> Numbers(Count);
    for (std::size_t I = 0; I < Count; ++I)
        Numbers[I] = Primes[I % Primes.size()];
    return Numbers;
}

std::vector<std::uint32_t> PrimesOf(const PrimeSieve& Sieve, std::uint32_t Low, std::uint32_t High)
{
    std::vector<std::uint32_t> Primes;
    for (std::uint32_t N = Low; N <= High; ++N) {
        if (Sieve.IsPrime(N))
            Primes.push_back(N);
    }
    return Primes;
}

std::vector<std::uint32_t> SpreadProducts(std::size_t Count)
{
    const std::uint32_t Low = 1300;
    // The largest q possible, 2147483647 / 1300 = 1651910, so the sieve covers every partner of p.
    const std::uint32_t High = Top / Low;
    const auto Primes = PrimesOf(PrimeSieve(High), Low, High);
    const auto CountUpTo = [&](std::uint32_t X) {
        return static_cast<std::size_t>(std::upper_bound(Primes.begin(), Primes.end(), X) -
                                        Primes.begin());
    };
    std::mt19937 Random(1300);
    std::uniform_int_distribution<std::size_t> PickP(0, CountUpTo(46341) - 1);
    std::vector<std::uint32_t> Numbers(Count);
    for (auto& N : Numbers) {
        const std::uint32_t P = Primes[PickP(Random)];
        // P is at most 46337, whose square 2147117569 is below Top, so Top / P is never less than
        // P and the range is never empty.
        std::uniform_int_distribution<std::size_t> PickQ(0, CountUpTo(Top / P) - 1);
        N = P * Primes[PickQ(Random)];
    }
    return Numbers;
}

std::vector<std::uint32_t> CloseProducts(std::size_t Count)
{
    const auto Primes = PrimesIn(40000, 46341);
    std::mt19937 Random(40000);
    std::uniform_int_distribution<std::size_t> Pick(0, Primes.size() - 1);
    std::vector<std::uint32_t> Numbers(Count);
    // The order of the two draws is unspecified, but the product is the same either way.
    for (auto& N : Numbers)
        N = Primes[Pick(Random)] * Primes[Pick(Random)];
    return Numbers;
}

} // namespace

std::vector<std::uint32_t> FactorSet(std::string_view Name, std::size_t Count)
{
    if (Name == "a")
        return Uniform(Count);
    if (Name == "b")
        return LargestPrimes(Count);
    if (Name == "c")
        return SpreadProducts(Count);
    if (Name == "d")
        return CloseProducts(Count);
    return {};
}

std::size_t FactorSetSize(std::string_view Name)
{
    if (Name == "a")
        return 2000000;
    if (Name == "b")
        return 10000;
    return 100000;
}
