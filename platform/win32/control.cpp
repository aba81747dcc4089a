/*
 * Creates, places and destroys the child windows behind a control, and finds the control again
 * from a window. NewWindow stores the control's address in each window's user data, and ControlOf
 * reads it back so that the form can pass on notifications. Layout needs both Form, which
 * NewWindow sets, and Handle, which its caller assigns from the result.
 */
#include "detail/impl.h"
#include "win32support.h"

// The control's windows go with it.
void DeleteImpl(TControl::TImpl* Impl)
{
    delete Impl;
}

TControl::TImpl::~TImpl()
{
    for (HWND Window : Windows)
        DestroyWindow(Window);
}

void TControl::TImpl::Layout()
{
    Place(Handle, Form->Scale(DesignBounds));
}

void Place(HWND Window, const TRect& Bounds)
{
    SetWindowPos(Window, nullptr, Bounds.Left, Bounds.Top, Bounds.Width, Bounds.Height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND TControl::TImpl::NewWindow(const TForm& Owner, const wchar_t* Class, std::string_view Text,
                                DWORD Style, DWORD ExStyle)
{
    Form = &Owner;
    TForm::TImpl& Parent = Owner.Impl();
    const WORD Id = Parent.NextId++;
    HWND Window =
        CreateWindowExW(ExStyle, Class, Utf16(Text).c_str(), WS_CHILD | WS_VISIBLE | Style, 0, 0, 0,
                        0, Parent.Dialog, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(Id)),
                        GetModuleHandleW(nullptr), nullptr);
    // The caption must be drawn in the font that TextSize measures with, or sizes taken from it
    // would not fit.
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Parent.Font), FALSE);
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    Windows.push_back(Window);
    return Window;
}

TControl::TImpl* ControlOf(HWND Window)
{
    if (!Window)
        return nullptr;
    return reinterpret_cast<TControl::TImpl*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}
