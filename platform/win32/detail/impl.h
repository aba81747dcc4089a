#pragma once

// What the Win32 backend keeps behind the face's pointers: the windows of each control, the
// dialog that holds them, and the application's loop and error box.

#include "backend.h"
#include "controls.h"
#include "windowrules.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TControl::TImpl
{
    TImpl() = default;
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;
    virtual ~TImpl();

    // A notification (WM_COMMAND) from one of the control's windows.
    virtual void Notify(HWND /*From*/, WORD /*Code*/) {}
    // Enter pressed while the control has the focus; whether it ran anything.
    virtual bool Enter() { return false; }
    // The background of one of its read-only windows, or null for the dialog's.
    virtual HBRUSH Background(HDC /*Context*/) { return nullptr; }

    // Places the control's windows by the form's scale and font: at first, and again when the
    // window moves to a screen of another resolution. By default its one window at DesignBounds
    // scaled.
    virtual void Layout();

    // A child window of the form that belongs to this control and is destroyed with it; Layout
    // places it.
    HWND NewWindow(const TForm& Owner, const wchar_t* Class, std::string_view Text, DWORD Style,
                   DWORD ExStyle = 0);

    const TForm* Form = nullptr;
    TRect DesignBounds;
    HWND Handle = nullptr; // the window that takes the focus and names the control
    std::vector<HWND> Windows;
};

// Moves a window to a rectangle of the form's client area, in run-time pixels.
void Place(HWND Window, const TRect& Bounds);

struct TForm::TImpl
{
    explicit TImpl(const TFormDescription& Description);
    ~TImpl();
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;

    // Shows the window; the first time centred on the desktop, the focus on the first control.
    void Show();
    // The font, text height, size and controls for a screen of Dpi dots per inch; Suggested,
    // when given, is where the system puts the window.
    void ChangeDpi(UINT Dpi, const RECT* Suggested);
    // The text's size in the window's font.
    SIZE TextSize(std::string_view Text) const;

    HWND Dialog = nullptr;
    HFONT Font = nullptr;
    std::string FontName;
    int FontPixelHeight = 0; // at 96 dots per inch
    SIZE DesignClient{};
    int TextHeight = 0;
    int DesignTextHeight = 0;
    bool ShownBefore = false;
    WORD NextId = 100; // clear of IDOK and IDCANCEL, which Enter and Esc send

private:
    void MakeFont(UINT Dpi);
    void Resize(UINT Dpi, const RECT* Suggested);
    void Centre() const;
};

// The system's services that the windows need, from the application's start to its end.
struct TApplication::TImpl
{
    TImpl();
    ~TImpl();
    TImpl(const TImpl&) = delete;
    TImpl& operator=(const TImpl&) = delete;

    TForm* MainForm = nullptr;
    HICON LargeIcon = nullptr;
    HICON SmallIcon = nullptr;
    // The screen readers' annotations asked for before the main window was first drawn, made
    // once it has been (MakeAnnotations): loading the system's accessibility service then does
    // not hold up the window's first frame.
    std::vector<std::pair<HWND, std::wstring>> Annotations;
    bool Drawn = false;
};

// Makes the annotations waiting for the main window to be drawn; every later one is made at once.
void MakeAnnotations(TApplication::TImpl& Program);

// The control whose window this is, if any.
TControl::TImpl* ControlOf(HWND Window);
