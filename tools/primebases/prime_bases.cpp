// Makes and checks the table of strong-test bases in number/detail/primebases.h.
//
//   prime_bases [LIMIT]     checks IsOddPrimeWithoutSmallFactors against a sieve for every odd
//                           N in [67^2, LIMIT) without a prime factor up to 61; LIMIT defaults
//                           to 2^31, the whole range (about 2.8 * 10^8 numbers)
//   prime_bases --generate  prints a table: for each slot, the least base below 67^2 that no
//                           composite of the slot passes
//   prime_bases --fermat    checks the table against every composite of the range that could
//                           pass its slot's base, found through Fermat's condition
//                           (fermatcheck.cpp): as complete as the whole range, and quicker
//
// Primality comes from the reference sieve; both the sieve and the checks run one thread per core.

#include "fermatcheck.h"
#include "primality.h"
#include "reference.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::uint32_t First = 67 * 67;
constexpr std::uint64_t WholeRange = std::uint64_t{1} << 31;
constexpr std::uint64_t ChunkSpan = std::uint64_t{1} << 22; // numbers a thread takes at a time
constexpr std::uint32_t SlotCount = 256;
constexpr std::uint32_t BaseLimit = First;

unsigned ThreadCount()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

// Calls Visit(N, IsPrime) for every odd N in [First, End) without a prime factor up to 61,
// chunks shared out among the threads; primality from the reference sieve.
void ForEachCandidate(std::uint64_t End, const std::function<void(std::uint32_t, bool)>& Visit)
{
    const PrimeSieve Sieve(End, ThreadCount());
    std::atomic<std::uint64_t> NextChunk{0};
    const auto Work = [&] {
        for (;;) {
            const std::uint64_t Low = First + ChunkSpan * NextChunk++;
            if (Low >= End)
                return;
            const std::uint64_t High = std::min(Low + ChunkSpan, End);
            for (std::uint64_t N = Low; N < High; N += 2) {
                const auto Candidate = static_cast<std::uint32_t>(N);
                if (!HasPrimeFactorUpTo(Candidate, 61))
                    Visit(Candidate, Sieve.IsPrime(N));
            }
        }
    };
    std::vector<std::thread> Threads;
    for (unsigned T = 0; T < ThreadCount(); ++T)
        Threads.emplace_back(Work);
    for (auto& T : Threads)
        T.join();
}

int Check(std::uint64_t End)
{
    std::atomic<std::uint64_t> Primes{0};
    std::atomic<std::uint64_t> Composites{0};
    std::atomic<std::uint64_t> Wrong{0};
    ForEachCandidate(End, [&](std::uint32_t N, bool IsPrime) {
        ++(IsPrime ? Primes : Composites);
        if (NumberDetail::IsOddPrimeWithoutSmallFactors(N) != IsPrime && Wrong++ < 10)
            std::printf("wrong for %u (%s)\n", N, IsPrime ? "prime" : "composite");
    });
    std::printf("checked %llu primes and %llu composites in [%u, %llu): %llu wrong\n",
                static_cast<unsigned long long>(Primes),
                static_cast<unsigned long long>(Composites), First,
                static_cast<unsigned long long>(End), static_cast<unsigned long long>(Wrong));
    return Wrong == 0 ? 0 : 1;
}

// The least base below BaseLimit that every composite of the slot fails; composites that
// passed earlier candidates are tried first, since they pass many bases.
std::uint32_t LeastWitnessForAll(const std::vector<std::uint32_t>& Composites)
{
    std::vector<std::uint32_t> Hard;
    const auto FailsAll = [&](std::uint32_t Base) {
        for (std::uint32_t N : Hard) {
            if (NumberDetail::IsStrongProbablePrime(N, Base))
                return false;
        }
        for (std::uint32_t N : Composites) {
            if (NumberDetail::IsStrongProbablePrime(N, Base)) {
                Hard.push_back(N);
                return false;
            }
        }
        return true;
    };
    for (std::uint32_t Base = 2; Base < BaseLimit; ++Base) {
        if (FailsAll(Base))
            return Base;
    }
    return 0;
}

int Generate()
{
    std::vector<std::vector<std::uint32_t>> Slots(SlotCount);
    std::vector<std::mutex> Locks(SlotCount);
    ForEachCandidate(WholeRange, [&](std::uint32_t N, bool IsPrime) {
        if (IsPrime)
            return;
        const std::size_t Slot = NumberDetail::PrimeBaseSlot(N);
        const std::lock_guard Lock(Locks[Slot]);
        Slots[Slot].push_back(N);
    });
    std::vector<std::uint32_t> Bases(SlotCount);
    std::atomic<std::uint32_t> NextSlot{0};
    std::vector<std::thread> Threads;
    for (unsigned T = 0; T < ThreadCount(); ++T) {
        Threads.emplace_back([&] {
            for (std::uint32_t S; (S = NextSlot++) < SlotCount;)
                Bases[S] = LeastWitnessForAll(Slots[S]);
        });
    }
    for (auto& T : Threads)
        T.join();
    if (std::count(Bases.begin(), Bases.end(), 0u) != 0) {
        std::fprintf(stderr, "some slot has no base below %u\n", BaseLimit);
        return 1;
    }
    std::printf("#pragma once\n\n// Generated by tools/primebases/prime_bases --generate; see "
                "primality.h.\n\n"
                "#include <array>\n#include <cstdint>\n\nnamespace NumberDetail {\n\n"
                "constexpr std::array<std::uint16_t, %u> PrimeBases = {\n",
                SlotCount);
    for (std::uint32_t S = 0; S < SlotCount; ++S)
        std::printf("%s%u,%s", S % 12 == 0 ? "    " : " ", Bases[S], S % 12 == 11 ? "\n" : "");
    std::printf("\n};\n\n} // namespace NumberDetail\n");
    return 0;
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc == 2 && std::strcmp(Argv[1], "--generate") == 0)
        return Generate();
    if (Argc == 2 && std::strcmp(Argv[1], "--fermat") == 0)
        return CheckByFermatCondition(ThreadCount());
    if (Argc == 1)
        return Check(WholeRange);
    if (Argc == 2 && Argv[1][0] != '-')
        return Check(std::min<std::uint64_t>(WholeRange, std::strtoull(Argv[1], nullptr, 10)));
    std::fprintf(stderr, "usage: %s [--generate | --fermat | LIMIT]\n", Argv[0]);
    return 2;
}
