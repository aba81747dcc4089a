#pragma once

// The system's UTF-16 texts and the program's UTF-8 ones.

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view Text);
std::string Utf8(std::wstring_view Text);
