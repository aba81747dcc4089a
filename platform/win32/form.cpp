#include "detail/dpi.h"
#include "detail/impl.h"
#include "win32support.h"

#include <algorithm>

namespace {

constexpr DWORD FixedWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

// A dialog of no controls: they are added as the form's controls are created.
struct alignas(DWORD) TEmptyDialogTemplate
{
    DLGTEMPLATE Head{.style = FixedWindowStyle,
                     .dwExtendedStyle = 0,
                     .cdit = 0,
                     .x = 0,
                     .y = 0,
                     .cx = 0,
                     .cy = 0};
    WORD Menu = 0;
    WORD Class = 0;
    WORD Title = 0;
};

bool IsMainForm(HWND Dialog)
{
    const TForm* Main = Application ? Application->Impl().MainForm : nullptr;
    return Main && Main->Impl().Dialog == Dialog;
}

// Enter and Esc reach the dialog as IDOK and IDCANCEL from wherever the focus is: neither
// runs a button or closes the window; Enter goes to the focused control.
INT_PTR Command(WPARAM Parameter, HWND From)
{
    const WORD Id = LOWORD(Parameter);
    if (Id == IDOK) {
        if (TControl::TImpl* Focused = ControlOf(GetFocus()))
            Focused->Enter();
    } else if (TControl::TImpl* Control = ControlOf(From); Control && Id != IDCANCEL) {
        Control->Notify(From, HIWORD(Parameter));
    }
    return TRUE;
}

INT_PTR Background(WPARAM Context, HWND From)
{
    TControl::TImpl* Control = ControlOf(From);
    HBRUSH Brush = Control ? Control->Background(reinterpret_cast<HDC>(Context)) : nullptr;
    return reinterpret_cast<INT_PTR>(Brush);
}

INT_PTR CALLBACK FormProcedure(HWND Dialog, UINT Message, WPARAM WParam, LPARAM LParam)
{
    switch (Message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(Dialog, DWLP_USER, LParam);
        return FALSE; // the focus is set when the window is first shown
    case WM_DPICHANGED:
        if (auto* Form = reinterpret_cast<TForm::TImpl*>(GetWindowLongPtrW(Dialog, DWLP_USER)))
            Form->ChangeDpi(HIWORD(WParam), reinterpret_cast<const RECT*>(LParam));
        return TRUE;
    case WM_COMMAND:
        return Command(WParam, reinterpret_cast<HWND>(LParam));
    case WM_CTLCOLORSTATIC:
        return Background(WParam, reinterpret_cast<HWND>(LParam));
    case WM_CLOSE:
        if (IsMainForm(Dialog))
            PostQuitMessage(0); // the windows go when the application ends
        else
            ShowWindow(Dialog, SW_HIDE);
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace

TForm::TImpl::TImpl(const TFormDescription& Description)
    : FontName(Description.FontName),
      FontPixelHeight(Description.FontPixelHeight), DesignClient{Description.ClientWidth,
                                                                 Description.ClientHeight},
      DesignTextHeight(Description.DesignTextHeight)
{
    const TEmptyDialogTemplate Template;
    Dialog = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), &Template.Head, nullptr,
                                        FormProcedure, reinterpret_cast<LPARAM>(this));
    KeepDialogLayoutOnDpiChange(Dialog);
    SetWindowTextW(Dialog, Utf16(Description.Caption).c_str());
    const UINT Dpi = WindowDpi(Dialog);
    MakeFont(Dpi);
    SendMessageW(Dialog, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    Resize(Dpi, nullptr);
    if (Application && Application->Impl().LargeIcon) {
        SendMessageW(Dialog, WM_SETICON, ICON_BIG,
                     reinterpret_cast<LPARAM>(Application->Impl().LargeIcon));
        SendMessageW(Dialog, WM_SETICON, ICON_SMALL,
                     reinterpret_cast<LPARAM>(Application->Impl().SmallIcon));
    }
}

TImplPtr<TForm::TImpl> Backend::NewForm(const TFormDescription& Description)
{
    return NewImpl<TForm::TImpl>(Description);
}

// Every control takes the new font and is placed again by the new text height.
void TForm::TImpl::ChangeDpi(UINT Dpi, const RECT* Suggested)
{
    HFONT Previous = Font;
    MakeFont(Dpi);
    SendMessageW(Dialog, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    std::vector<TControl::TImpl*> Controls;
    for (HWND Child = GetWindow(Dialog, GW_CHILD); Child; Child = GetWindow(Child, GW_HWNDNEXT)) {
        SendMessageW(Child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), TRUE);
        if (TControl::TImpl* Control = ControlOf(Child);
            std::ranges::find(Controls, Control) == Controls.end())
            Controls.push_back(Control);
    }
    for (TControl::TImpl* Control : Controls)
        Control->Layout();
    Resize(Dpi, Suggested);
    DeleteObject(Previous);
}

// The frame is the system's at the new resolution; where a window manager draws another one
// (under Wine), the size is corrected by what the client area then measures.
void TForm::TImpl::Resize(UINT Dpi, const RECT* Suggested)
{
    const auto Scale = [this](LONG Pixels) {
        return WindowRules::ScaleByTextHeight(static_cast<int>(Pixels), TextHeight,
                                              DesignTextHeight);
    };
    const SIZE Client{Scale(DesignClient.cx), Scale(DesignClient.cy)};
    SIZE Outer = OuterSize(Dialog, Client, Dpi);
    const UINT Flags = SWP_NOZORDER | SWP_NOACTIVATE | (Suggested ? 0 : SWP_NOMOVE);
    SetWindowPos(Dialog, nullptr, Suggested ? Suggested->left : 0, Suggested ? Suggested->top : 0,
                 Outer.cx, Outer.cy, Flags);
    RECT Measured{};
    GetClientRect(Dialog, &Measured);
    if (Measured.right != Client.cx || Measured.bottom != Client.cy) {
        Outer.cx += Client.cx - Measured.right;
        Outer.cy += Client.cy - Measured.bottom;
        SetWindowPos(Dialog, nullptr, 0, 0, Outer.cx, Outer.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    }
}

TForm::TImpl::~TImpl()
{
    DestroyWindow(Dialog);
    DeleteObject(Font);
}

void DeleteImpl(TForm::TImpl* Impl)
{
    delete Impl;
}

// The font's pixel height is for 96 dots per inch, grown to the monitor's resolution. The
// window's texts are Cyrillic: asked for in the system's own character set, a Western system
// would give the Western cut of the face, which shows them as boxes.
void TForm::TImpl::MakeFont(UINT Dpi)
{
    LOGFONTW Face{};
    Face.lfHeight = -MulDiv(FontPixelHeight, static_cast<int>(Dpi), 96);
    Face.lfWeight = FW_NORMAL;
    Face.lfCharSet = RUSSIAN_CHARSET;
    const std::wstring Name = Utf16(FontName);
    Name.copy(Face.lfFaceName, LF_FACESIZE - 1);
    Font = CreateFontIndirectW(&Face);
    HDC Context = GetDC(Dialog);
    HGDIOBJ Previous = SelectObject(Context, Font);
    TEXTMETRICW Metrics{};
    GetTextMetricsW(Context, &Metrics);
    SelectObject(Context, Previous);
    ReleaseDC(Dialog, Context);
    TextHeight = static_cast<int>(Metrics.tmHeight);
}

int Backend::TextHeight(const TForm::TImpl& Form)
{
    return Form.TextHeight;
}

int Backend::DesignTextHeight(const TForm::TImpl& Form)
{
    return Form.DesignTextHeight;
}

SIZE TForm::TImpl::TextSize(std::string_view Text) const
{
    const std::wstring Wide = Utf16(Text);
    HDC Context = GetDC(Dialog);
    HGDIOBJ Previous = SelectObject(Context, Font);
    SIZE Size{};
    GetTextExtentPoint32W(Context, Wide.c_str(), static_cast<int>(Wide.size()), &Size);
    SelectObject(Context, Previous);
    ReleaseDC(Dialog, Context);
    return {Size.cx, TextHeight};
}

void TForm::TImpl::Show()
{
    if (ShownBefore) {
        ShowWindow(Dialog, SW_SHOW);
        return;
    }
    ShownBefore = true;
    Centre();
    ShowWindow(Dialog, SW_SHOW);
    Centre(); // again, should the frame measure otherwise once it is drawn
    SendMessageW(Dialog, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetNextDlgTabItem(Dialog, nullptr, FALSE)), TRUE);
}

// The outer frame in the middle of all monitors together, never past their top-left corner; a
// frame already there is not moved again.
void TForm::TImpl::Centre() const
{
    const RECT Frame = FrameBounds(Dialog);
    const int DesktopLeft = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int DesktopTop = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int Left = WindowRules::CentredStart(DesktopLeft, GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                               Frame.right - Frame.left, DesktopLeft);
    const int Top = WindowRules::CentredStart(DesktopTop, GetSystemMetrics(SM_CYVIRTUALSCREEN),
                                              Frame.bottom - Frame.top, DesktopTop);
    if (Left == Frame.left && Top == Frame.top)
        return;
    RECT Window{};
    GetWindowRect(Dialog, &Window);
    SetWindowPos(Dialog, nullptr, Window.left + Left - Frame.left, Window.top + Top - Frame.top, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
