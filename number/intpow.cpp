#include "number.h"

std::int32_t IntPow(std::int32_t Base, std::int32_t Exp)
{
    // Unsigned arithmetic: a power that leaves the Integer range wraps instead of overflowing.
    std::uint32_t Result = 1;
    for (std::int32_t I = 0; I < Exp; ++I)
        Result *= static_cast<std::uint32_t>(Base);
    return static_cast<std::int32_t>(Result);
}
