// Checks Factorize on every value from 1 to 2^31 (the magnitude of -2147483648), or on a sample,
// against the reference sieve of Eratosthenes, on all hardware threads. Exits 1 on any wrong
// factorisation. Usage: factorize_wholerange [--every K]
//   K > 1 checks 1, 1 + K, 1 + 2K, ... and every value of the lowest and the highest 2^17,
//   which cover both sides of the small-cofactor and the Pollard-Brent paths and the top end.

#include "factorizationcheck.h"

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
            const int Factors = Factorize(Value, Table);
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

} // namespace

int main(int Argc, char** Argv)
{
    std::uint64_t Every = 1;
    if (Argc == 3 && std::string(Argv[1]) == "--every")
        Every = std::strtoull(Argv[2], nullptr, 10);
    if (Every == 0 || (Argc != 1 && Argc != 3)) {
        std::fprintf(stderr, "usage: %s [--every K]   (K >= 1)\n", Argv[0]);
        return 2;
    }
    const unsigned Threads = std::max(1u, std::thread::hardware_concurrency());
    const auto Start = std::chrono::steady_clock::now();
    const PrimeSieve Sieve(Top, Threads);
    if (!CheckRejectsWrongTables(Sieve)) {
        std::printf("the factorisation check accepts a wrong table\n");
        return 2;
    }
    Checker Check(Sieve);
    Check.Run(Plan(Every), Threads);
    const std::chrono::duration<double> Elapsed = std::chrono::steady_clock::now() - Start;
    std::printf("%llu values checked, %llu wrong, %u threads, %.1f s\n",
                static_cast<unsigned long long>(Check.Checked()),
                static_cast<unsigned long long>(Check.Faults()), Threads, Elapsed.count());
    return Check.Faults() == 0 ? 0 : 1;
}
