/*
 * A broken invariant aborts the process, so code after a FuzzCheck can rely on its condition.
 */
#include "fuzzcheck.h"

#include <cstdio>
#include <cstdlib>

void FuzzCheck(bool Holds, const char* What)
{
    if (Holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", What);
    std::abort();
}

std::string NotAnIntegerMessage(const std::string& Text)
{
    return "'" + Text + "' is not a valid integer value";
}
