#include "number.h"

#include "pollardbrent.h"
#include "primality.h"

#include <algorithm>
#include <bit>
#include <span>

namespace {

// An odd prime P with its inverse modulo 2^32: N is a multiple of P exactly when
// N * Inverse (mod 2^32) <= Limit, and the product is then N / P.
struct TrialDivisor
{
    std::uint32_t Prime;
    std::uint32_t Square;
    std::uint32_t Inverse;
    std::uint32_t Limit;
};

// Every number is tried by the primes below FirstBound; the primes up to TrialBound only divide
// a cofactor known to be composite. 1291^3 > 2^31, so after them such a cofactor is the
// product of exactly two primes.
constexpr std::uint32_t FirstBound = 256;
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

constexpr std::uint32_t InverseModR(std::uint32_t P)
{
    std::uint32_t X = P;
    for (int Round = 0; Round < 4; ++Round)
        X *= 2 - P * X;
    return X;
}

constexpr auto TrialDivisors = [] {
    std::array<TrialDivisor, OddPrimesBelow(TrialBound)> Table{};
    std::size_t Count = 0;
    for (std::uint32_t P = 3; P < TrialBound; P += 2) {
        if (IsSmallPrime(P))
            Table[Count++] = {P, P * P, InverseModR(P), UINT32_MAX / P};
    }
    return Table;
}();

constexpr std::span FirstDivisors{TrialDivisors.data(), OddPrimesBelow(FirstBound)};
constexpr std::span LaterDivisors = std::span{TrialDivisors}.subspan(FirstDivisors.size());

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

// Divides out the given odd primes, stopping at the first whose square exceeds what is left;
// returns the cofactor.
std::uint32_t DivideOut(std::uint32_t N, std::span<const TrialDivisor> Divisors, FactorSink& Sink)
{
    for (const TrialDivisor& D : Divisors) {
        if (D.Square > N)
            break;
        if (N * D.Inverse > D.Limit)
            continue;
        int Exponent = 0;
        do {
            N *= D.Inverse;
            ++Exponent;
        } while (N * D.Inverse <= D.Limit);
        Sink.Add(D.Prime, Exponent);
    }
    return N;
}

// Adds the primes of N > 1, which has none below FirstBound.
void AddLargePrimes(std::uint32_t N, FactorSink& Sink)
{
    if (N < FirstBound * FirstBound || IsOddPrimeWithoutSmallFactors(N)) {
        Sink.Add(N, 1);
        return;
    }
    const std::uint32_t Cofactor = DivideOut(N, LaterDivisors, Sink);
    if (Cofactor == 1)
        return;
    if (Cofactor < TrialBound * TrialBound ||
        (Cofactor != N && IsOddPrimeWithoutSmallFactors(Cofactor))) {
        Sink.Add(Cofactor, 1);
        return;
    }
    const std::uint32_t P = FindDivisor(Cofactor);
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
    N = DivideOut(N, FirstDivisors, Sink);
    if (N > 1)
        AddLargePrimes(N, Sink);
    return Sink.Count();
}
