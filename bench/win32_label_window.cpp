// The reference that the Windows program's start-up is measured against under Wine
// (bench/startup-wine.sh): the least a Win32 program that draws text does, one Cyrillic label and
// one button in a window of the program's client size, with the system's dialog font, built as
// the program is (static, the same manifest).

#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    if (Message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

HWND Child(const wchar_t* Class, const wchar_t* Text, DWORD Style, RECT Bounds, HWND Parent)
{
    HWND Control =
        CreateWindowExW(0, Class, Text, WS_CHILD | WS_VISIBLE | Style, Bounds.left, Bounds.top,
                        Bounds.right, Bounds.bottom, Parent, nullptr, nullptr, nullptr);
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return Control;
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE /*Previous*/, PWSTR /*CommandLine*/, int Show)
{
    WNDCLASSW Class{};
    Class.lpfnWndProc = WindowProcedure;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"label";
    RegisterClassW(&Class);

    const DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Frame{0, 0, 406, 239};
    AdjustWindowRectEx(&Frame, Style, FALSE, 0);
    HWND Window = CreateWindowExW(0, L"label", L"label", Style, CW_USEDEFAULT, CW_USEDEFAULT,
                                  Frame.right - Frame.left, Frame.bottom - Frame.top, nullptr,
                                  nullptr, Instance, nullptr);
    Child(L"STATIC", L"Результат:", 0, {8, 104, 100, 13}, Window);
    Child(L"BUTTON", L"Ok", BS_DEFPUSHBUTTON, {200, 64, 75, 25}, Window);
    ShowWindow(Window, Show);

    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
