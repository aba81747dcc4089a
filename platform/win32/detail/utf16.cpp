/*
 * Converts text between the program's UTF-8 and the system's UTF-16.
 */
#include "win32support.h"

#include <windows.h>

std::wstring Utf16(std::string_view Text)
{
    const int Size = static_cast<int>(Text.size());
    std::wstring Wide(static_cast<std::size_t>(Size), L'\0');
    if (Size > 0) {
        // One call is enough, as UTF-16 never needs more units than UTF-8 has bytes: a Cyrillic
        // letter is 2 bytes but 1 unit. The resize then drops the surplus.
        const int Length = MultiByteToWideChar(CP_UTF8, 0, Text.data(), Size, Wide.data(), Size);
        Wide.resize(static_cast<std::size_t>(Length));
    }
    return Wide;
}

std::string Utf8(std::wstring_view Text)
{
    const int Size = static_cast<int>(Text.size());
    if (Size == 0)
        return {};
    const int Length =
        WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, nullptr, 0, nullptr, nullptr);
    std::string Narrow(static_cast<std::size_t>(Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), Size, Narrow.data(), Length, nullptr, nullptr);
    return Narrow;
}
