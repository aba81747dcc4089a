#include "okcommand.h"

#include "factorline.h"
#include "number.h"
#include "sysutils.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// 1 when A <= B, else 0, worked out as the sign of A - B - 1 (exact in 64 bits).
std::size_t NotAbove(std::int32_t A, std::int32_t B)
{
    return static_cast<std::size_t>(static_cast<std::uint64_t>(std::int64_t{A} - B - 1) >> 63);
}

// The GCD of two factored numbers. Each table lists its primes once, in ascending order, so
// one walk along both meets every shared prime, which counts to the smaller of its exponents.
// (Concatenating the tables, sorting them by prime and pairing equal neighbours finds the same
// primes with up to 17 passes over 18 entries; the walk takes at most 18 steps.)
// gcd(0, n) = |n|: zero has no factors to share.
std::int64_t GcdOf(const TFactoredNumber& A, const TFactoredNumber& B)
{
    if (A.Value == 0 || B.Value == 0)
        return std::int64_t{Magnitude(A.Value)} + Magnitude(B.Value);
    std::int64_t Product = 1;
    std::size_t I = 0;
    std::size_t J = 0;
    while (I < static_cast<std::size_t>(A.Count) && J < static_cast<std::size_t>(B.Count)) {
        const TFactor& P = A.Factors[I];
        const TFactor& Q = B.Factors[J];
        // 2^31 wraps to -2^31 in IntPow; its magnitude is exact.
        if (P.Prime == Q.Prime)
            Product *= Magnitude(IntPow(P.Prime, std::min(P.Exponent, Q.Exponent)));
        // The smaller prime steps on, both on a shared one. The steps are the sign bits of the
        // differences, so that no branch on which prime is smaller, wrong every other step, is
        // compiled (from "I += P <= Q" the compiler made one).
        I += NotAbove(P.Prime, Q.Prime);
        J += NotAbove(Q.Prime, P.Prime);
    }
    return Product;
}

// lcm(0, n) = 0; otherwise |A| / gcd is a whole number that fits 32 bits, and the LCM, at most
// 2^62, is exact in 64.
std::int64_t LcmOf(const TFactoredNumber& A, const TFactoredNumber& B, std::int64_t Gcd)
{
    if (A.Value == 0 || B.Value == 0)
        return 0;
    const std::uint32_t Cofactor = Magnitude(A.Value) / static_cast<std::uint32_t>(Gcd);
    return std::int64_t{Cofactor} * Magnitude(B.Value);
}

// Room for a line of a text of up to 128 characters: the text, then its factor part written
// straight after it, and the whole line handed over at once. A longer text (blanks and zeros may
// lead a number's digits without end) has its line put together in a string.
constexpr std::size_t LineRoom = 128 + MaxFactorPartLength;

void AppendFactorLine(const std::string& Text, TFactoredNumber& Number, TStrings& Lines)
{
    if (Text.size() > LineRoom - MaxFactorPartLength) {
        std::string Long;
        FactorLine(Text, Number, Long);
        Lines.AddLine(Long);
        return;
    }
    std::array<char, LineRoom> Line;
    // The text is read (and may raise) before its copy is kept: nothing is added for a bad one.
    char* const End = WriteFactorPart(Text, Number, Line.data() + Text.size());
    std::copy(Text.begin(), Text.end(), Line.data());
    Lines.AddLine({Line.data(), static_cast<std::size_t>(End - Line.data())});
}

// "NOD=" or "NOK=" and the value.
void AppendResult(const char (&Name)[5], std::int64_t Value, TStrings& Lines)
{
    std::array<char, 4 + MaxDecimalLength> Line;
    std::copy_n(Name, 4, Line.data());
    const char* const End = WriteDecimal(Line.data() + 4, Value);
    Lines.AddLine({Line.data(), static_cast<std::size_t>(End - Line.data())});
}

} // namespace

// What the user sees when a text is wrong is fixed: each text that is not empty is read and its
// factor line added at once, so an invalid second text raises with the first text's line
// standing; an empty text raises only after the other text's line. Each text is read once: a
// text that was read without error reads the same again, so only an empty one is read a second
// time, for its error. Reading both texts before any line would raise with no line standing.
void OkCommand(const std::string& Text1, const std::string& Text2, int ItemIndex, TStrings& Lines)
{
    TFactoredNumber Number1;
    TFactoredNumber Number2;
    const TStringsUpdate Update(Lines); // a list on screen lays its new lines out once
    Lines.Clear();
    if (!Text1.empty())
        AppendFactorLine(Text1, Number1, Lines);
    if (!Text2.empty())
        AppendFactorLine(Text2, Number2, Lines);
    if (Text1.empty())
        StrToInt(Text1); // raises: "'' is not a valid integer value"
    if (Text2.empty())
        StrToInt(Text2);

    const std::int64_t Nod = GcdOf(Number1, Number2);
    const std::int64_t Nok = LcmOf(Number1, Number2, Nod);
    if (ItemIndex == roNod || ItemIndex == roNodAndNok)
        AppendResult("NOD=", Nod, Lines);
    if (ItemIndex == roNok || ItemIndex == roNodAndNok)
        AppendResult("NOK=", Nok, Lines);
}
