#pragma once

// Drives the Windows program from outside, as a user would: starts it, finds its window and
// controls, sends keys, text and clicks through the system's input queue, and reads the
// controls back (texts, checks, places, the focus).

#include "utf16.h"
#include "windowrules.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Polls Condition until it holds or Seconds pass; whether it held.
bool WaitUntil(const std::function<bool()>& Condition, double Seconds = 10);

// The first top-level window of this class (of any when null) for which Matches holds, or null.
// The windows are listed at once, never walked from one to the next: Wine 10's server loops for
// ever on a walk that goes on from a window being destroyed (a box closing, a program ending).
HWND TopLevelWindow(const wchar_t* Class, const std::function<bool(HWND)>& Matches);

// The program's path, given on the test program's command line.
extern std::wstring ProgramPath;

class TProgram
{
public:
    // Starts the program with these words after its name and waits for its window.
    explicit TProgram(const std::wstring& Arguments = L"");
    // Closes the window; the program ends in the background (see EndEveryProgram).
    ~TProgram();
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    HWND Window() const { return FWindow; }
    // Closes the window as its close button does and waits for the program's exit status.
    DWORD Close();
    // A control by its name in the window: RG (the group), L1, L2, Button1, Memo1, Label1, the
    // field captions "L1 caption" and "L2 caption", or "option K".
    HWND Control(std::string_view Name) const;
    // The name of the control with the keyboard focus ("RG" for any option), or "".
    std::string FocusName() const;
    HWND FocusWindow() const;
    int SelectedOption() const;

    // A control's place in the window's client area, in pixels.
    TRect Place(HWND Control) const;
    TRect ClientArea() const;
    // The frame the desktop draws around the window, in screen pixels.
    RECT Frame() const;
    HWND ErrorBox() const; // the open message box owned by the window, or null

    // The input the user gives, processed in the order given.
    void Key(WORD VirtualKey, WORD Modifier = 0, bool Extended = false) const;
    void Type(std::string_view Text) const;
    void Click(HWND Control, POINT InControl) const;
    void ClickCentre(HWND Control) const;
    // Tab until the named control has the focus.
    void FocusByTab(std::string_view Name) const;

private:
    PROCESS_INFORMATION FProcess{};
    HWND FWindow = nullptr;
};

std::string TextOf(HWND Window);

// Waits for every program whose window was closed to end. (Without a window manager Wine
// takes two seconds to take a window down; the next test need not wait for that.)
void EndEveryProgram();
