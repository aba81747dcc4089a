#include "pollardbrent.h"

#include "montgomery.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Greatest common divisor of A and odd B by the binary method: each round takes at least one
// bit off A * B, so at most 64 rounds. A - B wraps, but has as many trailing zeros as |A - B|,
// so the next shift is known alongside the new pair.
std::uint32_t OddGcd(std::uint32_t A, std::uint32_t B)
{
    if (A == 0)
        return B;
    int Shift = std::countr_zero(A);
    for (;;) {
        A >>= Shift;
        if (A == B)
            return A;
        Shift = std::countr_zero(A - B);
        const std::uint32_t Smaller = std::min(A, B);
        A = std::max(A, B) - Smaller;
        B = Smaller;
    }
}

std::uint32_t Distance(std::uint32_t X, std::uint32_t Y)
{
    return X > Y ? X - Y : Y - X;
}

// Each round compares this many steps or more; shorter rounds would cost a gcd for little.
constexpr std::uint32_t FirstLength = 8;
// Differences are multiplied together and tested in batches of this many steps: one gcd each.
constexpr std::uint32_t BatchSteps = 16;

// The walk Y -> Y^2 / R + C (mod N). X is Y at the start of a round, Saved at the start of a
// batch, and Product collects the differences X - Y of the batches so far.
struct Walk
{
    std::uint32_t C;
    std::uint32_t X = 2;
    std::uint32_t Y = 2;
    std::uint32_t Saved = 2;
    std::uint32_t Product = 1;

    static std::uint32_t Next(const Montgomery& M, std::uint32_t Y, std::uint32_t C)
    {
        return M.Multiply(Y, Y) + C; // at most N + C, below 2^32
    }
    void Step(const Montgomery& M) { Y = Next(M, Y, C); }
    void Compare(const Montgomery& M)
    {
        Step(M);
        Product = M.Multiply(Product, Distance(X, Y));
    }

    // After a batch that made the product a multiple of N: a proper divisor found by this walk
    // alone, on its own product or by redoing its batch step by step; N when it has none.
    std::uint32_t Backtrack(const Montgomery& M) const
    {
        const std::uint32_t N = M.Modulus();
        std::uint32_t Divisor = OddGcd(Product, N);
        if (Divisor != N)
            return Divisor == 1 ? N : Divisor;
        std::uint32_t Z = Saved;
        do {
            Z = Next(M, Z, C);
            Divisor = OddGcd(Distance(X, Z), N);
        } while (Divisor == 1);
        return Divisor;
    }
};

// Two walks side by side, C and C + 1, so that one multiplies while the other waits for its
// last product. Returns N when both fail.
std::uint32_t BrentPair(const Montgomery& M, std::uint32_t C)
{
    const std::uint32_t N = M.Modulus();
    std::array<Walk, 2> Walks{Walk{C}, Walk{C + 1}};
    std::uint32_t Divisor = 1;
    for (std::uint32_t Length = FirstLength; Divisor == 1; Length *= 2) {
        for (Walk& W : Walks)
            W.X = W.Y;
        for (std::uint32_t I = 0; I < Length; ++I) {
            for (Walk& W : Walks)
                W.Step(M);
        }
        for (std::uint32_t Done = 0; Done < Length && Divisor == 1; Done += BatchSteps) {
            for (Walk& W : Walks)
                W.Saved = W.Y;
            for (std::uint32_t I = 0; I < std::min(BatchSteps, Length - Done); ++I) {
                for (Walk& W : Walks)
                    W.Compare(M);
            }
            Divisor = OddGcd(M.Multiply(Walks[0].Product, Walks[1].Product), N);
        }
    }
    for (const Walk& W : Walks) {
        if (Divisor != N)
            break;
        Divisor = W.Backtrack(M);
    }
    return Divisor;
}

} // namespace

std::uint32_t FindDivisor(std::uint32_t N)
{
    const Montgomery M(N);
    for (std::uint32_t C = 1;; C += 2) {
        const std::uint32_t Divisor = BrentPair(M, C);
        if (Divisor != N)
            return Divisor;
    }
}
