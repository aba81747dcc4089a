/*
 * Trial division settles multiples of small primes and values below 67^2; the strong test decides
 * the rest.
 */
#include "number.h"

#include "primality.h"

namespace {

constexpr std::int32_t SmallPrimes[] = {2,  3,  5,  7,  11, 13, 17, 19, 23,
                                        29, 31, 37, 41, 43, 47, 53, 59, 61};
constexpr std::int32_t FirstPrimeAfterTable = 67;

} // namespace

bool IsPrime(std::int32_t X)
{
    if (X < 2)
        return false;
    for (std::int32_t P : SmallPrimes) {
        if (X % P == 0)
            return X == P;
    }
    // A composite without a prime factor up to 61 is at least 67 * 67 = 4489.
    if (X < FirstPrimeAfterTable * FirstPrimeAfterTable)
        return true;
    return NumberDetail::IsOddPrimeWithoutSmallFactors(static_cast<std::uint32_t>(X));
}
