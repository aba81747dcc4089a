/*
 * Reads a control's accessible name or description, the clipboard's text and a message box's
 * contents, and writes the clipboard. Texts cross this boundary as UTF-8. A missing accessible
 * object or text is reported as words in parentheses, and a clipboard that does not open reads as
 * empty text.
 */
#include "detail/readings.h"

#include "detail/windows.h"
#include "win32support.h"

#include <oleacc.h>

#include <algorithm>

std::string Accessible(HWND Control, bool Description)
{
    IAccessible* Object = nullptr;
    const HRESULT Made =
        AccessibleObjectFromWindow(Control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                   reinterpret_cast<void**>(&Object));
    if (FAILED(Made))
        return "(no accessible object)";
    VARIANT Self{};
    Self.vt = VT_I4;
    Self.lVal = CHILDID_SELF;
    BSTR Text = nullptr;
    const HRESULT Result =
        Description ? Object->get_accDescription(Self, &Text) : Object->get_accName(Self, &Text);
    // A call may succeed and still give no text, hence the check of both.
    std::string Read = SUCCEEDED(Result) && Text ? Utf8(Text) : "(none)";
    SysFreeString(Text);
    Object->Release();
    return Read;
}

std::string ClipboardText()
{
    std::string Text;
    if (!OpenClipboard(nullptr))
        return Text;
    if (HANDLE Data = GetClipboardData(CF_UNICODETEXT)) {
        Text = Utf8(static_cast<const wchar_t*>(GlobalLock(Data)));
        GlobalUnlock(Data);
    }
    CloseClipboard();
    return Text;
}

void SetClipboardText(std::string_view Text)
{
    const std::wstring Wide = Utf16(Text);
    // One more character for the closing NUL; the clipboard takes movable memory.
    HGLOBAL Data = GlobalAlloc(GMEM_MOVEABLE, (Wide.size() + 1) * sizeof(wchar_t));
    std::copy_n(Wide.c_str(), Wide.size() + 1, static_cast<wchar_t*>(GlobalLock(Data)));
    GlobalUnlock(Data);
    // The clipboard has not taken the memory yet, so it is still ours to free.
    if (!OpenClipboard(nullptr)) {
        GlobalFree(Data);
        return;
    }
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, Data); // the clipboard owns the memory from here on
    CloseClipboard();
}

TBoxRead ReadBox(HWND Box)
{
    TBoxRead Read;
    Read.Caption = TextOf(Box);
    // Children that are not buttons all land in Texts, so a static that shows an icon adds an
    // entry there too.
    for (HWND Child : Children(Box))
        (IsClass(Child, L"Button") ? Read.Buttons : Read.Texts).push_back(TextOf(Child));
    RECT Outer{};
    GetWindowRect(Box, &Outer);
    Read.Frame = {Outer.left, Outer.top, Outer.right - Outer.left, Outer.bottom - Outer.top};
    return Read;
}
