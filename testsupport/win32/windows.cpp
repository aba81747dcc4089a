/*
 * Reads the texts, classes and children of windows that may belong to another process, finds
 * top-level windows by class and predicate, and detects Wine. The texts are fetched by message, so
 * TextOf waits until the window's thread answers.
 */
#include "detail/windows.h"

#include "win32support.h"
#include "win32windowdriver.h"

std::string TextOf(HWND Window)
{
    // WM_GETTEXT reaches controls of another process, whose text GetWindowText does not fetch. The
    // length leaves out the NUL, hence one more: a text of 2 characters is read into 3 and cut
    // back to the 2 copied.
    const auto Length = SendMessageW(Window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring Text(static_cast<std::size_t>(Length) + 1, L'\0');
    const auto Copied = SendMessageW(Window, WM_GETTEXT, static_cast<WPARAM>(Text.size()),
                                     reinterpret_cast<LPARAM>(Text.data()));
    Text.resize(static_cast<std::size_t>(Copied));
    return Utf8(Text);
}

bool IsClass(HWND Window, const wchar_t* Class)
{
    wchar_t Name[64] = {};
    GetClassNameW(Window, Name, 64);
    return lstrcmpiW(Name, Class) == 0;
}

LONG ButtonType(HWND Window)
{
    return IsClass(Window, L"Button") ? (GetWindowLongW(Window, GWL_STYLE) & BS_TYPEMASK) : -1;
}

std::vector<HWND> Children(HWND Parent)
{
    std::vector<HWND> All;
    for (HWND Child = GetWindow(Parent, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT))
        All.push_back(Child);
    return All;
}

namespace {

BOOL CALLBACK AddWindow(HWND Window, LPARAM Windows)
{
    reinterpret_cast<std::vector<HWND>*>(Windows)->push_back(Window);
    return TRUE;
}

} // namespace

HWND TopLevelWindow(const wchar_t* Class, const std::function<bool(HWND)>& Matches)
{
    std::vector<HWND> All;
    EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&All));
    for (HWND Window : All) {
        if ((!Class || IsClass(Window, Class)) && Matches(Window))
            return Window;
    }
    return nullptr;
}

bool UnderWine()
{
    // Wine's ntdll exports this function; that of Windows does not.
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}
