// A composite N that passes the strong test to Base passes Fermat's test too: Base^(N-1) = 1
// (mod N), so for each prime P of N that does not divide Base, ord_P(Base) divides N - 1. The
// odd N in [67^2, 2^31) without a prime factor up to 61 that are composite have a least prime
// P in [67, 46341), and N = P * K with K >= P. So every composite that could pass Base is in
// one of the progressions N = 0 (mod P), N = 1 (mod ord_P(Base)), one for each such P: about
// 2^31 / P^2 numbers each, 10^7 for a base against 3 * 10^8 for the whole range. Only those of
// them whose slot holds Base are tested.

#include "fermatcheck.h"

#include "primality.h"
#include "primebases.h"
#include "reference.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t First = 67 * 67;
constexpr std::uint64_t End = std::uint64_t{1} << 31;

std::uint64_t PowerMod(std::uint64_t Base, std::uint64_t Exponent, std::uint64_t Modulus)
{
    std::uint64_t Result = 1 % Modulus;
    for (Base %= Modulus; Exponent != 0; Exponent >>= 1, Base = Base * Base % Modulus) {
        if (Exponent & 1)
            Result = Result * Base % Modulus;
    }
    return Result;
}

// The multiplicative order of Base modulo the prime P, which does not divide Base.
std::uint64_t OrderModulo(std::uint64_t Base, std::uint64_t P)
{
    std::uint64_t Order = P - 1;
    std::uint64_t Rest = P - 1;
    for (std::uint64_t Q = 2; Rest > 1; ++Q) {
        if (Q * Q > Rest)
            Q = Rest; // what is left is prime
        if (Rest % Q != 0)
            continue;
        while (Rest % Q == 0)
            Rest /= Q;
        while (Order % Q == 0 && PowerMod(Base, Order / Q, P) == 1)
            Order /= Q;
    }
    return Order;
}

// The inverse of A modulo M (A and M coprime, M >= 1), by the extended Euclidean algorithm.
std::uint64_t InverseModulo(std::uint64_t A, std::uint64_t M)
{
    std::int64_t R0 = static_cast<std::int64_t>(M), R1 = static_cast<std::int64_t>(A % M);
    std::int64_t T0 = 0, T1 = 1;
    while (R1 != 0) {
        const std::int64_t Q = R0 / R1;
        R0 = std::exchange(R1, R0 - Q * R1);
        T0 = std::exchange(T1, T0 - Q * T1);
    }
    return static_cast<std::uint64_t>(T0 < 0 ? T0 + static_cast<std::int64_t>(M) : T0) % M;
}

struct TFindings
{
    std::mutex Lock;
    std::uint64_t Tested = 0;
    std::uint64_t Wrong = 0;
};

// Tests the composites of the progression of P for Base whose slot holds Base.
void CheckProgression(std::uint32_t Base, std::uint64_t P, TFindings& Findings)
{
    const std::uint64_t Order = OrderModulo(Base, P);
    const std::uint64_t Step = P * Order;
    // N = P * K with P * K = 1 (mod Order) and K >= P.
    const std::uint64_t K0 = InverseModulo(P, Order);
    const std::uint64_t K = K0 + (P > K0 ? (P - K0 + Order - 1) / Order * Order : 0);
    std::uint64_t Tested = 0;
    for (std::uint64_t N = P * K; N < End; N += Step) {
        const auto Candidate = static_cast<std::uint32_t>(N);
        if (NumberDetail::PrimeBases[NumberDetail::PrimeBaseSlot(Candidate)] != Base ||
            N % 2 == 0 || HasPrimeFactorUpTo(Candidate, 61))
            continue;
        ++Tested;
        // Each wrong one is told once, in the progression of its least prime.
        if (NumberDetail::IsOddPrimeWithoutSmallFactors(Candidate) &&
            !HasPrimeFactorUpTo(Candidate, static_cast<std::uint32_t>(P - 1))) {
            const std::lock_guard Guard(Findings.Lock);
            if (Findings.Wrong++ < 10)
                std::printf("wrong for %u (composite, %llu x %llu, slot %zu, base %u)\n", Candidate,
                            static_cast<unsigned long long>(P),
                            static_cast<unsigned long long>(N / P),
                            NumberDetail::PrimeBaseSlot(Candidate), Base);
        }
    }
    const std::lock_guard Guard(Findings.Lock);
    Findings.Tested += Tested;
}

} // namespace

int CheckByFermatCondition(unsigned Threads)
{
    std::vector<std::uint32_t> Bases(NumberDetail::PrimeBases.begin(),
                                     NumberDetail::PrimeBases.end());
    std::sort(Bases.begin(), Bases.end());
    Bases.erase(std::unique(Bases.begin(), Bases.end()), Bases.end());
    // Every odd prime above its base passes the strong test: the bases must be below the range.
    if (Bases.front() < 2 || Bases.back() >= First) {
        std::printf("a base outside [2, %llu): %u, %u\n", static_cast<unsigned long long>(First),
                    Bases.front(), Bases.back());
        return 1;
    }
    const std::vector<std::uint32_t> Primes = PrimesIn(67, 46340);
    TFindings Findings;
    std::atomic<std::size_t> Next{0};
    const auto Work = [&] {
        for (std::size_t B; (B = Next++) < Bases.size();) {
            for (const std::uint32_t P : Primes) {
                if (Bases[B] % P != 0)
                    CheckProgression(Bases[B], P, Findings);
            }
        }
    };
    std::vector<std::thread> Workers;
    for (unsigned T = 0; T < Threads; ++T)
        Workers.emplace_back(Work);
    for (auto& W : Workers)
        W.join();
    std::printf("checked %zu bases on %llu composites of their slots in the progressions: "
                "%llu wrong\n",
                Bases.size(), static_cast<unsigned long long>(Findings.Tested),
                static_cast<unsigned long long>(Findings.Wrong));
    return Findings.Wrong == 0 ? 0 : 1;
}
