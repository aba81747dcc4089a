// The first Ok command of a fresh process, before anything has touched the factoriser's tables
// or code: prints its time and that of the same command run again, in nanoseconds.
// Usage: first_ok [TEXT1 TEXT2]   (default: the slowest pair of okcommand_bench)

#include "okcommand.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

long long TimeOkCommand(const std::string& Text1, const std::string& Text2, TStringList& Lines)
{
    const auto Start = std::chrono::steady_clock::now();
    OkCommand(Text1, Text2, roNodAndNok, Lines);
    const auto End = std::chrono::steady_clock::now();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(End - Start).count();
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc != 1 && Argc != 3) {
        std::fprintf(stderr, "usage: %s [TEXT1 TEXT2]\n", Argv[0]);
        return 2;
    }
    const std::string Text1 = Argc == 3 ? Argv[1] : "2147477279";
    const std::string Text2 = Argc == 3 ? Argv[2] : "2147460727";
    TStringList Lines;
    const long long First = TimeOkCommand(Text1, Text2, Lines);
    const long long Again = TimeOkCommand(Text1, Text2, Lines);
    std::printf("first %lld ns, again %lld ns\n", First, Again);
    return 0;
}
