#pragma once

// What the Windows backend offers its tests and tools besides the window layer: the system's
// UTF-16 texts and the program's UTF-8 ones, the process's resolution awareness and the frame
// the desktop draws around a window. The backend's own calls, built from its sources.

#include <windows.h>

#include <string>
#include <string_view>

std::wstring Utf16(std::string_view Text);
std::string Utf8(std::wstring_view Text);

// Asks for per-monitor resolution (version 2) unless the program's manifest already chose.
void BecomePerMonitorDpiAware();

// The frame the desktop draws around the window, in screen pixels: without the invisible
// borders where the desktop compositor reports them.
RECT FrameBounds(HWND Window);
