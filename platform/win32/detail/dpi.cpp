/*
 * Looks up newer system calls by name at run time, since importing them directly would keep the
 * program from starting on a Windows without them. Where a call is missing, the two setters do
 * nothing and the measuring functions use older calls.
 */
#include "dpi.h"

namespace {

// A function of a system library, or null where this Windows has none.
template <class TFunction> TFunction SystemFunction(const wchar_t* Library, const char* Name)
{
    // A library already in the process is used without a new reference; one loaded here is never
    // freed, so the returned pointer stays valid.
    HMODULE Module = GetModuleHandleW(Library);
    if (!Module)
        Module = LoadLibraryW(Library);
    if (!Module)
        return nullptr;
    // void (*)() converts to and from every function pointer type.
    return reinterpret_cast<TFunction>(reinterpret_cast<void (*)()>(GetProcAddress(Module, Name)));
}

using TSetProcessDpiAwarenessContext = BOOL(WINAPI*)(HANDLE);
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
using TSetDialogDpiChangeBehavior = BOOL(WINAPI*)(HWND, int, int);
using TDwmGetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, void*, DWORD);

// A pseudo handle, not an object to close; it is const because a constexpr cannot hold a
// reinterpret_cast.
const HANDLE PerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
constexpr DWORD ExtendedFrameBounds = 9; // DWMWA_EXTENDED_FRAME_BOUNDS

} // namespace

void BecomePerMonitorDpiAware()
{
    if (const auto Set = SystemFunction<TSetProcessDpiAwarenessContext>(
            L"user32.dll", "SetProcessDpiAwarenessContext"))
        Set(PerMonitorAwareV2); // fails harmlessly when the manifest has set it
}

void KeepDialogLayoutOnDpiChange(HWND Dialog)
{
    constexpr int DisableAll = 1; // DDC_DISABLE_ALL
    if (const auto Set = SystemFunction<TSetDialogDpiChangeBehavior>(L"user32.dll",
                                                                     "SetDialogDpiChangeBehavior"))
        Set(Dialog, DisableAll, DisableAll);
}

UINT WindowDpi(HWND Window)
{
    if (const auto Get = SystemFunction<TGetDpiForWindow>(L"user32.dll", "GetDpiForWindow"))
        return Get(Window);
    // The older way gives one resolution for the whole screen, whichever monitor the window is on.
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return static_cast<UINT>(Dpi);
}

SIZE OuterSize(HWND Window, SIZE Client, UINT Dpi)
{
    // The client area starts at the origin and grows outwards: 400 by 300 with 8 pixel borders and
    // 31 on top becomes -8, -31, 408, 308, so 416 by 339.
    RECT Outer{0, 0, Client.cx, Client.cy};
    const auto Style = static_cast<DWORD>(GetWindowLongW(Window, GWL_STYLE));
    const auto ExStyle = static_cast<DWORD>(GetWindowLongW(Window, GWL_EXSTYLE));
    const auto Adjust =
        SystemFunction<TAdjustWindowRectExForDpi>(L"user32.dll", "AdjustWindowRectExForDpi");
    // The older call takes no resolution, so Dpi has no effect on this path.
    if (!Adjust || !Adjust(&Outer, Style, FALSE, ExStyle, Dpi))
        AdjustWindowRectEx(&Outer, Style, FALSE, ExStyle);
    return {Outer.right - Outer.left, Outer.bottom - Outer.top};
}

RECT FrameBounds(HWND Window)
{
    RECT Bounds{};
    const auto Get = SystemFunction<TDwmGetWindowAttribute>(L"dwmapi.dll", "DwmGetWindowAttribute");
    // An empty rectangle counts as no answer even when the call succeeds; GetWindowRect then
    // overwrites it.
    if (Get && SUCCEEDED(Get(Window, ExtendedFrameBounds, &Bounds, sizeof Bounds)) &&
        Bounds.right > Bounds.left)
        return Bounds;
    GetWindowRect(Window, &Bounds);
    return Bounds;
}
