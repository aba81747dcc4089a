#pragma once

// The Windows program driven from outside, as a user would: started afresh, its window and
// controls found among the desktop's windows, keys, text and clicks sent through the system's
// input queue, the controls, the message box, the clipboard and the accessible objects read
// back. StartWindow() gives such a driver for the program at ProgramPath.

#include "windowdriver.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

// The program's path, given on the test program's command line.
extern std::wstring ProgramPath;

// The first top-level window of this class (of any when null) for which Matches holds, or null.
// The windows are listed at once, never walked from one to the next: Wine 10's server loops for
// ever on a walk that goes on from a window being destroyed (a box closing, a program ending).
HWND TopLevelWindow(const wchar_t* Class, const std::function<bool(HWND)>& Matches);

// Wine, which lacks a few things of Windows that the tests say.
bool UnderWine();

// Waits for every program whose window was closed to end. (Without a window manager Wine
// takes two seconds to take a window down; the next test need not wait for that.)
void EndEveryProgram();

// The program started with these words after its name, and a driver for its window.
std::unique_ptr<TWindowDriver> StartWindow(const std::wstring& Arguments);

HWND WindowOf(const TWindowDriver& W);
// Closes the window as its close button does and waits for the program's exit status.
DWORD CloseProgram(TWindowDriver& W);
