#include "primality.h"

#include "montgomery.h"

#include <bit>
#include <initializer_list>

namespace {

// N - 1 = D * 2^S with D odd; N passes for base A when A^D = 1 or A^(D * 2^k) = -1 for a k < S.
bool IsStrongProbablePrime(const Montgomery32& M, std::uint32_t A, std::uint32_t D, int S)
{
    std::uint32_t X = M.Power(M.ToMontgomery(A), D);
    if (X == M.One() || X == M.MinusOne())
        return true;
    for (int K = 1; K < S; ++K) {
        X = M.Multiply(X, X);
        if (X == M.MinusOne())
            return true;
    }
    return false;
}

} // namespace

bool IsOddPrimeWithoutSmallFactors(std::uint32_t N)
{
    const Montgomery32 M(N);
    const int S = std::countr_zero(N - 1);
    const std::uint32_t D = (N - 1) >> S;
    for (std::uint32_t Base : {2u, 7u, 61u}) {
        if (!IsStrongProbablePrime(M, Base, D, S))
            return false;
    }
    return true;
}
