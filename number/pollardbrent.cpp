#include "pollardbrent.h"

#include "montgomery.h"

#include <algorithm>
#include <bit>

namespace {

// Greatest common divisor of A and odd B > 0 by Stein's binary method.
std::uint32_t OddGcd(std::uint32_t A, std::uint32_t B)
{
    if (A == 0)
        return B;
    A >>= std::countr_zero(A);
    while (A != B) {
        if (A < B)
            std::swap(A, B);
        A -= B;
        A >>= std::countr_zero(A);
    }
    return A;
}

std::uint32_t Distance(std::uint32_t X, std::uint32_t Y)
{
    return X > Y ? X - Y : Y - X;
}

// Differences are multiplied together and tested in batches of this many steps: one gcd each.
constexpr std::uint32_t BatchSteps = 64;

// One run of the walk X -> X^2 + C. Returns N when this C fails.
std::uint32_t BrentWalk(const Montgomery32& M, std::uint32_t C)
{
    const std::uint32_t N = M.Modulus();
    const auto Step = [&](std::uint32_t X) { return M.Add(M.Multiply(X, X), C); };
    std::uint32_t Y = M.One();
    std::uint32_t X = Y;
    std::uint32_t Saved = Y;
    std::uint32_t Product = M.One();
    std::uint32_t Divisor = 1;
    for (std::uint32_t Length = 1; Divisor == 1; Length *= 2) {
        X = Y;
        for (std::uint32_t I = 0; I < Length; ++I)
            Y = Step(Y);
        for (std::uint32_t Done = 0; Done < Length && Divisor == 1; Done += BatchSteps) {
            Saved = Y;
            for (std::uint32_t I = 0; I < std::min(BatchSteps, Length - Done); ++I) {
                Y = Step(Y);
                Product = M.Multiply(Product, Distance(X, Y));
            }
            Divisor = OddGcd(Product, N);
        }
    }
    // The batch overshot to a multiple of N: redo its steps one at a time.
    if (Divisor == N) {
        do {
            Saved = Step(Saved);
            Divisor = OddGcd(Distance(X, Saved), N);
        } while (Divisor == 1);
    }
    return Divisor;
}

} // namespace

std::uint32_t FindDivisor(std::uint32_t N)
{
    const Montgomery32 M(N);
    for (std::uint32_t C = 1;; ++C) {
        const std::uint32_t Divisor = BrentWalk(M, C);
        if (Divisor != N)
            return Divisor;
    }
}
