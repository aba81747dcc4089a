// The reference that the Windows program's start-up is measured against under Wine
// (bench/startup-wine.sh): a window with the program's controls written straight on the Win32
// API, as a program without a window layer of its own would make it. The window, a group box with
// four auto radio buttons in two columns, two edits under their captions, a push button, a
// caption and a read-only multi-line edit with a vertical scroll bar: the program's windows, at
// the program's places, in the program's font at the monitor's resolution, centred on the
// desktop, with its icon and manifest (Common Controls 6, per-monitor resolution v2).

#include <windows.h>

#include <commctrl.h>

namespace {

constexpr int DesignTextHeight = 13; // the places below are for a text height of 13 pixels
constexpr int FontPixelHeight = 11;  // at 96 dots per inch
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr SIZE DesignClient{406, 239};

struct TWindow
{
    HWND Handle = nullptr;
    HFONT Font = nullptr;
    int TextHeight = DesignTextHeight;
    HWND Group = nullptr;
    HWND Options[4]{};
    HWND Captions[2]{};
    HWND Fields[2]{};
    HWND Ok = nullptr;
    HWND Result = nullptr;
    HWND List = nullptr;
};

TWindow Main;

int Scale(int Pixels)
{
    return MulDiv(Pixels, Main.TextHeight, DesignTextHeight);
}

SIZE TextSize(const wchar_t* Text)
{
    HDC Context = GetDC(Main.Handle);
    HGDIOBJ Previous = SelectObject(Context, Main.Font);
    SIZE Size{};
    GetTextExtentPoint32W(Context, Text, lstrlenW(Text), &Size);
    SelectObject(Context, Previous);
    ReleaseDC(Main.Handle, Context);
    return {Size.cx, Main.TextHeight};
}

// The window's font at Dpi dots per inch, in its Cyrillic cut, and its text height.
void MakeFont(UINT Dpi)
{
    LOGFONTW Face{};
    Face.lfHeight = -MulDiv(FontPixelHeight, static_cast<int>(Dpi), 96);
    Face.lfWeight = FW_NORMAL;
    Face.lfCharSet = RUSSIAN_CHARSET;
    lstrcpyW(Face.lfFaceName, L"MS Sans Serif");
    Main.Font = CreateFontIndirectW(&Face);
    HDC Context = GetDC(Main.Handle);
    HGDIOBJ Previous = SelectObject(Context, Main.Font);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Context, &Metrics);
    SelectObject(Context, Previous);
    ReleaseDC(Main.Handle, Context);
    Main.TextHeight = static_cast<int>(Metrics.tmHeight);
}

void Place(HWND Window, int Left, int Top, int Width, int Height)
{
    SetWindowPos(Window, nullptr, Left, Top, Width, Height, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Every control at its place for the current text height; the options column by column under
// the group's caption.
void Layout()
{
    const int GroupLeft = Scale(8), GroupTop = Scale(24), GroupWidth = Scale(185);
    const int GroupHeight = Scale(65);
    Place(Main.Group, GroupLeft, GroupTop, GroupWidth, GroupHeight);
    const int CellWidth = (GroupWidth - 10) / 2;
    const int Inner = GroupHeight - Main.TextHeight - 5;
    for (int K = 0; K < 4; ++K)
        Place(Main.Options[K], GroupLeft + 8 + K / 2 * CellWidth,
              GroupTop + Main.TextHeight + 1 + K % 2 * (Inner / 2) + Inner % 2 / 2, CellWidth,
              Inner / 2);
    const wchar_t* Captions[2] = {L"L1", L"L2"};
    for (int K = 0; K < 2; ++K) {
        const int Left = Scale(200 + 80 * K), Top = Scale(32);
        const SIZE Caption = TextSize(Captions[K]);
        Place(Main.Captions[K], Left, Top - 3 - Caption.cy, Caption.cx, Caption.cy);
        Place(Main.Fields[K], Left, Top, Scale(73), Scale(21));
    }
    Place(Main.Ok, Scale(200), Scale(64), Scale(75), Scale(25));
    const SIZE Result = TextSize(L"Результат:");
    Place(Main.Result, Scale(8), Scale(104), Result.cx, Result.cy);
    Place(Main.List, Scale(8), Scale(120), Scale(185), Scale(105));
}

// The window's outer size for its client area at Dpi.
SIZE OuterSize(UINT Dpi)
{
    RECT Outer{0, 0, Scale(DesignClient.cx), Scale(DesignClient.cy)};
    AdjustWindowRectExForDpi(&Outer, WindowStyle, FALSE, 0, Dpi);
    return {Outer.right - Outer.left, Outer.bottom - Outer.top};
}

HWND Child(const wchar_t* Class, const wchar_t* Text, DWORD Style, DWORD ExStyle = 0)
{
    HWND Control = CreateWindowExW(ExStyle, Class, Text, WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0,
                                   Main.Handle, nullptr, nullptr, nullptr);
    SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Main.Font), FALSE);
    return Control;
}

