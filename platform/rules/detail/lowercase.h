#pragma once

// Lower case by Unicode's simple mapping, without a locale, and the UTF-8 the rules write.

#include <string>
#include <string_view>

namespace WindowRulesDetail {

// The simple lower-case mapping of Code (UnicodeData.txt's field 13, Unicode 15.0), or Code
// itself where there is none: 'ß', digits and CJK stay as they are. Precondition: Code is at
// most 0x10FFFF; so is the result, and it is a surrogate only where Code is.
char32_t SimpleLowerCase(char32_t Code);

// Text with every character after the first lower-cased by SimpleLowerCase. The characters are
// read as UTF-8; a byte that does not start a well-formed sequence (RFC 3629: no overlong form,
// no surrogate, nothing above 0x10FFFF) is kept as it is and counts as a character of its own.
std::string LowerCaseAfterFirst(std::string_view Text);

// Appends Code (at most 0x10FFFF) to Out as UTF-8.
void AppendUtf8(std::string& Out, char32_t Code);

} // namespace WindowRulesDetail
