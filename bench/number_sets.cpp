// Prints fixed-seed sets of numbers, one a line, for timing factoriser against factoriser:
//   number_sets random COUNT               integers in [2, 2147483647]
//   number_sets large-primes COUNT         the 1000 largest primes below 2^31, cycled
//   number_sets two-prime-products COUNT   products of two primes in [45000, 46341]
// Primes are found by plain trial division, independent of the code under test.

#include "reference.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> LargestPrimes(std::size_t Count)
{
    std::vector<std::uint32_t> Primes;
    for (std::uint32_t N = 2147483647u; Primes.size() < Count; N -= 2) {
        if (IsPrimeByTrialDivision(N))
            Primes.push_back(N);
    }
    return Primes;
}

void Print(const std::vector<std::uint32_t>& Numbers)
{
    std::string Out;
    for (std::uint32_t N : Numbers) {
        Out += std::to_string(N);
        Out += '\n';
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 3) {
        std::fprintf(stderr, "usage: %s random|large-primes|two-prime-products COUNT\n", Argv[0]);
        return 2;
    }
    const std::size_t Count = std::strtoul(Argv[2], nullptr, 10);
    std::mt19937 Random(20240611);
    std::vector<std::uint32_t> Numbers;
    Numbers.reserve(Count);
    if (std::strcmp(Argv[1], "random") == 0) {
        std::uniform_int_distribution<std::uint32_t> Any(2, 2147483647u);
        while (Numbers.size() < Count)
            Numbers.push_back(Any(Random));
    } else if (std::strcmp(Argv[1], "large-primes") == 0) {
        const auto Primes = LargestPrimes(1000);
        while (Numbers.size() < Count)
            Numbers.push_back(Primes[Numbers.size() % Primes.size()]);
    } else if (std::strcmp(Argv[1], "two-prime-products") == 0) {
        const auto Primes = PrimesIn(45000, 46341);
        std::uniform_int_distribution<std::size_t> Pick(0, Primes.size() - 1);
        while (Numbers.size() < Count)
            Numbers.push_back(Primes[Pick(Random)] * Primes[Pick(Random)]);
    } else {
        std::fprintf(stderr, "%s: unknown set '%s'\n", Argv[0], Argv[1]);
        return 2;
    }
    Print(Numbers);
    return 0;
}
