// Prints a fixed-seed set of numbers (factorsets.h), one a line, for timing factoriser against
// factoriser: number_sets a|b|c|d [COUNT]; COUNT defaults to the set's size in the benchmarks.

#include "factorsets.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int Argc, char** Argv)
{
    if (Argc != 2 && Argc != 3) {
        std::fprintf(stderr, "usage: %s a|b|c|d [COUNT]\n", Argv[0]);
        return 2;
    }
    const std::string Name = Argv[1];
    const std::size_t Count = Argc == 3 ? std::strtoul(Argv[2], nullptr, 10) : FactorSetSize(Name);
    const auto Numbers = FactorSet(Name, Count);
    if (Numbers.empty()) {
        std::fprintf(stderr, "%s: unknown set '%s'\n", Argv[0], Argv[1]);
        return 2;
    }
    std::string Out;
    for (std::uint32_t N : Numbers) {
        Out += std::to_string(N);
        Out += '\n';
    }
    std::fwrite(Out.data(), 1, Out.size(), stdout);
    return 0;
}
