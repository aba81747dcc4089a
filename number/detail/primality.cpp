#include "primality.h"

#include "montgomery.h"
#include "primebases.h"

#include <bit>

bool IsStrongProbablePrime(std::uint32_t N, std::uint32_t Base)
{
    const Montgomery M(N);
    const int S = std::countr_zero(N - 1);
    std::uint32_t X = M.Power(M.ToMontgomery(Base), (N - 1) >> S);
    if (X == M.One() || X == M.MinusOne())
        return true;
    for (int K = 1; K < S; ++K) {
        X = M.Multiply(X, X);
        if (X == M.MinusOne())
            return true;
    }
    return false;
}

bool IsOddPrimeWithoutSmallFactors(std::uint32_t N)
{
    return IsStrongProbablePrime(N, PrimeBases[PrimeBaseSlot(N)]);
}
