#pragma once

// The program under test as its windows show it from outside: started with words after its
// name, its main window, its controls by their names in TForm1, the focus, the selected option,
// places in the client area and the message box it opens.

#include "windowdriver.h"
#include "windowrules.h"

#include <windows.h>

#include <string>
#include <string_view>

class TProgram
{
public:
    // Starts the program and waits for its window to take the focus.
    explicit TProgram(const std::wstring& Arguments);
    // Closes the window; the program ends in the background (see EndEveryProgram).
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    HWND Window() const { return FWindow; }
    // Closes the window as its close button does and waits for the program's exit status.
    DWORD Close();
    // A control by its name: RG (the group), L1, L2, Button1, Memo1, Label1, the field
    // captions "L1 caption" and "L2 caption", or "option K"; null for any other name.
    HWND Control(std::string_view Name) const;
    // The name of the control with the keyboard focus ("RG" for any option), or "".
    std::string FocusName() const;
    HWND FocusWindow() const;
    int SelectedOption() const;

    // A control's place in the window's client area, in pixels.
    TRect Place(HWND Control) const;
    TRect ClientArea() const;
    HWND ErrorBox() const; // the open message box owned by the window, or null

private:
    PROCESS_INFORMATION FProcess{};
    HWND FWindow = nullptr;
};

// The Windows driver's part: the program it started.
struct TWindowDriver::TImpl
{
    explicit TImpl(const std::wstring& Arguments) : Program(Arguments) {}

    // A control's window by the control's name, which must be one of the window's.
    HWND Handle(std::string_view Name) const;

    TProgram Program;
};
