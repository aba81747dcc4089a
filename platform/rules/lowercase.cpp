/*
 * Lower-cases UTF-8 text without a locale. LowerCaseAfterFirst walks the text, decodes one
 * character at a time, maps it through a table of runs and encodes the result again. Bytes that do
 * not decode are copied unchanged, so malformed input passes through instead of failing.
 */
#include "detail/lowercase.h"

#include "detail/lowercasetable.h"

#include <algorithm>
#include <cstddef>

namespace WindowRulesDetail {
namespace {

struct TDecoded
{
    char32_t Code = 0;
    std::size_t Length = 0; // 0: no well-formed sequence starts here
};

// The character that starts Text (not empty), if a well-formed UTF-8 sequence does.
TDecoded DecodeUtf8(std::string_view Text)
{
    const auto Byte = [&Text](std::size_t K) { return static_cast<unsigned char>(Text[K]); };
    const unsigned char Lead = Byte(0);
    if (Lead < 0x80)
        return {Lead, 1};
    // The sequence's length and the least code point of that length, from the lead byte.
    const std::size_t Length = Lead >= 0xF0 ? 4 : Lead >= 0xE0 ? 3 : Lead >= 0xC0 ? 2 : 0;
    // Length 0 means a stray continuation byte (0x80 to 0xBF); a sequence cut off by the end of
    // the text is refused too.
    if (Length == 0 || Lead >= 0xF8 || Text.size() < Length)
        return {};
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    // The mask keeps the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    // For C3 A9 this gives 3, and the loop then makes 3 << 6 | 0x29 = 0xE9.
    char32_t Code = Lead & (0x7F >> Length);
    for (std::size_t K = 1; K < Length; ++K) {
        if ((Byte(K) & 0xC0) != 0x80)
            return {};
        Code = Code << 6 | (Byte(K) & 0x3F);
    }
    // The least value per length rejects overlong forms: C0 80 decodes to 0, below 0x80.
    if (Code < Least[Length] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
        return {};
    return {Code, Length};
}

} // namespace

// The binary search relies on the table being sorted by First.
char32_t SimpleLowerCase(char32_t Code)
{
    // The last run that starts at or before Code.
    const auto After =
        std::upper_bound(LowerCaseRuns.begin(), LowerCaseRuns.end(), Code,
                         [](char32_t C, const TLowerCaseRun& Run) { return C < Run.First; });
    if (After == LowerCaseRuns.begin())
        return Code;
    const TLowerCaseRun& Run = *(After - 1);
    // A run with Step 2 covers every other code, so the codes in between fall through unchanged.
    if (Code > Run.Last || (Code - Run.First) % Run.Step != 0)
        return Code;
    return static_cast<char32_t>(static_cast<std::int32_t>(Code) + Run.Delta);
}

std::string LowerCaseAfterFirst(std::string_view Text)
{
    std::string Lower;
    Lower.reserve(Text.size());
    for (std::size_t K = 0; K < Text.size();) {
        const TDecoded Decoded = DecodeUtf8(Text.substr(K));
        if (Decoded.Length == 0 || K == 0) {
            // At least one byte is taken even where nothing decodes, so the loop always advances.
            const std::size_t Length = std::max<std::size_t>(Decoded.Length, 1);
            Lower += Text.substr(K, Length);
            K += Length;
            continue;
        }
        AppendUtf8(Lower, SimpleLowerCase(Decoded.Code));
        K += Decoded.Length;
    }
    return Lower;
}

void AppendUtf8(std::string& Out, char32_t Code)
{
    const auto Byte = [&Out](char32_t Bits) { Out += static_cast<char>(Bits); };
    if (Code < 0x80) {
        Byte(Code);
        return;
    }
    if (Code < 0x800) {
        Byte(0xC0 | Code >> 6);
    } else if (Code < 0x10000) {
        Byte(0xE0 | Code >> 12);
        Byte(0x80 | (Code >> 6 & 0x3F));
    } else {
        Byte(0xF0 | Code >> 18);
        Byte(0x80 | (Code >> 12 & 0x3F));
        Byte(0x80 | (Code >> 6 & 0x3F));
    }
    // The last continuation byte is common to all the longer forms: 0xE9 gives C3 above and A9
    // here.
    Byte(0x80 | (Code & 0x3F));
}

} // namespace WindowRulesDetail
