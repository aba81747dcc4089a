/*
 * Walks the first Count entries once, multiplying up their powers, and returns text for the first
 * fault it meets.
 */
#include "factorizationcheck.h"

std::string FactorizationFault(std::uint32_t N, const TFactorTable& Table, int Count,
                               const PrimeSieve& Sieve)
{
    if (Count < 0 || static_cast<std::size_t>(Count) > Table.size())
        return "count " + std::to_string(Count) + " out of the table";
    std::uint64_t Product = 1;
    // Starting at 1 makes the ascending test also reject 0, 1 and negatives before the unsigned
    // cast.
    std::int64_t Previous = 1;
    for (int K = 0; K < Count; ++K) {
        const TFactor& F = Table[static_cast<std::size_t>(K)];
        const std::string Where =
            "factor " + std::to_string(F.Prime) + "^" + std::to_string(F.Exponent) + ": ";
        if (F.Prime <= Previous)
            return Where + "primes not ascending";
        if (!Sieve.IsPrime(static_cast<std::uint64_t>(F.Prime)))
            return Where + "not a prime";
        if (F.Exponent < 1)
            return Where + "exponent below 1";
        for (int E = 0; E < F.Exponent; ++E) {
            Product *= static_cast<std::uint64_t>(F.Prime);
            // Stopping at the first excess ends even a huge exponent within 32 rounds, as each
            // prime is at least 2.
            if (Product > N)
                return Where + "the powers multiply to more than the number";
        }
        Previous = F.Prime;
    }
    // 0 and 1 pass only with an empty table, whose product is 1; 12 given as 2^2 alone leaves 4.
    if (Product != (N < 2 ? 1 : N))
        return "the powers multiply to " + std::to_string(Product);
    return "";
}