// The controls in their tab order.
void CreateControls()
{
    Main.Group = Child(L"BUTTON", L"Опция", BS_GROUPBOX | WS_GROUP);
    const wchar_t* Options[4] = {L"Ничего", L"НОД", L"НОК", L"НОД + НОК"};
    for (int K = 0; K < 4; ++K)
        Main.Options[K] =
            Child(L"BUTTON", Options[K], BS_AUTORADIOBUTTON | (K == 0 ? WS_GROUP | WS_TABSTOP : 0));
    SendMessageW(Main.Options[0], BM_SETCHECK, BST_CHECKED, 0);
    const wchar_t* Captions[2] = {L"L1", L"L2"};
    for (int K = 0; K < 2; ++K) {
        Main.Captions[K] = Child(L"STATIC", Captions[K], SS_LEFT | SS_NOPREFIX | WS_GROUP);
        Main.Fields[K] =
            Child(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP | WS_GROUP, WS_EX_CLIENTEDGE);
    }
    Main.Ok = Child(L"BUTTON", L"Ok", BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP);
    Main.Result = Child(L"STATIC", L"Результат:", SS_LEFT | SS_NOPREFIX);
    Main.List =
        Child(L"EDIT", L"",
              ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_TABSTOP | WS_GROUP,
              WS_EX_CLIENTEDGE);
    Layout();
}

// The outer frame in the middle of all monitors together.
void Centre()
{
    RECT Frame{};
    GetWindowRect(Main.Handle, &Frame);
    const int Left = GetSystemMetrics(SM_XVIRTUALSCREEN) +
                     (GetSystemMetrics(SM_CXVIRTUALSCREEN) - (Frame.right - Frame.left)) / 2;
    const int Top = GetSystemMetrics(SM_YVIRTUALSCREEN) +
                    (GetSystemMetrics(SM_CYVIRTUALSCREEN) - (Frame.bottom - Frame.top)) / 2;
    SetWindowPos(Main.Handle, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// On a monitor of another resolution: the font for it, every control placed again and the
// window at the size and place the system suggests.
void ChangeDpi(UINT Dpi, const RECT& Suggested)
{
    HFONT Previous = Main.Font;
    MakeFont(Dpi);
    for (HWND Child = GetWindow(Main.Handle, GW_CHILD); Child;
         Child = GetWindow(Child, GW_HWNDNEXT))
        SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Main.Font), TRUE);
    Layout();
    const SIZE Outer = OuterSize(Dpi);
    SetWindowPos(Main.Handle, nullptr, Suggested.left, Suggested.top, Outer.cx, Outer.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    DeleteObject(Previous);
}

LRESULT CALLBACK WindowProcedure(HWND Window, UINT Message, WPARAM W, LPARAM L)
{
    switch (Message) {
    case WM_DPICHANGED:
        ChangeDpi(HIWORD(W), *reinterpret_cast<const RECT*>(L));
        return 0;
    case WM_CTLCOLORSTATIC: // the read-only list in the colours of an editable field
        if (reinterpret_cast<HWND>(L) == Main.List) {
            SetTextColor(reinterpret_cast<HDC>(W), GetSysColor(COLOR_WINDOWTEXT));
            SetBkColor(reinterpret_cast<HDC>(W), GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(Window, Message, W, L);
}

HICON MainIcon(HINSTANCE Instance, int WidthMetric, int HeightMetric)
{
    return static_cast<HICON>(LoadImageW(Instance, L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(WidthMetric),
                                         GetSystemMetrics(HeightMetric), LR_DEFAULTCOLOR));
}

} // namespace

int WINAPI wWinMain(HINSTANCE Instance, HINSTANCE /*Previous*/, PWSTR /*CommandLine*/, int Show)
{
    const INITCOMMONCONTROLSEX Classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&Classes);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProcedure;
    Class.hInstance = Instance;
    Class.hIcon = MainIcon(Instance, SM_CXICON, SM_CYICON);
    Class.hIconSm = MainIcon(Instance, SM_CXSMICON, SM_CYSMICON);
    Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    Class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    Class.lpszClassName = L"form";
    RegisterClassExW(&Class);

    Main.Handle = CreateWindowExW(0, L"form", L"НОД и НОК", WindowStyle, 0, 0, 0, 0, nullptr,
                                  nullptr, Instance, nullptr);
    const UINT Dpi = GetDpiForWindow(Main.Handle);
    MakeFont(Dpi);
    CreateControls();
    const SIZE Outer = OuterSize(Dpi);
    SetWindowPos(Main.Handle, nullptr, 0, 0, Outer.cx, Outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Centre();
    ShowWindow(Main.Handle, Show);
    SetFocus(Main.Options[0]);

    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(Main.Handle, &Message))
            continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
