#include "number.h"

#include "pollardbrent.h"
#include "primality.h"

#include <bit>

namespace {

// An odd prime P with its inverse modulo 2^32: N is a multiple of P exactly when
// N * Inverse (mod 2^32) <= Limit, and the product is then N / P.
struct TrialDivisor
{
    std::uint32_t Prime;
    std::uint32_t Inverse;
    std::uint32_t Limit;
};

constexpr std::uint32_t TrialBound = 256;

constexpr bool IsSmallPrime(std::uint32_t N)
{
    for (std::uint32_t D = 2; D * D <= N; ++D) {
        if (N % D == 0)
            return false;
    }
    return N >= 2;
}

constexpr std::uint32_t InverseModR(std::uint32_t P)
{
    std::uint32_t X = P;
    for (int Round = 0; Round < 4; ++Round)
        X *= 2 - P * X;
    return X;
}

constexpr auto TrialDivisors = [] {
    std::array<TrialDivisor, 53> Table{}; // the odd primes below TrialBound
    std::size_t Count = 0;
    for (std::uint32_t P = 3; P < TrialBound; P += 2) {
        if (IsSmallPrime(P))
            Table[Count++] = {P, InverseModR(P), UINT32_MAX / P};
    }
    return Table;
}();

// Appends factors to a table; primes arrive in ascending order except from SplitLarge.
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

// Primes of an odd N without factors below TrialBound, kept in ascending order with repeats.
// Such an N below 2^32 has at most three prime factors.
class LargePrimes
{
public:
    explicit LargePrimes(std::uint32_t N) { Split(N); }

    void AddTo(FactorSink& Sink)
    {
        for (std::size_t I = 0; I < FCount;) {
            std::size_t J = I;
            while (J < FCount && FPrimes[J] == FPrimes[I])
                ++J;
            Sink.Add(FPrimes[I], static_cast<int>(J - I));
            I = J;
        }
    }

private:
    void Split(std::uint32_t N)
    {
        if (N < TrialBound * TrialBound || IsOddPrimeWithoutSmallFactors(N)) {
            InsertInOrder(N);
            return;
        }
        const std::uint32_t D = FindDivisor(N);
        Split(D);
        Split(N / D);
    }

    void InsertInOrder(std::uint32_t Prime)
    {
        std::size_t I = FCount++;
        for (; I > 0 && FPrimes[I - 1] > Prime; --I)
            FPrimes[I] = FPrimes[I - 1];
        FPrimes[I] = Prime;
    }

    std::array<std::uint32_t, 3> FPrimes{};
    std::size_t FCount = 0;
};

// Divides out every trial prime; returns the cofactor, which has no prime below TrialBound.
std::uint32_t DivideOutSmallPrimes(std::uint32_t N, FactorSink& Sink)
{
    if (const int Twos = std::countr_zero(N); Twos > 0) {
        Sink.Add(2, Twos);
        N >>= Twos;
    }
    for (const TrialDivisor& D : TrialDivisors) {
        if (D.Prime * D.Prime > N)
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

} // namespace

int Factorize(std::uint32_t N, TFactorTable& Table)
{
    FactorSink Sink(Table);
    if (N < 2)
        return 0;
    const std::uint32_t Cofactor = DivideOutSmallPrimes(N, Sink);
    if (Cofactor > 1)
        LargePrimes(Cofactor).AddTo(Sink);
    return Sink.Count();
}
