// Reads whitespace-separated integers from standard input and writes, for each, its factor
// line exactly as the result list shows it ("12 = 2^2 3^1 "), one line per number. The text of
// a number goes through the same conversion and factor-line code as the Ok command.

#include "factorline.h"

#include <cstdio>
#include <string>

namespace {

constexpr std::size_t OutputChunk = std::size_t{1} << 16;

std::string ReadAll(std::FILE* In)
{
    std::string Text;
    char Buffer[OutputChunk];
    for (std::size_t Got; (Got = std::fread(Buffer, 1, sizeof Buffer, In)) > 0;)
        Text.append(Buffer, Got);
    return Text;
}

bool IsBlank(char C)
{
    return C == ' ' || (C >= '\t' && C <= '\r'); // the blanks of the C locale
}

void Write(const std::string& Out)
{
    std::fwrite(Out.data(), 1, Out.size(), stdout);
}

} // namespace

int main()
{
    const std::string Input = ReadAll(stdin);
    std::string Token;
    std::string Line;
    std::string Out;
    Out.reserve(OutputChunk + 256);
    TFactoredNumber Number;
    try {
        for (std::size_t I = 0; I < Input.size();) {
            if (IsBlank(Input[I])) {
                ++I;
                continue;
            }
            const std::size_t Start = I;
            while (I < Input.size() && !IsBlank(Input[I]))
                ++I;
            Token.assign(Input, Start, I - Start);
            FactorLine(Token, Number, Line);
            Out += Line;
            Out += '\n';
            if (Out.size() >= OutputChunk) {
                Write(Out);
                Out.clear();
            }
        }
    } catch (const EConvertError& E) {
        Write(Out);
        std::fflush(stdout);
        std::fprintf(stderr, "factor_lines: %s\n", E.what());
        return 1;
    }
    Write(Out);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
