// Checks Factorize on every magnitude from 0 to 2^31 (that of -2147483648), through the Integers
// 0 to -2147483648, or on a sample, against the reference sieve of Eratosthenes, on all hardware
// threads, with each trial-division kernel the processor runs in turn. Exits 1 on any wrong
// factorisation.
//
// Usage: factorize_wholerange [--every K] [--kernel NAME] [--threads T]
//   K > 1 checks 1, 1 + K, 1 + 2K, ... and every value of the lowest and the highest 2^17,
//   which cover the cofactors just above each table bound and the top end.
//   NAME (portable, sse2, sse4.1, avx2) checks with that kernel only, and "chosen" with the one
//   Factorize chooses on this processor; T threads instead of one per hardware thread.

#include "factorizationcheck.h"
#include "kernels.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::uint64_t Top = std::uint64_t{1} << 31;
constexpr std::uint64_t DenseEnds = std::uint64_t{1} << 17;
constexpr std::uint64_t ChunkValues = std::uint64_t{1} << 16;
constexpr int ReportedFaults = 20;

// First, First + Step, ... up to Last.
struct Chunk
{
    std::uint64_t First;
    std::uint64_t Last;
    std::uint64_t Step;
};

void AddChunks(std::vector<Chunk>& Chunks, std::uint64_t First, std::uint64_t Last,
               std::uint64_t Step)
{
    for (std::uint64_t N = First; N <= Last; N += ChunkValues * Step)
        Chunks.push_back({N, std::min(Last, N + (ChunkValues - 1) * Step), Step});
}

std::vector<Chunk> Plan(std::uint64_t Every)
{
    std::vector<Chunk> Chunks;
    AddChunks(Chunks, 0, 0, 1);
    AddChunks(Chunks, 1, Top, Every);
    if (Every > 1) {
        AddChunks(Chunks, 1, DenseEnds, 1);
        AddChunks(Chunks, Top - DenseEnds + 1, Top, 1);
    }
    return Chunks;
}

class Checker
{
public:
    explicit Checker(const PrimeSieve& Sieve) : FSieve(Sieve) {}

    void Run(const std::vector<Chunk>& Chunks, unsigned Threads)
    {
        std::atomic<std::size_t> Next{0};
        std::vector<std::thread> Workers;
        for (unsigned T = 0; T < Threads; ++T) {
            Workers.emplace_back([&] {
                for (std::size_t C; (C = Next++) < Chunks.size();)
                    CheckChunk(Chunks[C]);
            });
        }
        for (std::thread& W : Workers)
            W.join();
    }

    std::uint64_t Checked() const { return FChecked; }
    std::uint64_t Faults() const { return FFaults; }

private:
    void CheckChunk(const Chunk& C)
    {
        TFactorTable Table;
        std::uint64_t Count = 0;
        for (std::uint64_t N = C.First; N <= C.Last; N += C.Step, ++Count) {
            const auto Value = static_cast<std::uint32_t>(N);
            const int Factors =
                Factorize(static_cast<std::int32_t>(-static_cast<std::int64_t>(N)), Table);
            const std::string Fault = FactorizationFault(Value, Table, Factors, FSieve);
            if (!Fault.empty())
                Report(Value, Fault);
        }
        FChecked += Count;
    }

    void Report(std::uint32_t N, const std::string& Fault)
    {
        const std::lock_guard<std::mutex> Lock(FReportMutex);
        if (FFaults++ < ReportedFaults)
            std::printf("Factorize(%u) is wrong: %s\n", N, Fault.c_str());
    }

    const PrimeSieve& FSieve;
    std::atomic<std::uint64_t> FChecked{0};
    std::uint64_t FFaults = 0;
    std::mutex FReportMutex;
};

