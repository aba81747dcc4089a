/*
 * Builds the factor text by trying each candidate from 2 upward and dividing out the prime ones,
 * so primes come in ascending order.
 */
#include "literalfactorization.h"

#include <cmath>

bool LiteralIsPrime(std::int32_t X)
{
    if (X == 2)
        return true;
    const auto R = static_cast<std::int32_t>(std::nearbyint(std::sqrt(static_cast<double>(X))));
    bool Result = true;
    for (std::int32_t D = 2; D <= R; ++D) {
        if (X % D == 0)
            Result = false;
    }
    return Result;
}

std::string LiteralFactorText(std::int32_t V)
{
    std::string Text;
    // V shrinks as factors are divided out, so the loop's end is fixed at the starting value.
    const std::int32_t Bound = V;
    for (std::int32_t C = 2; C <= Bound; ++C) {
        if (!LiteralIsPrime(C) || V % C != 0)
            continue;
        std::int32_t E = 0;
        while (V % C == 0) {
            V /= C;
            ++E;
        }
        Text += std::to_string(C) + "^" + std::to_string(E) + " ";
    }
    return Text;
}
