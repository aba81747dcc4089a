#include "number.h"

#include "modinverse.h"
#include "pollardbrent.h"
#include "primality.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace {

// Odd primes with their inverses modulo 2^32, in blocks tested together with one branch: N is
// a multiple of a prime exactly when N * Inverse (mod 2^32) <= Limit, and the product is then
// N / Prime. Unused places never divide (N * 1 > 0).
constexpr std::size_t BlockSize = 8;
struct TrialBlock
{
    std::array<std::uint32_t, BlockSize> Prime{};
    std::array<std::uint32_t, BlockSize> Inverse{};
    std::array<std::uint32_t, BlockSize> Limit{};
    std::uint32_t LeastSquare = 0; // Prime[0]^2: below it, N without smaller primes is 1 or prime
};

// Every number is tried by the first FirstBlocks blocks (the odd primes up to 269); the rest,
// up to TrialBound, only divide a cofactor known to be composite. 1291^3 > 2^31, so after them
// such a cofactor is the product of exactly two primes.
constexpr std::size_t FirstBlocks = 7;
constexpr std::uint32_t TrialBound = 1291;

constexpr bool IsSmallPrime(std::uint32_t N)
{
    for (std::uint32_t D = 2; D * D <= N; ++D) {
        if (N % D == 0)
            return false;
    }
    return N >= 2;
}

constexpr std::size_t OddPrimesBelow(std::uint32_t Bound)
{
    std::size_t Count = 0;
    for (std::uint32_t P = 3; P < Bound; P += 2)
        Count += IsSmallPrime(P) ? 1u : 0u;
    return Count;
}

constexpr auto TrialBlocks = [] {
    std::array<TrialBlock, (OddPrimesBelow(TrialBound) + BlockSize - 1) / BlockSize> Blocks{};
    for (TrialBlock& B : Blocks)
        B.Inverse.fill(1);
    std::size_t Count = 0;
    for (std::uint32_t P = 3; P < TrialBound; P += 2) {
        if (!IsSmallPrime(P))
            continue;
        TrialBlock& B = Blocks[Count / BlockSize];
        const std::size_t K = Count++ % BlockSize;
        B.Prime[K] = P;
        B.Inverse[K] = InverseModPowerOfTwo(P);
        B.Limit[K] = UINT32_MAX / P;
        if (K == 0)
            B.LeastSquare = P * P;
    }
    return Blocks;
}();

constexpr std::span FirstTrialBlocks{TrialBlocks.data(), FirstBlocks};
constexpr std::span LaterTrialBlocks = std::span{TrialBlocks}.subspan(FirstBlocks);
// The least prime not in the first blocks: a cofactor below its square is prime.
constexpr std::uint32_t FirstBound = TrialBlocks[FirstBlocks].Prime[0];

// Appends factors to a table in the order they come, which is ascending.
class FactorSink
{
public:
    explicit FactorSink(TFactorTable& Table) : FTable(Table) {}
    int Count() const { return FCount; }

    void Add(std::uint32_t Prime, int Exponent)
    {
        FTable[static_cast<std::size_t>(FCount++)] = {static_cast<std::int32_t>(Prime), Exponent};
    }

private:
    TFactorTable& FTable;
    int FCount = 0;
};

bool AnyDivides(std::uint32_t N, const TrialBlock& B)
{
    bool Any = false;
    for (std::size_t K = 0; K < BlockSize; ++K)
        Any |= N * B.Inverse[K] <= B.Limit[K];
    return Any;
}

// Divides out the primes of the blocks, stopping at the first block whose least prime squared
// exceeds what is left; returns the cofactor.
std::uint32_t DivideOut(std::uint32_t N, std::span<const TrialBlock> Blocks, FactorSink& Sink)
{
    for (const TrialBlock& B : Blocks) {
        if (B.LeastSquare > N)
            break;
        if (!AnyDivides(N, B))
            continue;
        for (std::size_t K = 0; K < BlockSize; ++K) {
            int Exponent = 0;
            for (; N * B.Inverse[K] <= B.Limit[K]; ++Exponent)
                N *= B.Inverse[K];
            if (Exponent > 0)
                Sink.Add(B.Prime[K], Exponent);
        }
    }
    return N;
}

// Steps of Fermat's method: from A = ceil(sqrt(N)), N = P * Q shows as A^2 - N = B^2 at
// A = (P + Q) / 2, reached within the steps when (Q - P)^2 < 8 * FermatSteps * sqrt(N). Two
// primes that close are the slowest case for rho.
constexpr int FermatSteps = 4;

// A divisor P * Q = N found by Fermat's method, or 0 when P and Q are too far apart.
std::uint32_t FermatDivisor(std::uint32_t N)
{
    auto A = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(N)));
    A += A * A < N ? 1 : 0;
    for (int Step = 0; Step < FermatSteps; ++Step, ++A) {
        const std::uint64_t Rest = A * A - N; // below 2^34: exact in a double
        const auto B = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(Rest)));
        if (B * B == Rest)
            return static_cast<std::uint32_t>(A - B);
    }
    return 0;
}

// Adds the primes of N > 1, which has none below FirstBound.
void AddLargePrimes(std::uint32_t N, FactorSink& Sink)
{
    if (N < FirstBound * FirstBound || IsOddPrimeWithoutSmallFactors(N)) {
        Sink.Add(N, 1);
        return;
    }
    const std::uint32_t Cofactor = DivideOut(N, LaterTrialBlocks, Sink);
    if (Cofactor == 1)
        return;
    if (Cofactor < TrialBound * TrialBound ||
        (Cofactor != N && IsOddPrimeWithoutSmallFactors(Cofactor))) {
        Sink.Add(Cofactor, 1);
        return;
    }
    const std::uint32_t Close = FermatDivisor(Cofactor);
    const std::uint32_t P = Close != 0 ? Close : FindDivisor(Cofactor);
    const std::uint32_t Q = Cofactor / P;
    if (P == Q) {
        Sink.Add(P, 2);
    } else {
        Sink.Add(std::min(P, Q), 1);
        Sink.Add(std::max(P, Q), 1);
    }
}

} // namespace

int Factorize(std::uint32_t N, TFactorTable& Table)
{
    FactorSink Sink(Table);
    if (N < 2)
        return 0;
    if (const int Twos = std::countr_zero(N); Twos > 0) {
        Sink.Add(2, Twos);
        N >>= Twos;
    }
    N = DivideOut(N, FirstTrialBlocks, Sink);
    if (N > 1)
        AddLargePrimes(N, Sink);
    return Sink.Count();
}