// The check itself must reject tables that are not the factorisation.
bool CheckRejectsWrongTables(const PrimeSieve& Sieve)
{
    const auto Fault = [&](std::uint32_t N, std::initializer_list<TFactor> Factors) {
        TFactorTable Table{};
        std::copy(Factors.begin(), Factors.end(), Table.begin());
        return !FactorizationFault(N, Table, static_cast<int>(Factors.size()), Sieve).empty();
    };
    return !Fault(12, {{2, 2}, {3, 1}}) && !Fault(1, {}) && !Fault(0, {}) &&
           !Fault(2147483647, {{2147483647, 1}}) && !Fault(2147483648u, {{2, 31}}) &&
           Fault(12, {{4, 1}, {3, 1}}) && Fault(12, {{3, 1}, {2, 2}}) &&
           Fault(12, {{2, 1}, {3, 1}}) && Fault(12, {{2, 2}, {3, 1}, {5, 0}}) &&
           Fault(0, {{2, 1}}) && Fault(12, {{2, 2}}) &&
           Fault(2147483646, {{2, 1}, {1073741823, 1}});
}

struct Options
{
    std::uint64_t Every = 1;
    unsigned Threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<NumberDetail::TrialKernel> Kernels = NumberDetail::SupportedKernels();
};

// False on a malformed command line or a kernel this processor does not run.
bool ParseOptions(int Argc, char** Argv, Options& O)
{
    for (int I = 1; I + 1 < Argc; I += 2) {
        const std::string Name = Argv[I];
        const std::string Value = Argv[I + 1];
        if (Name == "--every") {
            O.Every = std::strtoull(Value.c_str(), nullptr, 10);
        } else if (Name == "--kernel" && Value == "chosen") {
            O.Kernels = {NumberDetail::KernelInUse()};
        } else if (Name == "--kernel") {
            const auto Named = std::find_if(O.Kernels.begin(), O.Kernels.end(), [&](auto K) {
                return NumberDetail::KernelName(K) == Value;
            });
            if (Named == O.Kernels.end())
                return false;
            O.Kernels = {*Named};
        } else if (Name == "--threads") {
            O.Threads = static_cast<unsigned>(std::strtoul(Value.c_str(), nullptr, 10));
        } else {
            return false;
        }
    }
    return Argc % 2 == 1 && O.Every != 0 && O.Threads != 0;
}

} // namespace

int main(int Argc, char** Argv)
{
    Options O;
    if (!ParseOptions(Argc, Argv, O)) {
        std::fprintf(stderr,
                     "usage: %s [--every K] [--kernel NAME] [--threads T]   (K, T >= 1; NAME "
                     "chosen or one of",
                     Argv[0]);
        for (const auto K : NumberDetail::SupportedKernels())
            std::fprintf(stderr, " %s", std::string(NumberDetail::KernelName(K)).c_str());
        std::fprintf(stderr, ")\n");
        return 2;
    }
    const unsigned Threads = O.Threads;
    auto Start = std::chrono::steady_clock::now();
    const PrimeSieve Sieve(Top, Threads);
    if (!CheckRejectsWrongTables(Sieve)) {
        std::printf("the factorisation check accepts a wrong table\n");
        return 2;
    }
    const std::chrono::duration<double> Sieving = std::chrono::steady_clock::now() - Start;
    std::printf("sieve: %.1f s, %u threads\n", Sieving.count(), Threads);
    std::uint64_t Faults = 0;
    for (const auto Kernel : O.Kernels) {
        NumberDetail::UseKernel(Kernel);
        Start = std::chrono::steady_clock::now();
        Checker Check(Sieve);
        Check.Run(Plan(O.Every), Threads);
        const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
        std::printf("%s: %llu values checked, %llu wrong, %.1f s\n",
                    std::string(NumberDetail::KernelName(Kernel)).c_str(),
                    static_cast<unsigned long long>(Check.Checked()),
                    static_cast<unsigned long long>(Check.Faults()), Elapsed.count());
        Faults += Check.Faults();
    }
    return Faults == 0 ? 0 : 1;
}
